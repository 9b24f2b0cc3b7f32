#pragma once

#include <QString>

// Texts that are the program's settings rather than part of its design.
namespace Einstellungen {

// The second title line of the start screen.
inline QString Mitwirkende()
{
    return QStringLiteral("Quadrelwerk-Team");
}

} // namespace Einstellungen
