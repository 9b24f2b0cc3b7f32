// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Vorschrift.h"

#include <string>

// A rule written out for a report: the items of entries 0, 1 and 2 joined by slashes.
inline std::string Schreibweise(const engine::Vorschrift &vorschrift)
{
    std::string text;
    for (std::size_t eintrag = 0; eintrag < 3; ++eintrag) {
        if (eintrag > 0)
            text += '/';
        text += engine::Symmetrietext(vorschrift[eintrag]);
    }
    return text;
}
