// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/Designfarben.h"

namespace {

// Builds a complete palette from a fixed table. Each row names a colour role with one colour for
// usable controls and one for disabled ones, and Designpalette() copies the rows into the three
// colour groups of a fresh QPalette, so a colour is changed in the table alone.
struct Rollenfarbe
{
    QPalette::ColorRole rolle;
    QRgb an;
    // Used for the Disabled group only; a role that should not grey repeats its first colour here.
    QRgb aus;
};

// Active and inactive controls look alike; disabled ones grey their texts.
constexpr Rollenfarbe Farben[] = {
    {QPalette::WindowText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::Button, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::Light, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Midlight, qRgb(202, 202, 202), qRgb(202, 202, 202)},
    {QPalette::Dark, qRgb(159, 159, 159), qRgb(190, 190, 190)},
    {QPalette::Mid, qRgb(184, 184, 184), qRgb(184, 184, 184)},
    {QPalette::Text, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::BrightText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::ButtonText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::Base, qRgb(255, 255, 255), qRgb(239, 239, 239)},
    {QPalette::Window, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::Shadow, qRgb(118, 118, 118), qRgb(177, 177, 177)},
    {QPalette::Highlight, qRgb(48, 140, 198), qRgb(145, 145, 145)},
    {QPalette::HighlightedText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Link, qRgb(0, 0, 255), qRgb(0, 0, 255)},
    {QPalette::LinkVisited, qRgb(255, 0, 255), qRgb(255, 0, 255)},
    {QPalette::AlternateBase, qRgb(247, 247, 247), qRgb(247, 247, 247)},
    {QPalette::NoRole, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {QPalette::ToolTipBase, qRgb(255, 255, 220), qRgb(255, 255, 220)},
    {QPalette::ToolTipText, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {QPalette::PlaceholderText, qRgba(0, 0, 0, 128), qRgba(0, 0, 0, 128)},
};

} // namespace

QPalette Designpalette()
{
    // A role without a row keeps what a default-constructed QPalette holds for it.
    QPalette farben;
    for (const Rollenfarbe &farbe : Farben) {
        for (auto gruppe : {QPalette::Active, QPalette::Inactive})
            farben.setColor(gruppe, farbe.rolle, QColor::fromRgba(farbe.an));
        // fromRgba keeps the alpha, which QColor's plain QRgb constructor would drop: the
        // placeholder text's 128 stays half transparent instead of turning solid black.
        farben.setColor(QPalette::Disabled, farbe.rolle, QColor::fromRgba(farbe.aus));
    }
    return farben;
}
