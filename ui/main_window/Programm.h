// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program from start to end, in a running QApplication: the main window,
// the overview window, hidden until asked for, the event loop. Returns the exit code.
int Programmablauf();
