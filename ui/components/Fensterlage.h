// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QMargins;
class QRect;
class QWidget;

// When a window is centred: each time it is shown, or only the first time, so
// that afterwards it comes back where the user left it.
enum class Zentrierung { JedesMal, ErstesMal };

// Sizes a window for the frame the window manager draws round it and the free
// area of its screen, before it is placed; called again once the frame turns
// out other than the one it was sized for.
using Einpassen = std::function<void(const QMargins &rahmen, const QRect &frei)>;

// Centres a top-level window, as the user sees it with the window manager's
// frame, on the frame of the window ueber or, without one, on the free area
// of its own screen's desktop. It is placed as it is shown, before it is
// mapped, by the frame the window manager has told for it or else drew round
// an earlier window, and again once its own frame is known, if other; a left
// or top edge that would lie off the desktop is put at the desktop's edge,
// each edge on its own. Under Wayland the compositor places the windows, and
// only einpassen runs.
void BeimZeigenZentrieren(QWidget *fenster, Zentrierung wann, const QWidget *ueber = nullptr,
                          Einpassen einpassen = {});
