// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of a whole drawing through the real drawing interface, beside the
// same walk written as tight as it goes: what the engine costs above the
// 943,600 services a drawing must make.
#include "Ganzwortgang.h"
#include "Zeichnen.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A pixel buffer with a counting event service, as cheap as a window can be.
class Pixelpuffer final : public engine::Zeichenziel
{
public:
    explicit Pixelpuffer(int seite) : m_seite(seite), m_pixel(std::size_t(seite) * seite) {}

    void StatustextZeigen(int) override {}
    void AbdeckungVerbergen() override {}
    void PixelSetzen(int spalte, int zeile, engine::Farbe farbe) override
    {
        m_pixel[std::size_t(zeile) * m_seite + spalte] = farbe;
    }
    void EreignisseVerarbeiten() override { ++m_dienste; }

    long dienste() const { return m_dienste; }

private:
    int m_seite;
    std::vector<engine::Farbe> m_pixel;
    long m_dienste = 0;
};

engine::Maskentabelle maskentabelle()
{
    engine::Maskentabelle t{};
    engine::Maske(t);
    return t;
}

void BM_Zeichnen(benchmark::State &state)
{
    const auto stufenzahl = static_cast<std::uint8_t>(state.range(0));
    const auto masken = maskentabelle();
    Pixelpuffer puffer(1 << stufenzahl);
    const engine::Vorschrift vorschrift{1, 0, 6, 0}; // R90/I/D+
    for (auto _ : state) {
        engine::Zeichnen(vorschrift, stufenzahl, engine::Schwarz, masken, puffer);
        benchmark::ClobberMemory();
    }
    state.counters["Dienste/Zeichnung"] = double(puffer.dienste()) / double(state.iterations());
}
BENCHMARK(BM_Zeichnen)->Arg(9)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_Ganzwortgang(benchmark::State &state)
{
    const int stufenzahl = int(state.range(0));
    Pixelpuffer puffer(1 << stufenzahl);
    const engine::Vorschrift vorschrift{1, 0, 6, 0};
    for (auto _ : state) {
        Ganzwortgang(vorschrift, stufenzahl, puffer);
        benchmark::ClobberMemory();
    }
    state.counters["Dienste/Zeichnung"] = double(puffer.dienste()) / double(state.iterations());
}
BENCHMARK(BM_Ganzwortgang)->Arg(9)->Arg(8)->Unit(benchmark::kMillisecond);

// All 512 rules at n = 9, one after another.
void BM_AlleVorschriften(benchmark::State &state)
{
    const auto masken = maskentabelle();
    Pixelpuffer puffer(512);
    for (auto _ : state) {
        for (int regel = 0; regel < 512; ++regel) {
            const engine::Vorschrift vorschrift{std::uint8_t(regel & 7), std::uint8_t((regel >> 3) & 7),
                                                std::uint8_t(regel >> 6), 0};
            engine::Zeichnen(vorschrift, 9, engine::Schwarz, masken, puffer);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AlleVorschriften)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
