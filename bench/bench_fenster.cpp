// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The real main window drawing a figure on the offscreen platform: how long OK
// takes from the click to the handler's return, and the longest time the
// window goes without handling its events meanwhile. Beside it the same
// drawing with Qt asked at every level step, as a literal port would.
#include "components/Designschrift.h"
#include "main_window/Unit1.h"

#include <QApplication>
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

// The window's four operations, but with Qt asked at every level step and a
// repaint requested for every pixel.
class WoertlicheFlaeche final : public engine::Zeichenziel
{
public:
    explicit WoertlicheFlaeche(TForm1 &fenster) : m_fenster(fenster) {}

    void StatustextZeigen(int n) override { m_fenster.StatustextZeigen(n); }
    void AbdeckungVerbergen() override
    {
        if (!m_fenster.SRGradient1->isHidden()) {
            m_fenster.SRGradient1->hide();
            m_fenster.PaintBox1->Leeren();
        }
    }
    void PixelSetzen(int spalte, int zeile, engine::Farbe farbe) override
    {
        m_fenster.PaintBox1->PixelSetzen(spalte, zeile, farbe);
        m_fenster.PaintBox1->Auffrischen();
    }
    void EreignisseVerarbeiten() override { QCoreApplication::processEvents(); }

private:
    TForm1 &m_fenster;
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
    Designschrift::ErsatzschriftenEinrichten();

    TForm1 fenster;
    fenster.show();
    QCoreApplication::processEvents();
    fenster.SRColorButton1->click();

    const std::vector<engine::Vorschrift> regeln{{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 5, 7, 0}, {3, 3, 3, 0},
                                                 {4, 6, 1, 0}, {5, 2, 4, 0}, {6, 7, 5, 0}, {7, 1, 6, 0}};
    std::vector<double> dauer, luecke, dauerWoertlich, lueckeWoertlich;
    std::printf("%-15s %12s %12s %16s %16s\n", "rule", "OK [ms]", "gap [ms]", "literal [ms]", "literal gap [ms]");
    for (const auto &regel : regeln) {
        fenster.Button1->click();
        fenster.ComboBox1->setCurrentIndex(regel[0]);
        fenster.ComboBox3->setCurrentIndex(regel[1]);
        fenster.ComboBox2->setCurrentIndex(regel[2]);
        fenster.Pruefen();
        const Messung ok = messen([&] { fenster.BitBtn1->click(); });
        fenster.BitBtn1->click(); // back to the choice of mode, the area covered again

        WoertlicheFlaeche woertlich(fenster);
        const Messung literal = messen([&] {
            engine::Zeichnen(regel, fenster.Stufenzahl, engine::Schwarz, fenster.Maskentabelle, woertlich);
        });
        fenster.SRGradient1->show();

        dauer.push_back(ok.dauerMs);
        luecke.push_back(ok.groessteLueckeMs);
        dauerWoertlich.push_back(literal.dauerMs);
        lueckeWoertlich.push_back(literal.groessteLueckeMs);
        std::printf("%-15s %12.1f %12.1f %16.1f %16.1f\n", engine::Schreibweise(regel).c_str(), ok.dauerMs,
                    ok.groessteLueckeMs, literal.dauerMs, literal.groessteLueckeMs);
    }
    std::printf("%-15s %12.1f %12.1f %16.1f %16.1f\n", "median", median(dauer), median(luecke),
                median(dauerWoertlich), median(lueckeWoertlich));
    std::printf("literal / throttled: %.0fx\n", median(dauerWoertlich) / median(dauer));
    return 0;
}
