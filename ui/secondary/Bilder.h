// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The picture of the overview window: the eight transformations of the unit
// square side by side, 975 x 125 pixels in white, grey, black and red.
QImage Uebersichtsbild();

// The about box's logo: 128 x 128, black where the column and the row counted
// from the bottom share no bit, grey elsewhere. The Sierpinski triangle itself.
QImage Logobild();
