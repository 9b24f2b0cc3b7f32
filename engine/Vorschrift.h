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
// few whole-word operations on the low bits.
namespace detail {
constexpr std::int32_t untereBits(std::uint8_t stufe) { return (std::int32_t{1} << stufe) - 1; }
constexpr Adresse mitUnterenBits(Adresse a, std::int32_t m, std::int32_t x, std::int32_t y)
{
    return {(a.x & ~m) | (x & m), (a.y & ~m) | (y & m)};
}
} // namespace detail

// (x;y) -> (y;not x)
constexpr Adresse r90(Adresse a, std::uint8_t stufe)
{
    const auto m = detail::untereBits(stufe);
    return detail::mitUnterenBits(a, m, a.y, ~a.x);
}
// (x;y) -> (not x;not y)
constexpr Adresse r180(Adresse a, std::uint8_t stufe)
{
    const auto m = detail::untereBits(stufe);
    return {a.x ^ m, a.y ^ m};
}
// (x;y) -> (not y;x)
constexpr Adresse r270(Adresse a, std::uint8_t stufe)
{
    const auto m = detail::untereBits(stufe);
    return detail::mitUnterenBits(a, m, ~a.y, a.x);
}
// (x;y) -> (x;not y)
constexpr Adresse h(Adresse a, std::uint8_t stufe) { return {a.x, a.y ^ detail::untereBits(stufe)}; }
// (x;y) -> (not x;y)
constexpr Adresse v(Adresse a, std::uint8_t stufe) { return {a.x ^ detail::untereBits(stufe), a.y}; }
// (x;y) -> (y;x)
constexpr Adresse dp(Adresse a, std::uint8_t stufe)
{
    return detail::mitUnterenBits(a, detail::untereBits(stufe), a.y, a.x);
}
// (x;y) -> (not y;not x)
constexpr Adresse dm(Adresse a, std::uint8_t stufe)
{
    return detail::mitUnterenBits(a, detail::untereBits(stufe), ~a.y, ~a.x);
}

// Codes 1 to 7 apply their map; 0, and any code above 7, leave the address.
constexpr Adresse Abbilden(Symmetriecode code, Adresse a, std::uint8_t stufe)
{
    switch (code) {
    case 1: return r90(a, stufe);
    case 2: return r180(a, stufe);
    case 3: return r270(a, stufe);
    case 4: return h(a, stufe);
    case 5: return v(a, stufe);
    case 6: return dp(a, stufe);
    case 7: return dm(a, stufe);
    default: return a;
    }
}

} // namespace engine
