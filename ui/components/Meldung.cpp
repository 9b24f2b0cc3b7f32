// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/Meldung.h"

#include "components/Fensterlage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

namespace Meldung {
namespace {

void einrichten(QMessageBox &box, QMessageBox::StandardButtons knoepfe, QMessageBox::StandardButton vorgabe)
{
    box.setWindowModality(Qt::ApplicationModal);
    box.setStandardButtons(knoepfe);
    box.setDefaultButton(vorgabe);
    // Plain buttons, as the box itself has no icon either; their captions are
    // Qt's own, from its German translation.
    for (QAbstractButton *knopf : box.buttons())
        knopf->setIcon({});
    // A box of no window stands on the desktop: centred as the user sees it,
    // by its frame, which Qt's own placement only guesses. The box takes its
    // final size when it lays itself out.
    if (!box.parentWidget()) {
        QEvent layout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(&box, &layout);
        AufDesktopZentrieren(&box);
    }
}

} // namespace

bool JaNein(QWidget *eltern, const QString &titel, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::NoButton, eltern);
    einrichten(box, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void Hinweis(QWidget *eltern, const QString &titel, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::NoButton, eltern);
    einrichten(box, QMessageBox::Ok, QMessageBox::Ok);
    box.exec();
}

} // namespace Meldung
