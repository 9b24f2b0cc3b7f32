// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the windows appear on an X screen with a window manager (run it
// on one: DISPLAY set, a window manager managing the screen):
// - a message box, placed as the program places them, from show() to its
//   first expose, when the window manager has mapped it, beside one that
//   Qt and the window manager place alone, and the run's first one apart;
// - start-up, from launching the process to the main window's first expose,
//   the program's against a bare QMainWindow with a menu bar of the same
//   size, launched in pairs.
#include "components/Fensterlage.h"
#include "main_window/Programm.h"
#include "main_window/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Calls gezeigt once the window's native window is first exposed.
class Sichtbar : public QObject
{
public:
    Sichtbar(QWindow *fenster, std::function<void()> gezeigt) : m_gezeigt(std::move(gezeigt))
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Expose && static_cast<QWindow *>(objekt)->isExposed() && m_gezeigt) {
            auto gezeigt = std::move(m_gezeigt);
            m_gezeigt = nullptr;
            gezeigt();
        }
        return false;
    }

private:
    std::function<void()> m_gezeigt;
};

void ausgeben(const char *was, std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    std::printf("%-46s median %7.1f ms   max %7.1f ms   (%zu runs)\n", was, werte[werte.size() / 2], werte.back(),
                werte.size());
}

// A child process: shows its window, says so on stdout at the first expose, ends.
int Kind(bool programm, const QSize &groesse)
{
    std::unique_ptr<QWidget> fenster;
    if (programm) {
        // As the program starts.
        ProgrammEinrichten();
        fenster = std::make_unique<TForm1>();
    } else {
        auto nackt = std::make_unique<QMainWindow>();
        nackt->menuBar()->addMenu(u"&Datei"_s);
        nackt->resize(groesse);
        fenster = std::move(nackt);
    }
    fenster->show();
    Sichtbar sichtbar(fenster->windowHandle(), [] {
        std::puts("gezeigt");
        std::fflush(stdout);
        // exit, not quit: quit would close the main window, which asks first.
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

double Start(const QString &modus, const QSize &groesse)
{
    QProcess kind;
    QElapsedTimer uhr;
    uhr.start();
    kind.start(QCoreApplication::applicationFilePath(),
               {modus, QString::number(groesse.width()), QString::number(groesse.height())});
    kind.waitForReadyRead(10000);
    const double ms = double(uhr.nsecsElapsed()) / 1e6;
    kind.waitForFinished(10000);
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != u"xcb") {
        std::fprintf(stderr, "run it on an X screen with a window manager\n");
        return 2;
    }
    if (argc > 3)
        return Kind(qstrcmp(argv[1], "programm") == 0, QSize(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt()));

    OberflaecheEinrichten();
    TForm1 hauptfenster;
    hauptfenster.show();
    QEventLoop warten;
    Sichtbar gezeigt(hauptfenster.windowHandle(), [&] { warten.quit(); });
    warten.exec();

    // Placed as the program places them, and beside each one a box Qt and
    // the window manager place alone: what the window manager itself takes.
    const auto zeigen = [&hauptfenster](bool platziert) {
        QMessageBox box(QMessageBox::NoIcon, u"Ende ?"_s, u"Wollen Sie das Programm wirklich beenden ?"_s,
                        QMessageBox::Yes | QMessageBox::No, &hauptfenster);
        if (platziert)
            BeimZeigenZentrieren(&box, Zentrierung::JedesMal, &hauptfenster);
        QEventLoop schleife;
        QElapsedTimer uhr;
        double ms = -1;
        uhr.start();
        box.show();
        Sichtbar sichtbar(box.windowHandle(), [&] {
            ms = double(uhr.nsecsElapsed()) / 1e6;
            schleife.quit();
        });
        QTimer::singleShot(5000, &schleife, &QEventLoop::quit);
        schleife.exec();
        // Not shown within the 5 s: counted as long as it was waited for.
        return ms < 0 ? double(uhr.nsecsElapsed()) / 1e6 : ms;
    };
    // The run's first dialog apart: some window managers take longer for the
    // first one, whoever places it (metacity).
    std::printf("%-46s %7.1f ms\n", "message box, the run's first", zeigen(true));
    std::vector<double> kasten, eigenerKasten;
    for (int i = 0; i < 30; ++i) {
        const bool platziert = i % 2 == 0;
        (platziert ? kasten : eigenerKasten).push_back(zeigen(platziert));
    }
    ausgeben("message box, show() to mapped", kasten);
    ausgeben("message box placed by Qt alone", eigenerKasten);

    // In pairs, each launched first in every other pair: the machine's pace
    // drifts, and a pair's two launches see the same.
    std::vector<double> programm, nackt, verhaeltnis;
    for (int i = 0; i < 61; ++i) {
        const bool programmZuerst = i % 2 == 0;
        const double erster = Start(programmZuerst ? u"programm"_s : u"nackt"_s, hauptfenster.size());
        const double zweiter = Start(programmZuerst ? u"nackt"_s : u"programm"_s, hauptfenster.size());
        programm.push_back(programmZuerst ? erster : zweiter);
        nackt.push_back(programmZuerst ? zweiter : erster);
        verhaeltnis.push_back(programm.back() / nackt.back());
    }
    ausgeben("start-up, the program's main window", programm);
    ausgeben("start-up, a bare QMainWindow of its size", nackt);
    std::sort(verhaeltnis.begin(), verhaeltnis.end());
    std::printf("start-up ratio (median of the pairs'): %.2f\n", verhaeltnis[verhaeltnis.size() / 2]);
    return 0;
}
