// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// The windows are laid out in fixed pixels, so their fonts must be fixed in
// pixels too: a point size in a window description means points at the 96
// pixels per inch the layout was designed for, whatever the screen's DPI.
namespace Designschrift {

// Installs the stand-ins for the design faces, and a sans default face where
// the system's is a fixed-width one; the program calls it at its start,
// before any window.
void ErsatzschriftenEinrichten();

int Pixel(double punkte);

// Turns the font the widget sets itself from design points into pixels, and
// from a design face to its stand-ins; leaves it as it is where nothing
// changes, as a new font goes down to every child.
void Festlegen(QWidget *widget);

// Turns every font that the tree below wurzel sets itself from design points
// into pixels, and from a design face to its stand-ins.
void Anwenden(QWidget *wurzel);

} // namespace Designschrift
