// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/bfsTAbout.h"

#include "components/Fensterlage.h"
#include "components/bfsCxAbout.h"

#include <QApplication>

// The face colour is taken from the application's palette once, here; a later palette change
// leaves it as it is.
TBFSTAbout::TBFSTAbout(QObject *parent) : QObject(parent), Color(QApplication::palette().color(QPalette::Button))
{
}

void TBFSTAbout::Execute(QWidget *eltern)
{
    // Lives on the stack: exec returns only after closing.
    TbfsCxAbout dialog(*this, eltern);
    dialog.setWindowModality(Qt::ApplicationModal);
    BeimZeigenZentrieren(&dialog, Zentrierung::JedesMal);
    dialog.exec();
}
