// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Texts that are the program's settings rather than part of its design.
namespace Einstellungen {

// The second title line of the start screen.
inline QString Mitwirkende()
{
    return QStringLiteral("Quadrelwerk-Team");
}

// The about box's author and contact lines.
inline QString Autor()
{
    return QStringLiteral("Das Quadrelwerk-Team");
}

inline QString Kontakt()
{
    return QStringLiteral("quadrelwerk@example.org");
}

} // namespace Einstellungen
