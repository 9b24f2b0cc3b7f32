// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Centres a top-level window on the primary screen's desktop by the size the
// user sees, the window manager's frame included; an edge that would lie off
// the desktop is put at the desktop's left or top.
//
// A window manager frames a window only once it is first shown. Until then the
// last frame seen stands in for the window's own, and the first time the
// window is shown with its own frame it is centred again, before it is drawn.
void AufDesktopZentrieren(QWidget *fenster);
