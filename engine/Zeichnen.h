// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Vorschrift.h"

#include <array>
#include <cstdint>

namespace engine {

// Entry k holds 2^k, the mask of address digit k.
using Maskentabelle = std::array<std::int32_t, 10>;

// 0x00BBGGRR
using Farbe = std::uint32_t;
inline constexpr Farbe Schwarz = 0x000000;
inline constexpr Farbe Gelb = 0x00FFFF;

// The status text shown while a figure is drawn.
inline constexpr int Wartestatus = 6;

// What a drawing needs of the window it draws into.
class Zeichenziel
{
public:
    virtual ~Zeichenziel() = default;

    // Replaces the second line of the status box by status text n.
    virtual void StatustextZeigen(int n) = 0;
    // Hides the gradient that covers the drawing area.
    virtual void AbdeckungVerbergen() = 0;
    // Row 0 is the top row of the surface.
    virtual void PixelSetzen(int spalte, int zeile, Farbe farbe) = 0;
    // Handles whatever waits in the event queue and returns without waiting.
    virtual void EreignisseVerarbeiten() = 0;

protected:
    Zeichenziel() = default;
    Zeichenziel(const Zeichenziel &) = default;
    Zeichenziel &operator=(const Zeichenziel &) = default;
};

void Maske(Maskentabelle &maskentabelle);

// Draws the figure of the rule on a grid of 2^stufenzahl pixels a side;
// stufenzahl lies between 2 and 9. Only the figure's pixels are written.
void Zeichnen(const Vorschrift &vorschrift, std::uint8_t stufenzahl, Farbe zeichenfarbe,
              const Maskentabelle &maskentabelle, Zeichenziel &ziel);

} // namespace engine
