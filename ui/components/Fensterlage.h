// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// When a window is centred: each time it is shown, or only the first time, so
// that afterwards it comes back where the user left it.
enum class Zentrierung { JedesMal, ErstesMal };

// Centres a top-level window, as the user sees it with the window manager's
// frame, on the frame of the window ueber or, without one, on the free area
// of its own screen's desktop. It is placed when it is shown, before it is
// mapped, so that it appears where it stays. An edge that would lie off the
// desktop is put at the desktop's left or top; a window whose frame does not
// fit the desktop stands at its top left, so its title bar stays reachable.
void BeimZeigenZentrieren(QWidget *fenster, Zentrierung wann, const QWidget *ueber = nullptr);
