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
// area of its screen, before it is placed; called again should the frame turn
// out other than expected.
using Einpassen = std::function<void(const QMargins &rahmen, const QRect &frei)>;

// Centres a top-level window, as the user sees it with the window manager's
// frame, on the frame of the window ueber or, without one, on the free area
// of its own screen's desktop. It is placed as it is shown, before it is
// mapped, so that it appears where it stays; a left or top edge that would
// lie off the desktop is put at the desktop's edge, each edge on its own.
// Under Wayland the compositor places the windows, and only einpassen runs.
void BeimZeigenZentrieren(QWidget *fenster, Zentrierung wann, const QWidget *ueber = nullptr,
                          Einpassen einpassen = {});

// Before the first window of the program is shown: gives the window manager
// the moment some need to tell the frame they draw round fenster, with the
// event loop running, so that the window is placed by its real frame. The
// wait ends once the window manager has handled the question, told or not,
// and a window manager that does not get to it soon is not waited for.
void RahmenAbwarten(QWidget *fenster);
