// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// What the platform does when the window manager asks a window to close (its
// close box, Alt+F4, the system menu): Qt itself refuses the request while a
// modal window blocks the window, as on the desktop. Only Qt's private entry
// point brings the request this way, so this one call lives apart.
void plattformSchliesst(QWidget *fenster);
