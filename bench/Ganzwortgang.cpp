// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ganzwortgang.h"

// Sets each pixel whose mapped x and y share no bit. From the top digit down, a digit pair picks a
// quadrant whose masks rewrite only the lower digits, steering the next pick. stufenzahl must be
// at least 2, or s never meets 1.
void Ganzwortgang(const engine::Vorschrift &vorschrift, int stufenzahl, engine::Zeichenziel &ziel)
{
    // By code: swap, invert x, invert y.
    static constexpr int Weisen[8] = {0b000, 0b101, 0b011, 0b110, 0b001, 0b010, 0b100, 0b111};
    std::int32_t tausch[4], kehrX[4], kehrY[4];
    for (int q = 0; q < 4; ++q) {
        const int weise = vorschrift[std::size_t(q)] < 8 ? Weisen[vorschrift[std::size_t(q)]] : 0;
        tausch[q] = -(weise >> 2 & 1);
        kehrX[q] = -(weise >> 1 & 1);
        kehrY[q] = -(weise & 1);
    }
    const std::int32_t seite = 1 << stufenzahl;
    for (std::int32_t py = 0; py < seite; ++py) {
        for (std::int32_t px = 0; px < seite; ++px) {
            std::int32_t x = px, y = py;
            for (int s = stufenzahl - 1;; --s) {
                const int q = (x >> s & 1) * 2 + (y >> s & 1);
                ziel.EreignisseVerarbeiten();
                const std::int32_t m = (1 << s) - 1;
                // Xor swap: code 1 with x = 1, y = 2, m = 3 gives t = 3, then x = 2, y = 2.
                const std::int32_t t = (x ^ y) & m & tausch[q];
                x ^= t ^ (kehrX[q] & m);
                y ^= t ^ (kehrY[q] & m);
                if (s == 1 || q == 3)
                    break;
            }
            // Quadrant 3 leaves bit s set in both, so it fails here; digit 0 is tested only here.
            if ((x & y) == 0)
                ziel.PixelSetzen(px, seite - 1 - py, engine::Schwarz);
        }
    }
}

