// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Vorschrift.h"

#include <string>

namespace engine {

// Joins the texts of entries 0 to 2 with slashes, so {1, 0, 6, 0} gives R90/I/D+; entry 3 is not
// read.
std::string Schreibweise(const Vorschrift &vorschrift)
{
    std::string text;
    for (std::size_t eintrag = 0; eintrag < 3; ++eintrag) {
        if (eintrag > 0)
            text += '/';
        text += Symmetrietext(vorschrift[eintrag]);
    }
    return text;
}

} // namespace engine
