// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The real main window drawing a figure on the offscreen platform: how long OK
// takes from the click to the handler's return, and the longest time the
// window goes without handling its events meanwhile. Beside it the same
// drawing with Qt asked at every level step, as a literal port would.
#include "Hilfsmittel.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Messung
{
    double dauerMs = 0;
    double groessteLueckeMs = 0;
};

// Runs zeichnen while a timer firing every 2 ms notes when events are handled.
template<typename F>
Messung messen(F zeichnen)
{
    QElapsedTimer uhr;
    std::vector<qint64> takte;
    QTimer takt;
    takt.setTimerType(Qt::PreciseTimer);
    QObject::connect(&takt, &QTimer::timeout, [&] { takte.push_back(uhr.nsecsElapsed()); });
    takt.start(2);
    uhr.start();
    takte.push_back(0);
    zeichnen();
    const qint64 ende = uhr.nsecsElapsed();
    takte.push_back(ende);
    takt.stop();

    Messung m{double(ende) / 1e6, 0};
    for (std::size_t i = 1; i < takte.size(); ++i)
        m.groessteLueckeMs = std::max(m.groessteLueckeMs, double(takte[i] - takte[i - 1]) / 1e6);
    return m;
}

// The window's drawing operations, but with Qt asked at every level step and
// a repaint requested for every pixel. The status line is left alone: it
// changes once a drawing.
class WoertlicheFlaeche final : public engine::Zeichenziel
{
public:
    explicit WoertlicheFlaeche(const TForm1 &fenster)
        : m_abdeckung(kind<TSRGradient>(&fenster, "SRGradient1")), m_flaeche(kind<Zeichenflaeche>(&fenster, "PaintBox1"))
    {
    }

    void StatustextZeigen(int) override {}
    void AbdeckungVerbergen() override
    {
        if (!m_abdeckung->isHidden()) {
            m_abdeckung->hide();
            m_flaeche->Leeren();
        }
    }
    void PixelSetzen(int spalte, int zeile, engine::Farbe farbe) override
    {
        m_flaeche->PixelSetzen(spalte, zeile, farbe);
        m_flaeche->Auffrischen();
    }
    void EreignisseVerarbeiten() override { QCoreApplication::processEvents(); }

private:
    TSRGradient *m_abdeckung;
    Zeichenflaeche *m_flaeche;
};

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    OberflaecheEinrichten();

    TForm1 fenster;
    fenster.show();
    QCoreApplication::processEvents();
    kind<QAbstractButton>(&fenster, "SRColorButton1")->click();
    auto *selbst = kind<QPushButton>(&fenster, "Button1");
    auto *ok = kind<QPushButton>(&fenster, "BitBtn1");
    // Entries 0, 1 and 2 of a rule, the quadrants (0;0), (0;1) and (1;0).
    const std::array listen{kind<QComboBox>(&fenster, "ComboBox1"), kind<QComboBox>(&fenster, "ComboBox3"),
                            kind<QComboBox>(&fenster, "ComboBox2")};
    engine::Maskentabelle masken{};
    engine::Maske(masken);

    const std::vector<engine::Vorschrift> regeln{{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 5, 7, 0}, {3, 3, 3, 0},
                                                 {4, 6, 1, 0}, {5, 2, 4, 0}, {6, 7, 5, 0}, {7, 1, 6, 0}};
    std::vector<double> dauer, luecke, dauerWoertlich, lueckeWoertlich;
    std::printf("%-15s %12s %12s %16s %16s\n", "rule", "OK [ms]", "gap [ms]", "literal [ms]", "literal gap [ms]");
    for (const auto &regel : regeln) {
        selbst->click();
        for (std::size_t eintrag = 0; eintrag < 3; ++eintrag)
            waehle(listen[eintrag], regel[eintrag]);
        const Messung gedrueckt = messen([&] { ok->click(); });
        ok->click(); // back to the choice of mode, the area covered again

        WoertlicheFlaeche woertlich(fenster);
        // The 512-pixel grid of the 800 x 600 screen.
        const Messung literal = messen([&] { engine::Zeichnen(regel, 9, engine::Schwarz, masken, woertlich); });
        kind<QWidget>(&fenster, "SRGradient1")->show();

        dauer.push_back(gedrueckt.dauerMs);
        luecke.push_back(gedrueckt.groessteLueckeMs);
        dauerWoertlich.push_back(literal.dauerMs);
        lueckeWoertlich.push_back(literal.groessteLueckeMs);
        std::printf("%-15s %12.1f %12.1f %16.1f %16.1f\n", engine::Schreibweise(regel).c_str(), gedrueckt.dauerMs,
                    gedrueckt.groessteLueckeMs, literal.dauerMs, literal.groessteLueckeMs);
    }
    std::printf("%-15s %12.1f %12.1f %16.1f %16.1f\n", "median", median(dauer), median(luecke),
                median(dauerWoertlich), median(lueckeWoertlich));
    std::printf("literal / throttled: %.0fx\n", median(dauerWoertlich) / median(dauer));
    return 0;
}
