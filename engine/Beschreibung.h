// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Vorschrift.h"

#include <array>
#include <string>

namespace engine {

// Where a quarter lies, by its column digit * 2 + row digit: "links unten",
// "links oben", "rechts unten", "rechts oben".
std::string Lagewort(std::size_t viertel);

// The quarters in reading order: the upper row first, each from the left.
inline constexpr std::array<std::size_t, 4> Lesereihe{1, 3, 0, 2};

// The figure of a rule in words, as one who sees it would tell it: which
// quarter of the area stays empty, which corner of each other quarter, and
// which smaller corner of each corner that is drawn. Rules that draw the same
// figure get the same words, different figures different words; no code of
// the rule is named.
std::string Figurbeschreibung(const Vorschrift &vorschrift);

// Where a figure stays empty at the three levels that tell it from every
// other: the empty quarter of the area, the empty corner of each quarter and
// the empty corner of each of its corners, all by column digit * 2 + row
// digit. What stands for the empty quarter, and for an empty corner, means
// nothing.
struct Leerstellen
{
    std::size_t viertel = 3;
    std::array<std::size_t, 4> ecke{};
    std::array<std::array<std::size_t, 4>, 4> kleineEcke{};
};
Leerstellen LeerstellenDerFigur(const Vorschrift &vorschrift);

// Where black is left of a figure after another was drawn over it, quarter by
// quarter: the pixels left in each, by column digit * 2 + row digit. The
// upper right quarter holds no figure.
std::string SchwarzBleibt(const std::array<long, 4> &jeViertel);

} // namespace engine
