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
    // event handled below cannot spoil this one.
    const std::int32_t obergrenze = maskentabelle[stufenzahl] - 1;
    for (std::int32_t punktY = 0; punktY <= obergrenze; ++punktY) {
        for (std::int32_t punktX = 0; punktX <= obergrenze; ++punktX) {
            Adresse adresse{punktX, punktY};
            std::uint8_t stufe = stufenzahl;
            for (;;) {
                --stufe;
                const bool bitX = (adresse.x & maskentabelle[stufe]) != 0;
                const bool bitY = (adresse.y & maskentabelle[stufe]) != 0;
                ziel.EreignisseVerarbeiten();
                adresse = Abbilden(vorschrift[bitX * 2 + bitY], adresse, stufe);
                if (stufe == 1 || (bitX && bitY))
                    break;
            }
            if ((adresse.x & adresse.y) == 0)
                ziel.PixelSetzen(punktX, obergrenze - punktY, zeichenfarbe);
        }
    }
}

} // namespace engine
