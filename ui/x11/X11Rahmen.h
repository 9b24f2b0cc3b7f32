// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What the placement needs of an X window manager beyond what Qt's xcb
// platform gives. Elsewhere, and in a build without xcb, it does nothing.
namespace X11Rahmen {

#ifdef QUADRELWERK_X11

// Asks the window manager, before the window is mapped, for the frame it is
// going to draw round it (_NET_REQUEST_FRAME_EXTENTS), and for a frame that
// offers moving and closing alone.
void Erfragen(QWidget *fenster);

// The frame the window manager has told for the window so far, none while
// it has told none. Qt reads it only once its event loop has seen the
// window manager's answer, which a window about to be shown may not have.
std::optional<QMargins> Genannt(const QWidget *fenster);

// Calls geaendert with the frame each time the window manager tells one for
// the window it has taken into its frame, and as it takes it in: Qt sends
// no event for it.
void BeiNeuemRahmen(QWidget *fenster, std::function<void(const QMargins &)> geaendert);

// The name the window manager gives itself (_NET_WM_NAME of its check window).
QString Fensterverwalter();

#else

inline void Erfragen(QWidget *) {}
inline std::optional<QMargins> Genannt(const QWidget *) { return std::nullopt; }
inline void BeiNeuemRahmen(QWidget *, std::function<void(const QMargins &)>) {}
inline QString Fensterverwalter() { return {}; }

#endif

} // namespace X11Rahmen
