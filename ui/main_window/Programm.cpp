// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/Programm.h"

#include "components/Designschrift.h"
#include "components/Geraeteraster.h"
#include "main_window/Unit1.h"
#include "secondary/Bilder.h"
#include "secondary/Unit2.h"

#include <QApplication>

int Programmablauf()
{
    // The name the desktop shows for the program, and its menu entry and icon.
    QApplication::setApplicationName(QStringLiteral("Das Modifizierte Quadrelwerk"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.quadrelwerk.Quadrelwerk"));
    QApplication::setWindowIcon(QPixmap::fromImage(Logobild()));
    Designschrift::ErsatzschriftenEinrichten();
    QApplication::setStyle(new Rasterstil);
    // The design fixes most of its colours (black figure and texts, white
    // squares, the navy gradient) and takes the rest from the system: those
    // are the style's light ones whatever the desktop's scheme, or a dark
    // scheme would put the black figure and texts on a dark ground.
    QApplication::setPalette(QApplication::style()->standardPalette());

    TForm1 Form1;
    // Declined the low resolution: end before any window is shown.
    if (Form1.AufloesungWurdeAbgelehnt())
        return 0;
    Form1.show();

    TForm2 Form2(&Form1);
    Form1.setForm2(&Form2);

    return QApplication::exec();
}
