// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests share: the main window's controls found by their
// names, the states of the interaction sequence, answering message boxes and
// reading pixels. Built once as a library that the test programs link.

#include "components/BFSMonitor.h"
#include "components/SRColBtn.h"
#include "components/SRGrad.h"
#include "components/bfsLabelGrad.h"
#include "main_window/Programm.h"
#include "main_window/Unit1.h"
#include "main_window/Zeichenflaeche.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class TForm2;

namespace QTest {
// A rule in a failing comparison, as the user writes it: I/R90/I.
template<>
inline char *toString(const engine::Vorschrift &vorschrift)
{
    return qstrdup(engine::Schreibweise(vorschrift).c_str());
}
} // namespace QTest

// A child of a window found by its name; there must be one.
template<typename T>
T *kind(const QWidget *fenster, const char *name)
{
    T *gefunden = fenster->findChild<T *>(QLatin1StringView(name));
    if (!gefunden)
        qFatal("%s has no %s", qPrintable(fenster->objectName()), name);
    return gefunden;
}

// The window tests' base: the windows rely on the program's start-up steps,
// taken here once the application is made.
class Fenstertest : public QObject
{
public:
    Fenstertest() { OberflaecheEinrichten(); }
};

// The texts the user reads in the status line, as they must read, index 0 to 8.
extern const std::array<QString, 9> Statustexte;

// The items of the three lists, in the order of the symmetry codes.
extern const std::array<QString, 8> Symmetrien;

// The left edges of the eight figures in the overview's picture, in the order of the codes.
inline constexpr std::array<int, 8> UebersichtLinks{0, 124, 250, 374, 502, 626, 752, 876};

// The seed of a test's window unless the test gives one.
inline constexpr std::uint32_t Standardsaat = 1;

// The main window as the tests drive it: its controls and menus found by
// their names, as a user's tools find them. The computer's rules come from the
// seed given, through the window's setting for it.
class Testfenster : public TForm1
{
public:
    explicit Testfenster(std::uint32_t saat = Standardsaat);

    // Takes input: neither disabled nor blocked by a modal window. Every
    // modal window of the program is modal for this one or for all.
    bool bedienbar() const;

    Zeichenflaeche *const PaintBox1;
    TSRGradient *const SRGradient1;
    TBFSLabelGradient *const BFSLabelGradient1;
    TBFSLabelGradient *const BFSLabelGradient2;
    TBFSLabelGradient *const BFSLabelGradient3;
    TSRColorButton *const SRColorButton1;
    QFrame *const Panel1;
    QPushButton *const Button1;
    QPushButton *const Button2;
    QFrame *const Panel3;
    QLabel *const Label1;
    QComboBox *const ComboBox3;
    QFrame *const Panel4;
    QFrame *const Panel5;
    QLabel *const Label2;
    QComboBox *const ComboBox1;
    QFrame *const Panel6;
    QLabel *const Label4;
    QComboBox *const ComboBox2;
    QPushButton *const BitBtn1;
    QFrame *const Panel2;
    QTextEdit *const RichEdit1;
    QMenuBar *const MainMenu1;
    QMenu *const Datei1;
    QMenu *const Hilfe2;
    QAction *const Beenden1;
    QAction *const bersichtberdieTransformationen1;
    QAction *const Info1;
};

// The overview window, once the window has made it for its first opening.
TForm2 *uebersicht(const TForm1 &fenster);
// It is open: it has been made and is shown.
bool uebersichtOffen(const TForm1 &fenster);

// The three quadrants in the order of the rule's entries: (0;0), (0;1), (1;0),
// with their lists, their labels and the labels' texts while nothing is chosen.
struct Testquadrant
{
    QComboBox *const Testfenster::*liste;
    QLabel *const Testfenster::*beschriftung;
    QString neutral;
};
extern const std::array<Testquadrant, 3> Quadranten;

// Calls handle once for each modal window or popup (a menu, a list's popup)
// that is shown, while it is open, so a test can look at it and close it.
// It waits for the window's own events, not on the clock: a popup's Show, a
// dialog's activation by the platform, after which keys and shortcuts reach
// it. (QTest::qWaitForWindowActive would take a dialog for active as soon as
// the window it stands over is.)
class BeiModal : public QObject
{
public:
    explicit BeiModal(std::function<void(QWidget *)> handle);
    int anzahl = 0;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void behandeln(QWidget *offen);

    std::function<void(QWidget *)> m_handle;
    // Shown, and not yet activated.
    QSet<QObject *> m_inaktiv;
};

// Answers the message boxes that come up, one answer each, in order, and
// notes what each asked and whether a drawing was running meanwhile. A box
// beyond the answers given ends the test at once, naming the box: left open,
// it would hold the test until a timeout that names nothing.
class Antworten : public QObject
{
public:
    explicit Antworten(std::initializer_list<QMessageBox::StandardButton> antworten, Testfenster *fenster = nullptr);

    struct Frage
    {
        QString titel;
        QString text;
        QStringList knoepfe;
        bool waehrendZeichnung = false;
        QMessageBox::StandardButton vorgabe = QMessageBox::NoButton;
        bool ohneSymbol = false;
    };

    const std::vector<Frage> &fragen() const { return m_fragen; }
    bool alleBeantwortet() const { return m_offen.empty(); }
    // Runs when a box has been answered, still inside its caller.
    std::function<void()> danach;

private:
    void beantworten(QWidget *offen);

    std::deque<QMessageBox::StandardButton> m_offen;
    Testfenster *m_fenster;
    std::vector<Frage> m_fragen;
    BeiModal m_modal;
};

// A right-click on a widget, as the mouse sends it: its context menu, if any.
void rechtsklick(QWidget *ziel, QPoint stelle = {5, 5});

long anzahl(const QImage &bild, QRgb gesucht);

// The drawing area as it is on the screen.
QImage sichtbareFlaeche(const Testfenster &fenster);

// The text of the status box's second paragraph.
QString statuszeile(const Testfenster &fenster);

// The seven states of the interaction sequence.
enum class Stand { Start, Wahl, EigeneEingabe, EigeneGezeichnet, Rateeingabe, RateGezeichnet, RegelGezeigt };
Q_DECLARE_METATYPE(Stand)
enum class Flaeche { Abgedeckt, EigeneFigur, ComputerFigur, VermutungUeberComputer };

// What a state shows, as it is first reached. In the two entry states OK
// comes on, and status 4 in, once all three lists are chosen.
struct Zustand
{
    const char *name;
    Flaeche flaeche = Flaeche::Abgedeckt;
    bool startGezeigt = false;
    bool modusknoepfeGezeigt = false;
    bool modusknoepfeAn = false;
    bool quadrateGezeigt = false;
    bool listenAn = false;
    bool okGezeigt = false;
    bool okAn = false;
    // The quadrant labels show the computer's rule, not the lists' choices.
    bool computerregelGezeigt = false;
    int status = 0;
    // Where OK leads from here, the rule complete; none where it is hidden.
    std::optional<Stand> nachOk = std::nullopt;
};

// Indexed by Stand.
extern const std::array<Zustand, 7> Zustaende;

// The pixels the engine sets for a rule, as an image of the drawing area:
// white where it sets none.
QImage figur(const engine::Vorschrift &vorschrift, std::uint8_t stufenzahl);

// The drawing area as it must look: the figure of schwarz in black, that of
// gelb in yellow over it, the window's background elsewhere.
QImage sollbild(const Testfenster &f, const engine::Vorschrift &schwarz,
                const std::optional<engine::Vorschrift> &gelb = std::nullopt);

// Where an image differs from what it must be, or nothing.
QString bildabweichung(const QImage &ist, const QImage &soll);

// The rule of the window's computer game number spiel (0 the first) under a
// seed: the window draws each rule as three uniform numbers 0 to 7 from a
// Mersenne twister seeded once.
engine::Vorschrift computerregel(std::uint32_t saat, int spiel = 0);
// A seed under which that game's rule is the one given.
std::uint32_t saatFuer(const engine::Vorschrift &vorschrift, int spiel = 0);

// A choice in a list as the user makes it: the list's own signal follows.
void waehle(QComboBox *liste, int index);

// The three lists set to a rule, entries 0, 1, 2 in (0;0), (0;1), (1;0).
void eintragen(Testfenster &f, const engine::Vorschrift &vorschrift);

// Drives a fresh window into one of the seven states through its controls;
// the computer's rule is the one of the window's seed.
void geheZu(Testfenster &f, Stand zustand, const engine::Vorschrift &eigene, const engine::Vorschrift &vermutung);

// Where the window differs from the row of the state it is in, or nothing.
// What a row leaves open is read off the window as the user sees it: OK in
// the two entry states (on once all three lists are chosen, and status 4
// with it), the labels (each list's own choice, or its neutral text), and the
// rule drawn, which the lists show once they are off. The computer's rule is
// the one the test expects it to have drawn, from the window's seed.
QString zustandsabweichung(Testfenster &f, Stand stand, const engine::Vorschrift &computer);

// Waits for a window's Hide event, or its end; false if it is still shown
// after two seconds.
bool verborgenAbwarten(QWidget *fenster);

// Shows a window and makes it the active one, as a person sees it.
[[nodiscard]] bool zeigenUndAktivieren(QWidget *fenster);

// A click as the window system delivers it, which a modal window blocks and
// an open menu takes as a person's click.
void fenstersystemKlick(QWidget *ziel, QPoint stelle = {5, 5});

// The window manager asks a window to close (its close box, Alt+F4, the
// system menu). The platform refuses that while a modal window blocks the
// window, so it does nothing then; otherwise the request takes the platform's
// way, as QWindow::close() sends it. test_schliessen brings the close box
// through the platform's own entry point, refusal included.
void fenstermanagerSchliesst(QWidget *fenster);
