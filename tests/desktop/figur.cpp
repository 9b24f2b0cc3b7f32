// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the figure the engine draws for a rule as a plain PBM picture, so the
// desktop tests can hold a screenshot against it.
//   quadrelwerk_figur STUFENZAHL (0;0) (0;1) (1;0)
// The three symmetries are item texts of the quadrant lists ("I", "R90", ...),
// for the lower left, upper left and lower right quadrant.
#include "Vorschrift.h"
#include "Zeichnen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

std::optional<engine::Symmetriecode> code(std::string_view text)
{
    const auto &texte = engine::Symmetrietexte;
    const auto treffer = std::find(texte.begin(), texte.end(), text);
    if (treffer == texte.end())
        return std::nullopt;
    return engine::Symmetriecode(treffer - texte.begin());
}

class Raster final : public engine::Zeichenziel
{
public:
    explicit Raster(int seite) : seite(seite), pixel(std::size_t(seite) * std::size_t(seite), '0') {}

    void StatustextZeigen(int) override {}
    void AbdeckungVerbergen() override {}
    void PixelSetzen(int spalte, int zeile, engine::Farbe) override
    {
        pixel[std::size_t(zeile) * std::size_t(seite) + std::size_t(spalte)] = '1';
    }
    void EreignisseVerarbeiten() override {}

    const int seite;
    std::vector<char> pixel;
};

} // namespace

int main(int argc, char *argv[])
{
    const int stufenzahl = argc == 5 ? std::atoi(argv[1]) : 0;
    if (stufenzahl < 2 || stufenzahl > 9) {
        std::fputs("usage: quadrelwerk_figur STUFENZAHL (0;0) (0;1) (1;0)   with STUFENZAHL 2 to 9\n", stderr);
        return 2;
    }
    engine::Vorschrift vorschrift{};
    for (std::size_t eintrag = 0; eintrag < 3; ++eintrag) {
        const auto gelesen = code(argv[eintrag + 2]);
        if (!gelesen) {
            std::fprintf(stderr, "quadrelwerk_figur: no symmetry \"%s\"; one of I R90 R180 R270 H V D+ D-\n",
                         argv[eintrag + 2]);
            return 2;
        }
        vorschrift[eintrag] = *gelesen;
    }

    engine::Maskentabelle masken{};
    engine::Maske(masken);
    Raster raster(1 << stufenzahl);
    engine::Zeichnen(vorschrift, std::uint8_t(stufenzahl), engine::Schwarz, masken, raster);

    std::printf("P1\n%d %d\n", raster.seite, raster.seite);
    for (int zeile = 0; zeile < raster.seite; ++zeile) {
        std::fwrite(raster.pixel.data() + std::size_t(zeile) * std::size_t(raster.seite), 1, std::size_t(raster.seite),
                    stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
