// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TBFSTAbout;

// The about dialog: a logo in a sunken frame, five lines beside it, an
// information text between two etched lines, and a close button.
class TbfsCxAbout : public QDialog
{
    Q_OBJECT

public:
    TbfsCxAbout(const TBFSTAbout &einstellungen, QWidget *eltern);

    QLabel *Logo = nullptr;
    QLabel *ProgramName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Author = nullptr;
    QLabel *Email = nullptr;
    QLabel *HomePage = nullptr;
    QLabel *Informations = nullptr;
    QPushButton *BtClose = nullptr;
};
