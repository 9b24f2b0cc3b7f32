#include "engine/Vorschrift.h"

#include <string>

namespace engine {

std::string Schreibweise(const Vorschrift &vorschrift)
{
    std::string text;
    for (std::size_t eintrag = 0; eintrag < 3; ++eintrag) {
        if (eintrag > 0)
            text += '/';
        const auto code = vorschrift[eintrag];
        text += code < Symmetrietexte.size() ? Symmetrietexte[code] : Symmetrietexte[0];
    }
    return text;
}

} // namespace engine
