// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zeichnen.h"

#include <cassert>

namespace engine {

void Maske(Maskentabelle &maskentabelle)
{
    maskentabelle[0] = 1;
    for (std::size_t c = 1; c < maskentabelle.size(); ++c)
        maskentabelle[c] = 2 * maskentabelle[c - 1];
}

void Zeichnen(const Vorschrift &vorschrift, std::uint8_t stufenzahl, Farbe zeichenfarbe,
              const Maskentabelle &maskentabelle, Zeichenziel &ziel)
{
    assert(stufenzahl >= 2 && stufenzahl <= 9);

    ziel.StatustextZeigen(Wartestatus);
    ziel.AbdeckungVerbergen();

    // The walk state lives in this call alone, so a drawing started from an
    // event handled below cannot spoil this one. The rule is read once: the
    // callers keep it as it is while a drawing runs.
    std::array<Wortform, 4> formen{};
    for (std::size_t quadrant = 0; quadrant < formen.size(); ++quadrant)
        formen[quadrant] = WortformDes(vorschrift[quadrant]);
    // The masks are the powers of two: the one of a level is half the one
    // above, and the digits below it are the mask less one.
    const std::int32_t obergrenze = maskentabelle[stufenzahl] - 1;
    const std::int32_t ersteMaske = maskentabelle[stufenzahl - 1u];
    const std::int32_t letzteMaske = maskentabelle[1];
    for (std::int32_t punktY = 0; punktY <= obergrenze; ++punktY) {
        for (std::int32_t punktX = 0; punktX <= obergrenze; ++punktX) {
            Adresse adresse{punktX, punktY};
            for (std::int32_t maske = ersteMaske;; maske >>= 1) {
                // One test for both digits set, where a walk ends at random.
                const std::size_t quadrant =
                    std::size_t((adresse.x & maske) != 0) * 2 + std::size_t((adresse.y & maske) != 0);
                ziel.EreignisseVerarbeiten();
                adresse = Abbilden(formen[quadrant], adresse, maske - 1);
                if (maske == letzteMaske || quadrant == 3)
                    break;
            }
            if ((adresse.x & adresse.y) == 0)
                ziel.PixelSetzen(punktX, obergrenze - punktY, zeichenfarbe);
        }
    }
}

} // namespace engine
