// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/Meldung.h"

#include "components/Bedienung.h"
#include "components/Fensterlage.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace Meldung {
namespace {

void einrichten(QMessageBox &box, QMessageBox::StandardButtons knoepfe, QMessageBox::StandardButton vorgabe)
{
    box.setWindowModality(Qt::ApplicationModal);
    FesterRahmen(&box, Qt::Dialog);
    box.setStandardButtons(knoepfe);
    box.setDefaultButton(vorgabe);
    // Plain buttons, as the box itself has no icon either; their captions are
    // Qt's own, from its German translation.
    for (QAbstractButton *knopf : box.buttons())
        knopf->setIcon({});
    // Centred as the user sees it, by its frame, on the window it asks for,
    // or on the desktop where it stands alone; Qt's own placement only
    // guesses the frames.
    BeimZeigenZentrieren(&box, Zentrierung::JedesMal, box.parentWidget());
}

} // namespace

bool JaNein(QWidget *eltern, const QString &titel, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::NoButton, eltern);
    einrichten(box, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void Hinweis(QWidget *eltern, const QString &titel, const QString &text, const QString &vorgelesen)
{
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::NoButton, eltern);
    einrichten(box, QMessageBox::Ok, QMessageBox::Ok);
    box.setAccessibleDescription(vorgelesen);
    box.exec();
}

} // namespace Meldung
