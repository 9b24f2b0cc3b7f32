// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The formation rule, its digit maps and the renderer, without any window.
#include "Beschreibung.h"
#include "Vorschrift.h"
#include "Zeichnen.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

using namespace engine;

namespace {

constexpr Farbe Leer = 0xFFFFFFFF;

// Which pixels a figure sets, packed 64 to a word, so figures compare fast.
using Figur = std::vector<std::uint64_t>;

// A surface that notes only which pixels are set and counts the event
// services: cheap enough to draw every rule at both sizes.
class Flaeche : public Zeichenziel
{
public:
    explicit Flaeche(int seite) : seite(seite), figur((std::size_t(seite) * seite + 63) / 64) {}

    void StatustextZeigen(int) override {}
    void AbdeckungVerbergen() override {}
    void PixelSetzen(int spalte, int zeile, Farbe) override
    {
        const std::size_t i = index(spalte, zeile);
        figur.at(i / 64) |= std::uint64_t{1} << (i % 64);
    }
    void EreignisseVerarbeiten() override { ++dienste; }

    bool bei(int spalte, int zeile) const { return figur.at(index(spalte, zeile) / 64) >> (index(spalte, zeile) % 64) & 1; }
    long pixelzahl() const
    {
        long n = 0;
        for (std::uint64_t wort : figur)
            n += std::popcount(wort);
        return n;
    }

    int seite;
    Figur figur;
    long dienste = 0;

protected:
    std::size_t index(int spalte, int zeile) const { return std::size_t(zeile) * seite + spalte; }
};

// A surface that also keeps each pixel's colour and records the order in
// which the renderer calls on it.
class Aufzeichnung final : public Flaeche
{
public:
    explicit Aufzeichnung(int seite) : Flaeche(seite), pixel(std::size_t(seite) * seite, Leer) {}

    void StatustextZeigen(int n) override { ablauf.push_back("Status " + std::to_string(n)); }
    void AbdeckungVerbergen() override { ablauf.push_back("Abdeckung"); }
    void PixelSetzen(int spalte, int zeile, Farbe farbe) override
    {
        if (ablauf.back() != "Pixel")
            ablauf.push_back("Pixel");
        reihenfolge.push_back(index(spalte, zeile));
        pixel.at(index(spalte, zeile)) = farbe;
        Flaeche::PixelSetzen(spalte, zeile, farbe);
    }
    void EreignisseVerarbeiten() override
    {
        if (ablauf.back() != "Dienst" && ablauf.back() != "Pixel")
            ablauf.push_back("Dienst");
        Flaeche::EreignisseVerarbeiten();
    }

    long anzahl(Farbe farbe) const { return std::count(pixel.begin(), pixel.end(), farbe); }

    std::vector<Farbe> pixel;
    std::vector<std::size_t> reihenfolge;
    std::vector<std::string> ablauf{"Anfang"};
};

Maskentabelle masken()
{
    Maskentabelle t{};
    Maske(t);
    return t;
}

template<typename Ziel = Flaeche>
Ziel zeichne(const Vorschrift &vorschrift, std::uint8_t stufenzahl, Farbe farbe = Schwarz)
{
    Ziel flaeche(1 << stufenzahl);
    Zeichnen(vorschrift, stufenzahl, farbe, masken(), flaeche);
    return flaeche;
}

Vorschrift regel(int nummer)
{
    return {Symmetriecode(nummer & 7), Symmetriecode((nummer >> 3) & 7), Symmetriecode(nummer >> 6), 0};
}

// Pixel (punktX, punktY), row counted from the bottom, of a 2^n grid.
bool gesetzt(const Flaeche &flaeche, int punktX, int punktY)
{
    return flaeche.bei(punktX, flaeche.seite - 1 - punktY);
}

} // namespace

class TestEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void maskeHoldsThePowersOfTwo();
    void mapsChangeTheLowDigitsAsTabled_data();
    void mapsChangeTheLowDigitsAsTabled();
    void mapsAreInvolutionsOrInverses();
    void mapsLeaveTheDigitsAtAndAboveTheirLevel();

    void everyRuleSetsThreeToTheNPixelsWithAFixedNumberOfServices_data();
    void everyRuleSetsThreeToTheNPixelsWithAFixedNumberOfServices();
    void rulesShareAFigureExactlyWhenTheirEntriesArePartners_data();
    void rulesShareAFigureExactlyWhenTheirEntriesArePartners();
    void identityRuleDrawsTheSierpinskiTriangle();
    void workedExamples_data();
    void workedExamples();
    void codesAboveSevenActAsIdentity();
    void pixelsArriveBottomRowFirstAfterStatusAndCover();
    void aSecondDrawingLeavesOnlyTheFirstFiguresOwnPixels();

    void descriptionsNameTheFiguresOneToOne();
    void descriptionTellsWhatIsEmpty_data();
    void descriptionTellsWhatIsEmpty();
    void blackLeftIsToldQuarterByQuarter();

private:
    // The figure of every rule at n = 9 and n = 8, drawn once for all tests.
    std::map<int, std::vector<Figur>> m_figuren;
    std::map<int, std::vector<long>> m_pixelzahl;
    std::map<int, std::vector<long>> m_dienste;
};

void TestEngine::initTestCase()
{
    for (int n : {9, 8}) {
        m_figuren[n].resize(512);
        m_pixelzahl[n].resize(512);
        m_dienste[n].resize(512);
    }
    // The drawings are independent of each other: each thread draws every
    // k-th of them into slots of its own.
    const unsigned faeden = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> arbeiter;
    for (unsigned faden = 0; faden < faeden; ++faden) {
        arbeiter.emplace_back([this, faden, faeden] {
            for (unsigned auftrag = faden; auftrag < 1024; auftrag += faeden) {
                const int n = auftrag < 512 ? 9 : 8;
                const int nummer = int(auftrag % 512);
                const Flaeche flaeche = zeichne(regel(nummer), std::uint8_t(n));
                m_figuren.at(n)[std::size_t(nummer)] = flaeche.figur;
                m_pixelzahl.at(n)[std::size_t(nummer)] = flaeche.pixelzahl();
                m_dienste.at(n)[std::size_t(nummer)] = flaeche.dienste;
            }
        });
    }
    for (std::thread &a : arbeiter)
        a.join();
}

void TestEngine::maskeHoldsThePowersOfTwo()
{
    const Maskentabelle erwartet{1, 2, 4, 8, 16, 32, 64, 128, 256, 512};
    QCOMPARE(masken(), erwartet);
}

void TestEngine::mapsChangeTheLowDigitsAsTabled_data()
{
    QTest::addColumn<Symmetriecode>("code");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // Stufe 3, AdresseX 9 (1001), AdresseY 2 (0010)
    QTest::newRow("r90") << Symmetriecode(1) << 10 << 6;
    QTest::newRow("r180") << Symmetriecode(2) << 14 << 5;
    QTest::newRow("r270") << Symmetriecode(3) << 13 << 1;
    QTest::newRow("h") << Symmetriecode(4) << 9 << 5;
    QTest::newRow("v") << Symmetriecode(5) << 14 << 2;
    QTest::newRow("dp") << Symmetriecode(6) << 10 << 1;
    QTest::newRow("dm") << Symmetriecode(7) << 13 << 6;
    QTest::newRow("I leaves it") << Symmetriecode(0) << 9 << 2;
}

void TestEngine::mapsChangeTheLowDigitsAsTabled()
{
    QFETCH(Symmetriecode, code);
    QFETCH(int, x);
    QFETCH(int, y);
    QCOMPARE(Abbilden(code, {9, 2}, 3), (Adresse{x, y}));
}

// r180, h, v, dp and dm undo themselves; r90 and r270 undo each other.
void TestEngine::mapsAreInvolutionsOrInverses()
{
    for (std::uint8_t stufe = 1; stufe <= 8; ++stufe) {
        for (std::int32_t x = 0; x < 512; x += 7) {
            for (std::int32_t y = 0; y < 512; y += 5) {
                // Plain comparisons: QCOMPARE costs more than the maps at this count.
                const Adresse a{x, y};
                bool zurueck = r270(r90(a, stufe), stufe) == a && r90(r270(a, stufe), stufe) == a
                               && r90(r90(r90(r90(a, stufe), stufe), stufe), stufe) == a;
                for (auto map : {r180, h, v, dp, dm})
                    zurueck = zurueck && map(map(a, stufe), stufe) == a;
                if (!zurueck)
                    QFAIL(qPrintable(QStringLiteral("(%1;%2) at stufe %3").arg(x).arg(y).arg(stufe)));
            }
        }
    }
    // dp keeps the pairs (0;0) and (1;1), dm the pairs (0;1) and (1;0).
    for (Adresse paar : {Adresse{0, 0}, Adresse{1, 1}})
        QCOMPARE(dp(paar, 1), paar);
    for (Adresse paar : {Adresse{0, 1}, Adresse{1, 0}})
        QCOMPARE(dm(paar, 1), paar);
}

void TestEngine::mapsLeaveTheDigitsAtAndAboveTheirLevel()
{
    for (std::uint8_t stufe = 1; stufe <= 8; ++stufe) {
        const std::int32_t hoch = ~((1 << stufe) - 1);
        for (std::int32_t x = 0; x < 512; x += 3) {
            for (std::int32_t y = 0; y < 512; y += 11) {
                for (Symmetriecode code = 1; code <= 7; ++code) {
                    const Adresse b = Abbilden(code, {x, y}, stufe);
                    if ((b.x & hoch) != (x & hoch) || (b.y & hoch) != (y & hoch))
                        QFAIL(qPrintable(QStringLiteral("code %1 at stufe %2 moves (%3;%4) to (%5;%6)")
                                             .arg(code).arg(stufe).arg(x).arg(y).arg(b.x).arg(b.y)));
                }
            }
        }
    }
}

void TestEngine::everyRuleSetsThreeToTheNPixelsWithAFixedNumberOfServices_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<long>("pixel");
    QTest::addColumn<long>("dienste");
    // 3^n pixels; 4^(n+1) - 16 * 3^(n-1) level steps, each with its service.
    QTest::newRow("512 x 512") << 9 << 19683L << 943600L;
    QTest::newRow("256 x 256") << 8 << 6561L << 227152L;
}

void TestEngine::everyRuleSetsThreeToTheNPixelsWithAFixedNumberOfServices()
{
    QFETCH(int, n);
    QFETCH(long, pixel);
    QFETCH(long, dienste);
    const int haelfte = 1 << (n - 1);
    for (int nummer = 0; nummer < 512; ++nummer) {
        QCOMPARE(m_pixelzahl[n][nummer], pixel);
        QCOMPARE(m_dienste[n][nummer], dienste);
        // The upper right quadrant stays empty: the right half of each upper
        // row, whole words as a row holds a multiple of 64 pixels.
        const Figur &figur = m_figuren[n][nummer];
        const std::size_t worteJeZeile = std::size_t(2 * haelfte) / 64;
        for (std::size_t zeile = 0; zeile < std::size_t(haelfte); ++zeile)
            for (std::size_t wort = worteJeZeile / 2; wort < worteJeZeile; ++wort)
                if (figur[zeile * worteJeZeile + wort] != 0)
                    QFAIL(qPrintable(QStringLiteral("rule %1, row %2").arg(nummer).arg(zeile)));
    }
}

void TestEngine::rulesShareAFigureExactlyWhenTheirEntriesArePartners_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("512 x 512") << 9;
    QTest::newRow("256 x 256") << 8;
}

// 456 figures: 448 rules draw their own, and 8 groups of 8 share one, the
// rules of a group differing only by partners in some entries.
void TestEngine::rulesShareAFigureExactlyWhenTheirEntriesArePartners()
{
    QFETCH(int, n);
    const std::array<Symmetriecode, 8> partner{6, 5, 7, 4, 3, 1, 0, 2};
    const auto imGruppenbereich = [](const Vorschrift &r) {
        const auto in = [](Symmetriecode c, std::initializer_list<int> menge) {
            return std::find(menge.begin(), menge.end(), c) != menge.end();
        };
        return in(r[0], {0, 6, 2, 7})
               && ((in(r[1], {0, 6}) && in(r[2], {0, 6})) || (in(r[1], {2, 7}) && in(r[2], {2, 7}))
                   || (in(r[1], {1, 5}) && in(r[2], {3, 4})) || (in(r[1], {3, 4}) && in(r[2], {1, 5})));
    };

    std::map<Figur, std::set<int>> gruppen;
    for (int nummer = 0; nummer < 512; ++nummer)
        gruppen[m_figuren[n][nummer]].insert(nummer);
    QCOMPARE(gruppen.size(), std::size_t(456));

    for (const auto &[figur, mitglieder] : gruppen) {
        const Vorschrift r = regel(*mitglieder.begin());
        std::set<int> erwartet{*mitglieder.begin()};
        if (imGruppenbereich(r)) {
            for (int wahl = 0; wahl < 8; ++wahl) {
                Vorschrift anders = r;
                for (int eintrag = 0; eintrag < 3; ++eintrag)
                    if (wahl & (1 << eintrag))
                        anders[eintrag] = partner[anders[eintrag]];
                erwartet.insert(anders[0] | anders[1] << 3 | anders[2] << 6);
            }
        }
        QVERIFY2(mitglieder == erwartet, engine::Schreibweise(r).c_str());
    }
}

void TestEngine::identityRuleDrawsTheSierpinskiTriangle()
{
    const Flaeche flaeche = zeichne({0, 0, 0, 0}, 9);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            if (gesetzt(flaeche, x, y) != ((x & y) == 0))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) from the bottom").arg(x).arg(y)));

    // Rules of I and D+ only draw the same.
    QCOMPARE(zeichne({6, 0, 0, 0}, 9).figur, flaeche.figur);
    QCOMPARE(zeichne({6, 6, 6, 0}, 9).figur, flaeche.figur);
}

void TestEngine::workedExamples_data()
{
    QTest::addColumn<Vorschrift>("vorschrift");
    QTest::addColumn<int>("punktX");
    QTest::addColumn<int>("punktY");
    QTest::addColumn<bool>("erwartet");
    QTest::newRow("I/R90/I leaves (0, 384) blank") << Vorschrift{0, 1, 0, 0} << 0 << 384 << false;
    QTest::newRow("I/I/I sets (0, 384)") << Vorschrift{0, 0, 0, 0} << 0 << 384 << true;
    QTest::newRow("V/I/I sets (128, 128)") << Vorschrift{5, 0, 0, 0} << 128 << 128 << true;
    QTest::newRow("I/I/I leaves (128, 128) blank") << Vorschrift{0, 0, 0, 0} << 128 << 128 << false;
}

void TestEngine::workedExamples()
{
    QFETCH(Vorschrift, vorschrift);
    QFETCH(int, punktX);
    QFETCH(int, punktY);
    QFETCH(bool, erwartet);
    QCOMPARE(gesetzt(zeichne(vorschrift, 9), punktX, punktY), erwartet);
}

void TestEngine::codesAboveSevenActAsIdentity()
{
    QCOMPARE(zeichne({8, 200, 255, 0}, 8).figur, zeichne({0, 0, 0, 0}, 8).figur);
    QCOMPARE(zeichne({9, 1, 0, 0}, 8).figur, zeichne({0, 1, 0, 0}, 8).figur);
}

void TestEngine::pixelsArriveBottomRowFirstAfterStatusAndCover()
{
    const Aufzeichnung flaeche = zeichne<Aufzeichnung>({3, 5, 7, 0}, 8);
    const std::vector<std::string> erwartet{"Anfang", "Status 6", "Abdeckung", "Dienst", "Pixel"};
    QCOMPARE(std::vector(flaeche.ablauf.begin(), flaeche.ablauf.begin() + 5), erwartet);

    // Row by row from the bottom of the surface, each row left to right.
    const auto rang = [&](std::size_t index) {
        const auto zeile = long(index) / flaeche.seite;
        const auto spalte = long(index) % flaeche.seite;
        return (flaeche.seite - 1 - zeile) * flaeche.seite + spalte;
    };
    for (std::size_t i = 1; i < flaeche.reihenfolge.size(); ++i)
        QVERIFY(rang(flaeche.reihenfolge[i - 1]) < rang(flaeche.reihenfolge[i]));
}

// Nothing is cleared: a second drawing overwrites only its own pixels.
void TestEngine::aSecondDrawingLeavesOnlyTheFirstFiguresOwnPixels()
{
    Aufzeichnung flaeche(512);
    Zeichnen({1, 0, 0, 0}, 9, Schwarz, masken(), flaeche); // R90/I/I
    Zeichnen({0, 0, 0, 0}, 9, Gelb, masken(), flaeche);
    QCOMPARE(flaeche.anzahl(Schwarz), 16867L);
    QCOMPARE(flaeche.anzahl(Gelb), 19683L);

    Aufzeichnung gleich(512);
    Zeichnen({4, 2, 6, 0}, 9, Schwarz, masken(), gleich);
    Zeichnen({4, 2, 6, 0}, 9, Gelb, masken(), gleich);
    QCOMPARE(gleich.anzahl(Schwarz), 0L);
    QCOMPARE(gleich.anzahl(Gelb), 19683L);
}

namespace {

// The block of 2^n / 2^tiefe pixels a side that the position words of a
// description lead to, one quarter after the other: (x, y) from the bottom.
struct Block
{
    int x = 0, y = 0, seite = 0;
};

int Viertelnummer(const std::string &lage)
{
    for (std::size_t viertel = 0; viertel < 4; ++viertel)
        if (Lagewort(viertel) == lage)
            return int(viertel);
    return -1;
}

Block Teil(Block block, int viertel)
{
    block.seite /= 2;
    block.x += viertel / 2 * block.seite;
    block.y += viertel % 2 * block.seite;
    return block;
}

bool leer(const Flaeche &flaeche, Block block)
{
    // A block of 64 pixels a side or more covers whole words of its rows.
    const bool ganzeWorte = block.seite % 64 == 0 && block.x % 64 == 0;
    for (int y = block.y; y < block.y + block.seite; ++y) {
        if (ganzeWorte) {
            const std::size_t anfang = (std::size_t(flaeche.seite - 1 - y) * flaeche.seite + block.x) / 64;
            if (std::any_of(flaeche.figur.begin() + long(anfang), flaeche.figur.begin() + long(anfang) + block.seite / 64,
                            [](std::uint64_t wort) { return wort != 0; }))
                return false;
            continue;
        }
        for (int x = block.x; x < block.x + block.seite; ++x)
            if (gesetzt(flaeche, x, y))
                return false;
    }
    return true;
}

// Read as a listener would: each block the description says stays empty.
std::vector<Block> leereBloecke(const std::string &beschreibung, int seite)
{
    static const QRegularExpression ganz(u"^Das Viertel (\\w+ \\w+) bleibt leer\\."_s);
    static const QRegularExpression viertelsatz(u" Im Viertel (\\w+ \\w+) bleibt die Ecke (\\w+ \\w+) leer([^.]*)\\."_s);
    static const QRegularExpression eckenteil(u"in (?:seiner Ecke|der) (\\w+ \\w+) deren Ecke (\\w+ \\w+)"_s);
    const auto lage = [](const QRegularExpressionMatch &treffer, int nummer) {
        return Viertelnummer(treffer.captured(nummer).toStdString());
    };
    const QString text = QString::fromStdString(beschreibung);
    std::vector<Block> bloecke;
    const Block alles{0, 0, seite};
    const QRegularExpressionMatch treffer = ganz.match(text);
    if (!treffer.hasMatch())
        return bloecke;
    bloecke.push_back(Teil(alles, lage(treffer, 1)));
    for (const QRegularExpressionMatch &satz : viertelsatz.globalMatch(text)) {
        const Block viertel = Teil(alles, lage(satz, 1));
        bloecke.push_back(Teil(viertel, lage(satz, 2)));
        for (const QRegularExpressionMatch &teil : eckenteil.globalMatch(satz.captured(3)))
            bloecke.push_back(Teil(Teil(viertel, lage(teil, 1)), lage(teil, 2)));
    }
    return bloecke;
}

} // namespace

// Rules that draw the same figure are told alike, different figures
// differently, and every block the words call empty is empty in the drawing.
void TestEngine::descriptionsNameTheFiguresOneToOne()
{
    std::map<Figur, std::string> textDerFigur;
    std::map<std::string, Figur> figurDesTexts;
    for (int nummer = 0; nummer < 512; ++nummer) {
        const std::string text = Figurbeschreibung(regel(nummer));
        const Figur &figur = m_figuren[9][std::size_t(nummer)];
        const auto [bei, neu] = textDerFigur.emplace(figur, text);
        QVERIFY2(neu || bei->second == text, Schreibweise(regel(nummer)).c_str());
        figurDesTexts.emplace(text, figur);
        QVERIFY2(figurDesTexts.at(text) == figur, text.c_str());

        Flaeche flaeche(512);
        flaeche.figur = figur;
        const std::vector<Block> bloecke = leereBloecke(text, 512);
        // The area's quarter, a corner of each other quarter, and a smaller
        // corner of each of their other corners.
        QVERIFY2(bloecke.size() == 1 + 3 + 9, text.c_str());
        for (const Block &block : bloecke)
            QVERIFY2(block.seite > 0 && leer(flaeche, block), text.c_str());

        // Plain words: no code of the rule, no digit, no bracket.
        static const QRegularExpression wort(u"^[A-Za-zäöüß ,.]*$"_s);
        QVERIFY2(wort.match(QString::fromStdString(text)).hasMatch(), text.c_str());
        for (std::string_view code : Symmetrietexte)
            QVERIFY2(text.find(" " + std::string(code) + " ") == std::string::npos, text.c_str());
    }
    QCOMPARE(textDerFigur.size(), std::size_t(456));
    QCOMPARE(figurDesTexts.size(), std::size_t(456));
}

void TestEngine::descriptionTellsWhatIsEmpty_data()
{
    QTest::addColumn<Vorschrift>("vorschrift");
    QTest::addColumn<std::string>("text");
    const std::string dreieck = "Das Viertel rechts oben bleibt leer."
                                " Im Viertel links oben bleibt die Ecke rechts oben leer, in seiner Ecke links oben"
                                " deren Ecke rechts oben, in der links unten deren Ecke rechts oben und in der rechts"
                                " unten deren Ecke rechts oben."
                                " Im Viertel links unten bleibt die Ecke rechts oben leer, in seiner Ecke links oben"
                                " deren Ecke rechts oben, in der links unten deren Ecke rechts oben und in der rechts"
                                " unten deren Ecke rechts oben."
                                " Im Viertel rechts unten bleibt die Ecke rechts oben leer, in seiner Ecke links oben"
                                " deren Ecke rechts oben, in der links unten deren Ecke rechts oben und in der rechts"
                                " unten deren Ecke rechts oben.";
    QTest::newRow("I/I/I") << Vorschrift{0, 0, 0, 0} << dreieck;
    QTest::newRow("D+/D+/D+, the same figure") << Vorschrift{6, 6, 6, 0} << dreieck;
    // R90 in the upper left quarter: the figure turned a quarter to the left
    // has its empty corner upper left, and in its lower left corner lies the
    // figure's own upper left quarter turned once more, empty lower left.
    QTest::newRow("I/R90/I")
        << Vorschrift{0, 1, 0, 0}
        << std::string("Das Viertel rechts oben bleibt leer."
                       " Im Viertel links oben bleibt die Ecke links oben leer, in seiner Ecke rechts oben"
                       " deren Ecke links oben, in der links unten deren Ecke links unten und in der rechts"
                       " unten deren Ecke links oben."
                       " Im Viertel links unten bleibt die Ecke rechts oben leer, in seiner Ecke links oben"
                       " deren Ecke links oben, in der links unten deren Ecke rechts oben und in der rechts"
                       " unten deren Ecke rechts oben."
                       " Im Viertel rechts unten bleibt die Ecke rechts oben leer, in seiner Ecke links oben"
                       " deren Ecke links oben, in der links unten deren Ecke rechts oben und in der rechts"
                       " unten deren Ecke rechts oben.");
}

void TestEngine::descriptionTellsWhatIsEmpty()
{
    QFETCH(Vorschrift, vorschrift);
    QFETCH(std::string, text);
    QCOMPARE(Figurbeschreibung(vorschrift), text);
}

void TestEngine::blackLeftIsToldQuarterByQuarter()
{
    QCOMPARE(SchwarzBleibt({0, 0, 0, 0}), std::string("Kein Pixel bleibt schwarz."));
    QCOMPARE(SchwarzBleibt({1, 0, 2816, 0}),
             std::string("Schwarz bleibt im Viertel links oben kein Pixel, im Viertel links unten 1 Pixel"
                         " und im Viertel rechts unten 2816 Pixel."));
}

QTEST_APPLESS_MAIN(TestEngine)
#include "test_engine.moc"
