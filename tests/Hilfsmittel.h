// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests share: answering message boxes and reading pixels.

#include "ui/main_window/Programm.h"
#include "ui/main_window/Unit1.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <array>
#include <deque>
#include <functional>
#include <optional>

// The window tests' base: the windows rely on the program's start-up steps,
// taken here once the application is made.
class Fenstertest : public QObject
{
public:
    Fenstertest() { OberflaecheEinrichten(); }
};

// The window's private state that tests set and read.
struct TestZugang
{
    static std::mt19937 &zufall(TForm1 &f) { return f.m_zufall; }
    static int zeichnungstiefe(const TForm1 &f) { return f.m_laufendeZeichnungen; }
};

// Calls handle once for each modal window or popup (a menu, a list's popup)
// that is shown, while it is open, so a test can look at it and close it.
// It waits for the window's Show event, not on the clock.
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
        if (ereignis->type() != QEvent::Show || !offen || !offen->isWindow()
            || (!offen->isModal() && offen->windowType() != Qt::Popup))
            return false;
        ++anzahl;
        // Once its own event loop runs: a handler that opens the next modal
        // window blocks there, and Show events go on arriving meanwhile.
        QTimer::singleShot(0, offen, [selbst = QPointer(this), offen = QPointer(offen)] {
            // Keys go to the active window: the platform's activation of the
            // new window may still be queued.
            QWindowSystemInterface::flushWindowSystemEvents();
            if (selbst && offen && offen->isVisible())
                selbst->m_handle(offen);
        });
        return false;
    }

private:
    std::function<void(QWidget *)> m_handle;
};

// Answers the message boxes that come up, one answer each, in order, and
// notes what each asked and whether a drawing was running meanwhile.
class Antworten : public QObject
{
public:
    explicit Antworten(std::initializer_list<QMessageBox::StandardButton> antworten, TForm1 *fenster = nullptr)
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
        if (!box || m_offen.empty())
            return;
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
    TForm1 *m_fenster;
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
inline QImage sichtbareFlaeche(TForm1 &fenster)
{
    // In logical pixels, also on a scaled screen.
    const QImage bild = fenster.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return bild.scaled(fenster.PaintBox1->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The text of the status box's second paragraph.
inline QString statuszeile(const TForm1 &fenster)
{
    return fenster.RichEdit1->document()->findBlockByNumber(1).text();
}

// The seven states of the interaction sequence.
enum class Stand { Start, Wahl, EigeneEingabe, EigeneGezeichnet, Rateeingabe, RateGezeichnet, RegelGezeigt };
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

// The quadrant labels with nothing chosen, in the order of the rule's entries.
inline const std::array<QString, 3> NeutraleBeschriftungen{QStringLiteral("(0;0)"), QStringLiteral("(0;1)"),
                                                          QStringLiteral("(1;0)")};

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
inline QImage sollbild(const TForm1 &f, const engine::Vorschrift &schwarz,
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
inline void eintragen(TForm1 &f, const engine::Vorschrift &vorschrift)
{
    waehle(f.ComboBox1, vorschrift[0]);
    waehle(f.ComboBox3, vorschrift[1]);
    waehle(f.ComboBox2, vorschrift[2]);
}

// Drives a fresh window into one of the seven states through its controls.
inline void geheZu(TForm1 &f, const QString &zustand, const engine::Vorschrift &eigene,
                   const engine::Vorschrift &computer, const engine::Vorschrift &vermutung)
{
    using namespace Qt::Literals::StringLiterals;
    if (zustand == u"Start screen"_s)
        return;
    QTest::mouseClick(f.SRColorButton1, Qt::LeftButton);
    if (zustand == u"Option choice"_s)
        return;
    if (zustand.startsWith(u"Own"_s)) {
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        if (zustand == u"Own rule entry"_s)
            return;
        eintragen(f, eigene);
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        return;
    }
    TestZugang::zufall(f).seed(saatFuer(computer));
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    if (zustand == u"Guess entry"_s)
        return;
    eintragen(f, vermutung);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    if (zustand == u"Guess drawn"_s)
        return;
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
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

// What the platform does when the window manager asks a window to close
// (its close box, Alt+F4, the system menu): refused while a modal window
// blocks it, as on the desktop.
inline void fenstermanagerSchliesst(QWidget *fenster)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(fenster->windowHandle());
}
