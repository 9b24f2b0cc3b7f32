// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beschreibung.h"

#include "Zeichnen.h"

#include <bitset>

namespace engine {

namespace {

// Three levels decide the figure: on a grid of 8 x 8 pixels the 512 rules
// already draw their 456 figures, and each pixel of it stands for a block of
// the large figure that is empty exactly when the pixel is not set.
constexpr std::uint8_t Stufen = 3;
constexpr int Seite = 1 << Stufen;

class Raster final : public Zeichenziel
{
public:
    void StatustextZeigen(int) override {}
    void AbdeckungVerbergen() override {}
    void PixelSetzen(int spalte, int zeile, Farbe) override { m_gesetzt.set(std::size_t(zeile * Seite + spalte)); }
    void EreignisseVerarbeiten() override {}

    // (x, y) with y counted from the bottom.
    bool Gesetzt(int x, int y) const { return m_gesetzt.test(std::size_t((Seite - 1 - y) * Seite + x)); }

    // The block of the given size at (x, y) has no pixel set.
    bool Leer(int x, int y, int groesse) const
    {
        for (int dy = 0; dy < groesse; ++dy)
            for (int dx = 0; dx < groesse; ++dx)
                if (Gesetzt(x + dx, y + dy))
                    return false;
        return true;
    }

private:
    std::bitset<Seite * Seite> m_gesetzt;
};

// Of the four quarters of the block at (x, y), the one that stays empty.
std::size_t LeeresViertel(const Raster &raster, int x, int y, int groesse)
{
    const int halb = groesse / 2;
    for (std::size_t viertel : Lesereihe)
        if (raster.Leer(x + int(viertel / 2) * halb, y + int(viertel % 2) * halb, halb))
            return viertel;
    // Every block of a figure leaves one quarter empty.
    return 3;
}

} // namespace

std::string Lagewort(std::size_t viertel)
{
    static constexpr std::array<const char *, 4> Woerter{"links unten", "links oben", "rechts unten", "rechts oben"};
    return Woerter[viertel & 3];
}

Leerstellen LeerstellenDerFigur(const Vorschrift &vorschrift)
{
    Maskentabelle masken{};
    Maske(masken);
    Raster raster;
    Zeichnen(vorschrift, Stufen, Schwarz, masken, raster);

    Leerstellen leer;
    leer.viertel = LeeresViertel(raster, 0, 0, Seite);
    for (std::size_t viertel = 0; viertel < 4; ++viertel) {
        const int vx = int(viertel / 2) * Seite / 2;
        const int vy = int(viertel % 2) * Seite / 2;
        leer.ecke[viertel] = LeeresViertel(raster, vx, vy, Seite / 2);
        for (std::size_t teil = 0; teil < 4; ++teil)
            leer.kleineEcke[viertel][teil] = LeeresViertel(raster, vx + int(teil / 2) * Seite / 4,
                                                           vy + int(teil % 2) * Seite / 4, Seite / 4);
    }
    return leer;
}

std::string Figurbeschreibung(const Vorschrift &vorschrift)
{
    const Leerstellen leer = LeerstellenDerFigur(vorschrift);
    std::string text = "Das Viertel " + Lagewort(leer.viertel) + " bleibt leer.";
    for (std::size_t viertel : Lesereihe) {
        if (viertel == leer.viertel)
            continue;
        const std::size_t ecke = leer.ecke[viertel];
        text += " Im Viertel " + Lagewort(viertel) + " bleibt die Ecke " + Lagewort(ecke) + " leer";
        bool erste = true;
        std::size_t uebrig = 3;
        for (std::size_t teil : Lesereihe) {
            if (teil == ecke)
                continue;
            text += erste ? ", in seiner Ecke " : --uebrig == 1 ? " und in der " : ", in der ";
            text += Lagewort(teil) + " deren Ecke " + Lagewort(leer.kleineEcke[viertel][teil]);
            erste = false;
        }
        text += '.';
    }
    return text;
}

std::string SchwarzBleibt(const std::array<long, 4> &jeViertel)
{
    long zusammen = 0;
    for (long anzahl : jeViertel)
        zusammen += anzahl;
    if (zusammen == 0)
        return "Kein Pixel bleibt schwarz.";
    // The upper right quarter holds no figure, so nothing is left there.
    std::string text = "Schwarz bleibt";
    for (std::size_t viertel : std::initializer_list<std::size_t>{1, 0, 2}) {
        const long anzahl = jeViertel[viertel];
        text += viertel == 1 ? " im Viertel " : viertel == 0 ? ", im Viertel " : " und im Viertel ";
        text += Lagewort(viertel) + (anzahl == 0 ? std::string(" kein Pixel") : " " + std::to_string(anzahl) + " Pixel");
    }
    return text + '.';
}

} // namespace engine
