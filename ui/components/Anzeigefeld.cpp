// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/Anzeigefeld.h"

#include <QTextEdit>

// Recolours a copy of the box's palette, group by group, hands it back and then switches the box
// off.
void AlsAnzeigeEinrichten(QTextEdit *feld)
{
    QPalette farben = feld->palette();
    // Once off, the box paints from the Disabled group, so setting Active and Inactive alone would
    // not show.
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        farben.setColor(gruppe, QPalette::Base, farben.color(gruppe, QPalette::Button));
        farben.setColor(gruppe, QPalette::Text, Qt::black);
    }
    feld->setPalette(farben);
    feld->setEnabled(false);
}
