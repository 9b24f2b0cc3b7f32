// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests share: answering message boxes and reading pixels.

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
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <array>
#include <deque>
#include <functional>
#include <optional>

namespace QTest {
// A rule in a failing comparison, as the user writes it: I/R90/I.
template<>
inline char *toString(const engine::Vorschrift &vorschrift)
{
    return qstrdup(engine::Schreibweise(vorschrift).c_str());
}
// The computer's saved rule, entries 0 to 2.
template<>
inline char *toString(const std::array<engine::Symmetriecode, 3> &vorschrift)
{
    return toString(engine::Vorschrift{vorschrift[0], vorschrift[1], vorschrift[2], 0});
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
inline const std::array<QString, 9> Statustexte{
    QStringLiteral("Klicken Sie auf \"OK\" um zum Programm-Anfang zu gelangen."),
    QStringLiteral("Klicken Sie auf \"Programm starten\" um das Programm auszuführen."),
    QStringLiteral("Wählen Sie eine Programm-Option."),
    QStringLiteral("Geben Sie mit Hilfe der Listenelemente rechts eine Bildungsvorschrift ein."),
    QStringLiteral("Bestätigen Sie die gewählte Bildungsvorschrift mit \"OK\"."),
    QStringLiteral("Geben Sie mit Hilfe der Listenelemente rechts die vermutete Bildungsvorschrift ein."),
    QStringLiteral("Bitte warten - der Computer berechnet das Fraktal"),
    QStringLiteral("Bestätigen Sie mit \"OK\" die Anzeige der Bildungsvoroschrift des Computers."),
    QStringLiteral("In den schwarzen Quadraten wird nun die Bildungsvorschrift des gegebenen Fraktals angegeben."),
};

// The items of the three lists, in the order of the symmetry codes.
inline const std::array<QString, 8> Symmetrien{QStringLiteral("I"), QStringLiteral("R90"), QStringLiteral("R180"),
                                              QStringLiteral("R270"), QStringLiteral("H"), QStringLiteral("V"),
                                              QStringLiteral("D+"), QStringLiteral("D-")};

// The left edges of the eight figures in the overview's picture, in the order of the codes.
inline constexpr std::array<int, 8> UebersichtLinks{0, 124, 250, 374, 502, 626, 752, 876};

// The main window as the tests drive it: its controls and menus found by
// their names, as a user's tools find them, and its state read and its
// generator seeded through what the window keeps for a subclass.
class Testfenster : public TForm1
{
public:
    using TForm1::TForm1;

    using TForm1::AufloesungAbgelehnt;
    using TForm1::ComputerModus;
    using TForm1::ComputerVorschrift;
    using TForm1::EingabeBereit;
    using TForm1::Stufenzahl;
    using TForm1::Vorschrift;
    using TForm1::VorschriftGezeigt;
    using TForm1::Maskentabelle;
    using TForm1::Zeichenfarbe;
    using TForm1::StatustextZeigen;
    using TForm1::Zeichnen;

    // The computer's next rule comes from this seed.
    void zufallSaeen(std::mt19937::result_type saat) { m_zufall.seed(saat); }
    // Serves the events every so many level steps of a drawing, not by the clock.
    void dienstrhythmusSetzen(int schritte) { m_dienstrhythmus = schritte; }
    int zeichnungstiefe() const { return m_laufendeZeichnungen; }
    // Takes input: neither disabled nor blocked by a modal window. Every
    // modal window of the program is modal for this one or for all.
    bool bedienbar() const
    {
        const QWindow *modal = QGuiApplication::modalWindow();
        return isEnabled() && (!modal || modal == windowHandle());
    }

private:
    // Below the menu bar only: the overview and the about box are children too.
    template<typename T>
    T *steuerelement(const char *name) const
    {
        return kind<T>(centralWidget(), name);
    }
    template<typename T>
    T *menue(const char *name) const
    {
        return kind<T>(this, name);
    }

public:
    Zeichenflaeche *const PaintBox1 = steuerelement<Zeichenflaeche>("PaintBox1");
    TSRGradient *const SRGradient1 = steuerelement<TSRGradient>("SRGradient1");
    TBFSLabelGradient *const BFSLabelGradient1 = steuerelement<TBFSLabelGradient>("BFSLabelGradient1");
    TBFSLabelGradient *const BFSLabelGradient2 = steuerelement<TBFSLabelGradient>("BFSLabelGradient2");
    TBFSLabelGradient *const BFSLabelGradient3 = steuerelement<TBFSLabelGradient>("BFSLabelGradient3");
    TSRColorButton *const SRColorButton1 = steuerelement<TSRColorButton>("SRColorButton1");
    QFrame *const Panel1 = steuerelement<QFrame>("Panel1");
    QPushButton *const Button1 = steuerelement<QPushButton>("Button1");
    QPushButton *const Button2 = steuerelement<QPushButton>("Button2");
    QFrame *const Panel3 = steuerelement<QFrame>("Panel3");
    QLabel *const Label1 = steuerelement<QLabel>("Label1");
    QComboBox *const ComboBox3 = steuerelement<QComboBox>("ComboBox3");
    QFrame *const Panel4 = steuerelement<QFrame>("Panel4");
    QFrame *const Panel5 = steuerelement<QFrame>("Panel5");
    QLabel *const Label2 = steuerelement<QLabel>("Label2");
    QComboBox *const ComboBox1 = steuerelement<QComboBox>("ComboBox1");
    QFrame *const Panel6 = steuerelement<QFrame>("Panel6");
    QLabel *const Label4 = steuerelement<QLabel>("Label4");
    QComboBox *const ComboBox2 = steuerelement<QComboBox>("ComboBox2");
    QPushButton *const BitBtn1 = steuerelement<QPushButton>("BitBtn1");
    QFrame *const Panel2 = steuerelement<QFrame>("Panel2");
    QTextEdit *const RichEdit1 = steuerelement<QTextEdit>("RichEdit1");
    QMenuBar *const MainMenu1 = menue<QMenuBar>("MainMenu1");
    QMenu *const Datei1 = menue<QMenu>("Datei1");
    QMenu *const Hilfe2 = menue<QMenu>("Hilfe2");
    QAction *const Beenden1 = menue<QAction>("Beenden1");
    QAction *const bersichtberdieTransformationen1 = menue<QAction>("bersichtberdieTransformationen1");
    QAction *const Info1 = menue<QAction>("Info1");
};

// The three quadrants in the order of the rule's entries: (0;0), (0;1), (1;0),
// with their lists, their labels and the labels' texts while nothing is chosen.
struct Testquadrant
{
    QComboBox *const Testfenster::*liste;
    QLabel *const Testfenster::*beschriftung;
    QString neutral;
};
inline const std::array<Testquadrant, 3> Quadranten{{
    {&Testfenster::ComboBox1, &Testfenster::Label2, QStringLiteral("(0;0)")},
    {&Testfenster::ComboBox3, &Testfenster::Label1, QStringLiteral("(0;1)")},
    {&Testfenster::ComboBox2, &Testfenster::Label4, QStringLiteral("(1;0)")},
}};

// Calls handle once for each modal window or popup (a menu, a list's popup)
// that is shown, while it is open, so a test can look at it and close it.
// It waits for the window's own events, not on the clock: a popup's Show, a
// dialog's activation by the platform, after which keys and shortcuts reach
// it. (QTest::qWaitForWindowActive would take a dialog for active as soon as
// the window it stands over is.)
class BeiModal : public QObject
{
public:
    explicit BeiModal(std::function<void(QWidget *)> handle) : m_handle(std::move(handle))
    {
        qApp->installEventFilter(this);
    }
    int anzahl = 0;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        auto *offen = qobject_cast<QWidget *>(objekt);
        if (!offen || !offen->isWindow() || (!offen->isModal() && offen->windowType() != Qt::Popup))
            return false;
        switch (ereignis->type()) {
        case QEvent::Show:
            ++anzahl;
            if (offen->windowType() == Qt::Popup || offen->isActiveWindow())
                behandeln(offen);
            else
                m_inaktiv.insert(offen);
            break;
        case QEvent::WindowActivate:
            if (m_inaktiv.remove(offen))
                behandeln(offen);
            break;
        case QEvent::Hide:
            m_inaktiv.remove(offen);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void behandeln(QWidget *offen)
    {
        // Once its own event loop runs: a handler that opens the next modal
        // window blocks there, and events go on arriving meanwhile.
        QTimer::singleShot(0, offen, [selbst = QPointer(this), offen = QPointer(offen)] {
            if (selbst && offen && offen->isVisible())
                selbst->m_handle(offen);
        });
    }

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
    explicit Antworten(std::initializer_list<QMessageBox::StandardButton> antworten, Testfenster *fenster = nullptr)
        : m_offen(antworten), m_fenster(fenster), m_modal([this](QWidget *offen) { beantworten(offen); })
    {
    }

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
    void beantworten(QWidget *offen)
    {
        auto *box = qobject_cast<QMessageBox *>(offen);
        if (!box)
            return;
        if (m_offen.empty())
            qFatal("an unexpected message box: \"%s\": \"%s\"", qPrintable(box->windowTitle()),
                   qPrintable(box->text()));
        Frage frage{box->windowTitle(), box->text(), {}, m_fenster && m_fenster->ZeichnetGerade(),
                    box->standardButton(box->defaultButton()), box->icon() == QMessageBox::NoIcon};
        for (QAbstractButton *knopf : box->buttons())
            frage.knoepfe << knopf->text();
        m_fragen.push_back(frage);
        const auto antwort = m_offen.front();
        m_offen.pop_front();
        box->button(antwort)->click();
        if (danach)
            danach();
    }

    std::deque<QMessageBox::StandardButton> m_offen;
    Testfenster *m_fenster;
    std::vector<Frage> m_fragen;
    BeiModal m_modal;
};

// A right-click on a widget, as the mouse sends it: its context menu, if any.
inline void rechtsklick(QWidget *ziel, QPoint stelle = {5, 5})
{
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, stelle, ziel->mapToGlobal(stelle));
    QApplication::sendEvent(ziel, &ereignis);
}

inline long anzahl(const QImage &bild, QRgb gesucht)
{
    long n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += (bild.pixel(x, y) & 0xFFFFFF) == (gesucht & 0xFFFFFF);
    return n;
}

// The drawing area as it is on the screen.
inline QImage sichtbareFlaeche(Testfenster &fenster)
{
    // In logical pixels, also on a scaled screen.
    const QImage bild = fenster.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return bild.scaled(fenster.PaintBox1->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The text of the status box's second paragraph.
inline QString statuszeile(const Testfenster &fenster)
{
    return fenster.RichEdit1->document()->findBlockByNumber(1).text();
}

// The seven states of the interaction sequence.
enum class Stand { Start, Wahl, EigeneEingabe, EigeneGezeichnet, Rateeingabe, RateGezeichnet, RegelGezeigt };
Q_DECLARE_METATYPE(Stand)
enum class Flaeche { Abgedeckt, EigeneFigur, ComputerFigur, VermutungUeberComputer };

// What a state shows, as it is first reached. An open flag is left as the
// last game left it; in the two entry states OK comes on, and status 4 in,
// once all three lists are chosen.
struct Zustand
{
    const char *name;
    bool eingabeBereit = false;
    std::optional<bool> computerModus = std::nullopt;
    std::optional<bool> vorschriftGezeigt = std::nullopt;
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
};

// Indexed by Stand.
inline const std::array<Zustand, 7> Zustaende{{
    {.name = "Start screen", .eingabeBereit = true, .computerModus = false, .vorschriftGezeigt = false,
     .startGezeigt = true, .modusknoepfeAn = true, .listenAn = true, .status = 1},
    {.name = "Option choice", .eingabeBereit = true, .modusknoepfeGezeigt = true, .modusknoepfeAn = true,
     .listenAn = true, .status = 2},
    {.name = "Own rule entry", .eingabeBereit = true, .computerModus = false, .modusknoepfeGezeigt = true,
     .quadrateGezeigt = true, .listenAn = true, .okGezeigt = true, .status = 3},
    {.name = "Own fractal drawn", .computerModus = false, .vorschriftGezeigt = false, .flaeche = Flaeche::EigeneFigur,
     .modusknoepfeGezeigt = true, .quadrateGezeigt = true, .okGezeigt = true, .okAn = true, .status = 0},
    {.name = "Guess entry", .eingabeBereit = true, .computerModus = true, .flaeche = Flaeche::ComputerFigur,
     .modusknoepfeGezeigt = true, .quadrateGezeigt = true, .listenAn = true, .okGezeigt = true, .status = 5},
    {.name = "Guess drawn", .computerModus = true, .vorschriftGezeigt = false,
     .flaeche = Flaeche::VermutungUeberComputer, .modusknoepfeGezeigt = true, .quadrateGezeigt = true,
     .okGezeigt = true, .okAn = true, .status = 7},
    {.name = "Computer rule shown", .computerModus = true, .vorschriftGezeigt = true,
     .flaeche = Flaeche::VermutungUeberComputer, .modusknoepfeGezeigt = true, .quadrateGezeigt = true,
     .okGezeigt = true, .okAn = true, .computerregelGezeigt = true, .status = 8},
}};

// The pixels the engine sets for a rule, as an image of the drawing area:
// white where it sets none.
inline QImage figur(const engine::Vorschrift &vorschrift, std::uint8_t stufenzahl)
{
    class Bild final : public engine::Zeichenziel
    {
    public:
        explicit Bild(int seite) : bild(seite, seite, QImage::Format_RGB32) { bild.fill(Qt::white); }
        void StatustextZeigen(int) override {}
        void AbdeckungVerbergen() override {}
        void PixelSetzen(int spalte, int zeile, engine::Farbe) override { bild.setPixel(spalte, zeile, qRgb(0, 0, 0)); }
        void EreignisseVerarbeiten() override {}
        QImage bild;
    };
    engine::Maskentabelle masken{};
    engine::Maske(masken);
    Bild ziel(1 << stufenzahl);
    engine::Zeichnen(vorschrift, stufenzahl, engine::Schwarz, masken, ziel);
    return ziel.bild;
}

// The drawing area as it must look: the figure of schwarz in black, that of
// gelb in yellow over it, the window's background elsewhere.
inline QImage sollbild(const Testfenster &f, const engine::Vorschrift &schwarz,
                       const std::optional<engine::Vorschrift> &gelb = std::nullopt)
{
    QImage bild = figur(schwarz, f.Stufenzahl);
    const QImage oben = gelb ? figur(*gelb, f.Stufenzahl) : QImage();
    const QRgb hintergrund = f.palette().color(QPalette::Window).rgb();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, gelb && oben.pixel(x, y) == qRgb(0, 0, 0) ? qRgb(255, 255, 0)
                                : bild.pixel(x, y) == qRgb(0, 0, 0)       ? qRgb(0, 0, 0)
                                                                          : hintergrund);
    return bild;
}

// Where an image differs from what it must be, or nothing.
inline QString bildabweichung(const QImage &ist, const QImage &soll)
{
    if (ist.size() != soll.size())
        return QStringLiteral("the drawing area is %1 x %2").arg(ist.width()).arg(ist.height());
    for (int y = 0; y < ist.height(); ++y)
        for (int x = 0; x < ist.width(); ++x)
            if ((ist.pixel(x, y) & 0xFFFFFF) != (soll.pixel(x, y) & 0xFFFFFF))
                return QStringLiteral("pixel %1, %2 is wrong").arg(x).arg(y);
    return {};
}

// A seed under which the window's next random rule is the one given: the
// window draws its rule as three uniform numbers 0 to 7 from a Mersenne twister.
inline std::mt19937::result_type saatFuer(const engine::Vorschrift &vorschrift)
{
    for (std::mt19937::result_type saat = 1;; ++saat) {
        std::mt19937 zufall(saat);
        std::uniform_int_distribution<int> wurf(0, 7);
        if (wurf(zufall) == vorschrift[0] && wurf(zufall) == vorschrift[1] && wurf(zufall) == vorschrift[2])
            return saat;
    }
}

// A choice in a list as the user makes it: the list's own signal follows.
inline void waehle(QComboBox *liste, int index)
{
    liste->setCurrentIndex(index);
    emit liste->activated(index);
}

// The three lists set to a rule, entries 0, 1, 2 in (0;0), (0;1), (1;0).
inline void eintragen(Testfenster &f, const engine::Vorschrift &vorschrift)
{
    for (std::size_t eintrag = 0; eintrag < 3; ++eintrag)
        waehle(f.*Quadranten[eintrag].liste, vorschrift[eintrag]);
}

// Drives a fresh window into one of the seven states through its controls.
inline void geheZu(Testfenster &f, Stand zustand, const engine::Vorschrift &eigene, const engine::Vorschrift &computer,
                   const engine::Vorschrift &vermutung)
{
    if (zustand == Stand::Start)
        return;
    QTest::mouseClick(f.SRColorButton1, Qt::LeftButton);
    if (zustand == Stand::Wahl)
        return;
    if (zustand == Stand::EigeneEingabe || zustand == Stand::EigeneGezeichnet) {
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        if (zustand == Stand::EigeneEingabe)
            return;
        eintragen(f, eigene);
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        return;
    }
    f.zufallSaeen(saatFuer(computer));
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    if (zustand == Stand::Rateeingabe)
        return;
    eintragen(f, vermutung);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    if (zustand == Stand::RateGezeichnet)
        return;
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
}

// Where the window differs from the row of the state it is in, or nothing.
// What a row leaves open is read off the window as the user sees it: the
// flags the last game left, OK in the two entry states (on once all three
// lists are chosen, and status 4 with it), the labels (each list's own
// choice, or its neutral text), and the rule drawn, which the lists show once
// they are off. The computer's rule is the one the test expects it to have
// drawn: the window's own state would hide a rule taken from the wrong list.
inline QString zustandsabweichung(Testfenster &f, Stand stand, const engine::Vorschrift &computer)
{
    using namespace Qt::Literals::StringLiterals;
    const Zustand &soll = Zustaende[std::size_t(stand)];
    const auto gezeigt = [&f](const QWidget *w) { return w->isVisibleTo(&f); };
    const auto an = [&f](const QWidget *w) { return w->isEnabledTo(&f); };
    const auto falsch = [&](const char *was) { return u"%1: %2"_s.arg(QLatin1StringView(soll.name), QLatin1StringView(was)); };

    if (f.EingabeBereit != soll.eingabeBereit || (soll.computerModus && f.ComputerModus != *soll.computerModus)
        || (soll.vorschriftGezeigt && f.VorschriftGezeigt != *soll.vorschriftGezeigt))
        return falsch("the flags");
    for (const QWidget *start : std::initializer_list<const QWidget *>{f.SRColorButton1, f.BFSLabelGradient1,
                                                                       f.BFSLabelGradient2, f.BFSLabelGradient3})
        if (gezeigt(start) != soll.startGezeigt)
            return falsch("the start button and the titles");
    for (const QWidget *modus : std::initializer_list<const QWidget *>{f.Button1, f.Button2})
        if (gezeigt(modus) != soll.modusknoepfeGezeigt || an(modus) != soll.modusknoepfeAn)
            return falsch("the mode buttons");
    for (const QWidget *quadrat : std::initializer_list<const QWidget *>{f.Panel3, f.Panel4, f.Panel5, f.Panel6})
        if (gezeigt(quadrat) != soll.quadrateGezeigt)
            return falsch("the squares");

    bool vollstaendig = true;
    for (const Testquadrant &q : Quadranten) {
        const QComboBox *liste = f.*q.liste;
        const QLabel *beschriftung = f.*q.beschriftung;
        vollstaendig = vollstaendig && liste->currentIndex() >= 0;
        if (an(liste) != soll.listenAn)
            return falsch("the lists");
        const std::size_t eintrag = std::size_t(&q - Quadranten.data());
        const QString erwartet = soll.computerregelGezeigt
                                     ? Symmetrien[computer[eintrag]]
                                 : liste->currentIndex() >= 0 ? liste->currentText()
                                                              : q.neutral;
        if (soll.quadrateGezeigt && beschriftung->text() != erwartet)
            return falsch("a quadrant label") + u" reads "_s + beschriftung->text() + u" instead of "_s + erwartet;
        if (beschriftung->width() < beschriftung->sizeHint().width())
            return falsch("a quadrant label is cut off");
    }
    const bool eingabe = stand == Stand::EigeneEingabe || stand == Stand::Rateeingabe;
    // After a return OK stays enabled, hidden; at the first choice it is off.
    const bool okAn = stand == Stand::Wahl ? an(f.BitBtn1) : eingabe ? vollstaendig : soll.okAn;
    if (gezeigt(f.BitBtn1) != soll.okGezeigt || an(f.BitBtn1) != okAn)
        return falsch("the OK button");

    const QTextDocument *dokument = f.RichEdit1->document();
    const int status = eingabe && vollstaendig ? 4 : soll.status;
    if (dokument->blockCount() != 2 || dokument->firstBlock().text() != u"Status:"_s
        || statuszeile(f) != Statustexte[std::size_t(status)])
        return falsch("the status box") + u" reads "_s + f.RichEdit1->toPlainText();

    if (gezeigt(f.SRGradient1) != (soll.flaeche == Flaeche::Abgedeckt))
        return falsch("the cover of the drawing area");
    if (soll.flaeche == Flaeche::Abgedeckt)
        return {};
    engine::Vorschrift gewaehlt{};
    for (std::size_t eintrag = 0; eintrag < 3; ++eintrag) {
        const int index = (f.*Quadranten[eintrag].liste)->currentIndex();
        if (soll.flaeche != Flaeche::ComputerFigur && index < 0)
            return falsch("the lists show no rule");
        gewaehlt[eintrag] = engine::Symmetriecode(index);
    }
    const QImage sollbildDerFlaeche = soll.flaeche == Flaeche::VermutungUeberComputer ? sollbild(f, computer, gewaehlt)
                                      : soll.flaeche == Flaeche::ComputerFigur        ? sollbild(f, computer)
                                                                                      : sollbild(f, gewaehlt);
    if (const QString abweichung = bildabweichung(sichtbareFlaeche(f), sollbildDerFlaeche); !abweichung.isEmpty())
        return falsch("the drawing area") + u": "_s + abweichung;
    return {};
}

// Waits for a window's Hide event, or its end; false if it is still shown
// after two seconds.
inline bool verborgenAbwarten(QWidget *fenster)
{
    class Waechter : public QObject
    {
    public:
        explicit Waechter(QEventLoop &schleife) : m_schleife(schleife) {}

    protected:
        bool eventFilter(QObject *, QEvent *ereignis) override
        {
            if (ereignis->type() == QEvent::Hide)
                m_schleife.quit();
            return false;
        }

    private:
        QEventLoop &m_schleife;
    };
    const QPointer<QWidget> beobachtet(fenster);
    if (!fenster->isVisible())
        return true;
    QEventLoop schleife;
    Waechter waechter(schleife);
    fenster->installEventFilter(&waechter);
    QObject::connect(fenster, &QObject::destroyed, &schleife, &QEventLoop::quit);
    QTimer::singleShot(2000, &schleife, &QEventLoop::quit);
    schleife.exec();
    if (beobachtet)
        beobachtet->removeEventFilter(&waechter);
    return !beobachtet || !beobachtet->isVisible();
}

// Shows a window and makes it the active one, as a person sees it.
[[nodiscard]] inline bool zeigenUndAktivieren(QWidget *fenster)
{
    fenster->show();
    if (!QTest::qWaitForWindowExposed(fenster))
        return false;
    fenster->activateWindow();
    return QTest::qWaitForWindowActive(fenster);
}

// A click as the window system delivers it, which a modal window blocks and
// an open menu takes as a person's click.
inline void fenstersystemKlick(QWidget *ziel, QPoint stelle = {5, 5})
{
    QTest::mouseClick(ziel->window()->windowHandle(), Qt::LeftButton, {}, ziel->mapTo(ziel->window(), stelle));
}

// The window manager asks a window to close (its close box, Alt+F4, the
// system menu). The platform refuses that while a modal window blocks the
// window, so it does nothing then; otherwise the request takes the platform's
// way, as QWindow::close() sends it. test_schliessen brings the close box
// through the platform's own entry point, refusal included.
inline void fenstermanagerSchliesst(QWidget *fenster)
{
    const QWindow *modal = QGuiApplication::modalWindow();
    if (modal && modal != fenster->windowHandle())
        return;
    fenster->windowHandle()->close();
}
