// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// One of the eight symmetries of the square; the code is the item's index in
// each of the three quadrant lists.
using Symmetriecode = std::uint8_t;

inline constexpr std::array<std::string_view, 8> Symmetrietexte = {
    "I", "R90", "R180", "R270", "H", "V", "D+", "D-"};

// The item text of a code; a code above 7 reads as "I", as it acts.
constexpr std::string_view Symmetrietext(Symmetriecode code)
{
    return Symmetrietexte[code < Symmetrietexte.size() ? code : 0];
}

// Indexed by column digit * 2 + row digit. Entry 3, the upper right quadrant,
// is never written and stays 0.
using Vorschrift = std::array<Symmetriecode, 4>;

// A rule written out: the items of entries 0, 1 and 2 joined by slashes, I/R90/I.
inline std::string Schreibweise(const Vorschrift &vorschrift)
{
    std::string text;
    for (std::size_t eintrag = 0; eintrag < 3; ++eintrag) {
        if (eintrag > 0)
            text += '/';
        text += Symmetrietext(vorschrift[eintrag]);
    }
    return text;
}

// Working copy of a pixel's column and row (counted from the bottom).
struct Adresse
{
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr bool operator==(Adresse, Adresse) = default;
};

// The digit maps change the digits stufe - 1 down to 0 and leave every digit at
// stufe and above as it is. Each position is handled on its own, so a map is a
// few whole-word operations on the low bits: the low digits of x and y swapped
// or not, then those of x, of y, of both or of neither inverted.
struct Wortform
{
    // Masks of all bits or none.
    std::int32_t tauschen = 0;
    std::int32_t kehrX = 0;
    std::int32_t kehrY = 0;
};

namespace detail {
constexpr std::int32_t untereBits(std::uint8_t stufe) { return (std::int32_t{1} << stufe) - 1; }
constexpr Wortform wortform(bool tauschen, bool kehrX, bool kehrY)
{
    return {-std::int32_t{tauschen}, -std::int32_t{kehrX}, -std::int32_t{kehrY}};
}
} // namespace detail

// By code: I, r90, r180, r270, h, v, dp, dm.
inline constexpr std::array<Wortform, 8> Wortformen{
    detail::wortform(false, false, false), // (x;y) -> (x;y)
    detail::wortform(true, false, true),   // (x;y) -> (y;not x)
    detail::wortform(false, true, true),   // (x;y) -> (not x;not y)
    detail::wortform(true, true, false),   // (x;y) -> (not y;x)
    detail::wortform(false, false, true),  // (x;y) -> (x;not y)
    detail::wortform(false, true, false),  // (x;y) -> (not x;y)
    detail::wortform(true, false, false),  // (x;y) -> (y;x)
    detail::wortform(true, true, true),    // (x;y) -> (not y;not x)
};

// Codes 1 to 7 have their map; 0, and any code above 7, leave the address.
constexpr Wortform WortformDes(Symmetriecode code) { return Wortformen[code < Wortformen.size() ? code : 0]; }

// The map applied to the digits below the mask untere (2^stufe - 1).
constexpr Adresse Abbilden(const Wortform &form, Adresse a, std::int32_t untere)
{
    const std::int32_t tausch = (a.x ^ a.y) & form.tauschen & untere;
    return {a.x ^ tausch ^ (form.kehrX & untere), a.y ^ tausch ^ (form.kehrY & untere)};
}

constexpr Adresse Abbilden(Symmetriecode code, Adresse a, std::uint8_t stufe)
{
    return Abbilden(WortformDes(code), a, detail::untereBits(stufe));
}

constexpr Adresse r90(Adresse a, std::uint8_t stufe) { return Abbilden(1, a, stufe); }
constexpr Adresse r180(Adresse a, std::uint8_t stufe) { return Abbilden(2, a, stufe); }
constexpr Adresse r270(Adresse a, std::uint8_t stufe) { return Abbilden(3, a, stufe); }
constexpr Adresse h(Adresse a, std::uint8_t stufe) { return Abbilden(4, a, stufe); }
constexpr Adresse v(Adresse a, std::uint8_t stufe) { return Abbilden(5, a, stufe); }
constexpr Adresse dp(Adresse a, std::uint8_t stufe) { return Abbilden(6, a, stufe); }
constexpr Adresse dm(Adresse a, std::uint8_t stufe) { return Abbilden(7, a, stufe); }

} // namespace engine
