// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

// The design's light colours for every control: the grey face, black texts,
// white boxes. Fixed here rather than asked of the style or the desktop, since
// under a dark scheme (KDE's, or a dark GTK theme, where the style's own
// standard palette turns dark) the black figure and texts would stand on a
// dark ground. They are the light colours the toolkit's style draws with.
// QStyleHints::setColorScheme(Qt::ColorScheme::Light) would say the same,
// but Qt 6.8.2's GTK and KDE platform themes ignore it.
QPalette Designpalette();

