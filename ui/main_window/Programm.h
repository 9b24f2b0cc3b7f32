// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the windows rely on in the running QApplication, before the first of
// them: the design's fonts, style and colours, and Qt's own texts in German.
void OberflaecheEinrichten();

// Everything the program sets up before its main window: its name, its
// desktop entry and icon, and the look above.
void ProgrammEinrichten();

// The program from start to end, in a running QApplication: the main window,
// the overview window, hidden until asked for, the event loop. Returns the exit code.
int Programmablauf();
