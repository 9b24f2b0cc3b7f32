// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program from start to end, in a running QApplication: the main window,
// the hidden overview window, the event loop. Returns the exit code.
int Programmablauf();
