// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class TBFSTAbout;

// The about dialog: a logo in a sunken frame, five lines beside it, an
// information text between two etched lines, and a close button. Its parts
// go by the names of the settings they show (Logo, ProgramName, ..., BtClose).
class TbfsCxAbout : public QDialog
{
    Q_OBJECT

public:
    TbfsCxAbout(const TBFSTAbout &einstellungen, QWidget *eltern);
};
