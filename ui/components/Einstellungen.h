// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <optional>

// The program's settings rather than parts of its design: a few texts, and
// what a test or a replay may set.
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

// Two settings from the environment, for tests and for replaying a run,
// read once when the main window is made. Unset or out of range, each leaves
// the program as it is without them.

// QUADRELWERK_SAAT, a decimal number from 0 to 4294967295: the seed of the
// computer's random rules, which otherwise come from the time of day.
inline std::optional<std::uint32_t> Saat()
{
    bool ok = false;
    const uint saat = qEnvironmentVariable("QUADRELWERK_SAAT").toUInt(&ok);
    return ok ? std::optional<std::uint32_t>(saat) : std::nullopt;
}

// QUADRELWERK_DIENSTRHYTHMUS, a decimal number from 1 to 65536: while a
// figure is drawn, the events are handled every so many level steps rather
// than about once a millisecond, so that a run with the same input does the
// same on any machine under any load. Returns 0 for the clock.
inline int Dienstrhythmus()
{
    bool ok = false;
    const int schritte = qEnvironmentVariable("QUADRELWERK_DIENSTRHYTHMUS").toInt(&ok);
    return ok && schritte >= 1 && schritte <= 65536 ? schritte : 0;
}

} // namespace Einstellungen
