// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hilfsmittel.h"

#include "secondary/Unit2.h"

#include <QContextMenuEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

#include <bit>
#include <random>

using namespace Qt::Literals::StringLiterals;

// Drives the main window through its real controls and compares what it shows with a table of
// expected states. geheZu clicks the way to a Stand, and zustandsabweichung holds the window
// against that row of Zustaende, with the expected picture built by figur and sollbild. The tables
// are read by plain index, so their order matters: Statustexte by status number, Symmetrien by
// symmetry code, Quadranten by rule entry, Zustaende by Stand. A dialog that runs its own event
// loop holds up the call that opened it, so a BeiModal or Antworten has to exist before the click
// that brings it up.
const std::array<QString, 9> Statustexte{
    u"Klicken Sie auf \"OK\" um zum Programm-Anfang zu gelangen."_s,
    u"Klicken Sie auf \"Programm starten\" um das Programm auszuführen."_s,
    u"Wählen Sie eine Programm-Option."_s,
    u"Geben Sie mit Hilfe der Listenelemente rechts eine Bildungsvorschrift ein."_s,
    u"Bestätigen Sie die gewählte Bildungsvorschrift mit \"OK\"."_s,
    u"Geben Sie mit Hilfe der Listenelemente rechts die vermutete Bildungsvorschrift ein."_s,
    u"Bitte warten - der Computer berechnet das Fraktal"_s,
    u"Bestätigen Sie mit \"OK\" die Anzeige der Bildungsvoroschrift des Computers."_s,
    u"In den schwarzen Quadraten wird nun die Bildungsvorschrift des gegebenen Fraktals angegeben."_s,
};

// zustandsabweichung reads the expected label text from here by code: an entry of 1 in the
// computer's rule must show as "R90".
const std::array<QString, 8> Symmetrien{u"I"_s, u"R90"_s, u"R180"_s, u"R270"_s, u"H"_s, u"V"_s, u"D+"_s, u"D-"_s};

namespace {

// Below the menu bar only: the overview and the about box are children too.
template<typename T>
T *steuerelement(const QMainWindow *fenster, const char *name)
{
    return kind<T>(fenster->centralWidget(), name);
}

// The window reads its seed when it is made, from the setting a user would set.
QWidget *gesaet(std::uint32_t saat)
{
    // Called in the argument of TForm1's constructor, so the variable is set before the base class
    // runs; the null returned becomes that argument. The value stays in the environment until the
    // next Testfenster overwrites it.
    qputenv("QUADRELWERK_SAAT", QByteArray::number(saat));
    return nullptr;
}

} // namespace

// The base is built first, so the children exist when the members look them up; a name not found
// ends the program in kind(). Menus and actions are searched from the window itself, as they do
// not lie under the central widget. The pointers own nothing: the widgets belong to the window's
// object tree.
Testfenster::Testfenster(std::uint32_t saat)
    : TForm1(gesaet(saat)),
      PaintBox1(steuerelement<Zeichenflaeche>(this, "PaintBox1")),
      SRGradient1(steuerelement<TSRGradient>(this, "SRGradient1")),
      BFSLabelGradient1(steuerelement<TBFSLabelGradient>(this, "BFSLabelGradient1")),
      BFSLabelGradient2(steuerelement<TBFSLabelGradient>(this, "BFSLabelGradient2")),
      BFSLabelGradient3(steuerelement<TBFSLabelGradient>(this, "BFSLabelGradient3")),
      SRColorButton1(steuerelement<TSRColorButton>(this, "SRColorButton1")),
      Panel1(steuerelement<QFrame>(this, "Panel1")),
      Button1(steuerelement<QPushButton>(this, "Button1")),
      Button2(steuerelement<QPushButton>(this, "Button2")),
      Panel3(steuerelement<QFrame>(this, "Panel3")),
      Label1(steuerelement<QLabel>(this, "Label1")),
      ComboBox3(steuerelement<QComboBox>(this, "ComboBox3")),
      Panel4(steuerelement<QFrame>(this, "Panel4")),
      Panel5(steuerelement<QFrame>(this, "Panel5")),
      Label2(steuerelement<QLabel>(this, "Label2")),
      ComboBox1(steuerelement<QComboBox>(this, "ComboBox1")),
      Panel6(steuerelement<QFrame>(this, "Panel6")),
      Label4(steuerelement<QLabel>(this, "Label4")),
      ComboBox2(steuerelement<QComboBox>(this, "ComboBox2")),
      BitBtn1(steuerelement<QPushButton>(this, "BitBtn1")),
      Panel2(steuerelement<QFrame>(this, "Panel2")),
      RichEdit1(steuerelement<QTextEdit>(this, "RichEdit1")),
      MainMenu1(kind<QMenuBar>(this, "MainMenu1")),
      Datei1(kind<QMenu>(this, "Datei1")),
      Hilfe2(kind<QMenu>(this, "Hilfe2")),
      Beenden1(kind<QAction>(this, "Beenden1")),
      bersichtberdieTransformationen1(kind<QAction>(this, "bersichtberdieTransformationen1")),
      Info1(kind<QAction>(this, "Info1"))
{
}

bool Testfenster::bedienbar() const
{
    // The second half of the test lets the window count as usable when it is itself the modal one.
    const QWindow *modal = QGuiApplication::modalWindow();
    return isEnabled() && (!modal || modal == windowHandle());
}

TForm2 *uebersicht(const TForm1 &fenster)
{
    // Null until the window has been made, which uebersichtOffen takes as not open.
    return fenster.findChild<TForm2 *>(u"TForm2"_s, Qt::FindDirectChildrenOnly);
}

bool uebersichtOffen(const TForm1 &fenster)
{
    const TForm2 *offen = uebersicht(fenster);
    return offen && offen->isVisible();
}

// Pointers to members instead of widgets, so that one table serves every Testfenster through
// f.*q.liste. The numbers in the control names do not follow the entries: entry 1 is ComboBox3
// with Label1, entry 2 is ComboBox2 with Label4.
const std::array<Testquadrant, 3> Quadranten{{
    {&Testfenster::ComboBox1, &Testfenster::Label2, u"(0;0)"_s},
    {&Testfenster::ComboBox3, &Testfenster::Label1, u"(0;1)"_s},
    {&Testfenster::ComboBox2, &Testfenster::Label4, u"(1;0)"_s},
}};

BeiModal::BeiModal(std::function<void(QWidget *)> handle) : m_handle(std::move(handle))
{
    // A filter on the application sees the events of windows that do not exist yet. Qt drops it by
    // itself when this object is destroyed.
    qApp->installEventFilter(this);
}

bool BeiModal::eventFilter(QObject *objekt, QEvent *ereignis)
{
    auto *offen = qobject_cast<QWidget *>(objekt);
    // A popup is not modal in Qt's sense, so its window type is asked for separately.
    if (!offen || !offen->isWindow() || (!offen->isModal() && offen->windowType() != Qt::Popup))
        return false;
    switch (ereignis->type()) {
    case QEvent::Show:
        // Counted at Show, so a window that closes again before it could be handled is in the
        // number too, and one shown twice counts twice.
        ++anzahl;
        if (offen->windowType() == Qt::Popup || offen->isActiveWindow())
            behandeln(offen);
        else
            m_inaktiv.insert(offen);
        break;
    case QEvent::WindowActivate:
        // remove() is true only for a window still waiting for its first activation. A dialog
        // activated again, say after another one above it has closed, is not handled a second
        // time.
        if (m_inaktiv.remove(offen))
            behandeln(offen);
        break;
    case QEvent::Hide:
        // Hidden before it was ever activated: forgotten, so that the set keeps no pointer to a
        // window that may soon be gone.
        m_inaktiv.remove(offen);
        break;
    default:
        break;
    }
    // Events are only watched; each goes on to its receiver.
    return false;
}

void BeiModal::behandeln(QWidget *offen)
{
    // Once its own event loop runs: a handler that opens the next modal
    // window blocks there, and events go on arriving meanwhile.
    QTimer::singleShot(0, offen, [selbst = QPointer(this), offen = QPointer(offen)] {
        // Between the event and this call the window may have closed or either object may have
        // been destroyed, which turns its QPointer null.
        if (selbst && offen && offen->isVisible())
            selbst->m_handle(offen);
    });
}

// m_modal is the last member, so it starts listening once the others are set up and is destroyed
// before them; its callback, which holds this, never meets a half-built object.
Antworten::Antworten(std::initializer_list<QMessageBox::StandardButton> antworten, Testfenster *fenster)
    : m_offen(antworten), m_fenster(fenster), m_modal([this](QWidget *offen) { beantworten(offen); })
{
}

void Antworten::beantworten(QWidget *offen)
{
    // Other modal windows and menus are let pass without using up an answer.
    auto *box = qobject_cast<QMessageBox *>(offen);
    if (!box)
        return;
    if (m_offen.empty())
        qFatal("an unexpected message box: \"%s\": \"%s\"", qPrintable(box->windowTitle()), qPrintable(box->text()));
    // Noted before the click, while the box is still open and a drawing behind it still counts as
    // running. Without a window given, that flag is false.
    Frage frage{box->windowTitle(), box->text(), {}, m_fenster && m_fenster->ZeichnetGerade(),
                box->standardButton(box->defaultButton()), box->icon() == QMessageBox::NoIcon};
    for (QAbstractButton *knopf : box->buttons())
        frage.knoepfe << knopf->text();
    m_fragen.push_back(frage);
    const auto antwort = m_offen.front();
    // Taken off before the click, so alleBeantwortet() is already true in danach after the last
    // box. The answer must name a button the box has.
    m_offen.pop_front();
    box->button(antwort)->click();
    if (danach)
        danach();
}

void rechtsklick(QWidget *ziel, QPoint stelle)
{
    // sendEvent delivers at once and leaves ownership here, so the event can live on the stack. If
    // the widget runs its menu in a loop of its own, the call returns only after the menu has
    // closed.
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, stelle, ziel->mapToGlobal(stelle));
    QApplication::sendEvent(ziel, &ereignis);
}

long anzahl(const QImage &bild, QRgb gesucht)
{
    long n = 0;
    // The mask drops the alpha byte, so 0xFF000000 and 0x00000000 both count as black.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += (bild.pixel(x, y) & 0xFFFFFF) == (gesucht & 0xFFFFFF);
    return n;
}

QImage sichtbareFlaeche(const Testfenster &fenster)
{
    // In logical pixels, also on a scaled screen.
    const QImage bild = fenster.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Fast scaling picks existing pixels and mixes none, so the exact comparison in bildabweichung
    // still holds. At a ratio of 2, a 512 pixel area is grabbed with 1024 pixels a side and comes
    // back to 512.
    return bild.scaled(fenster.PaintBox1->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString statuszeile(const Testfenster &fenster)
{
    // Block 0 is the heading "Status:". If there is no second block, the text is empty.
    return fenster.RichEdit1->document()->findBlockByNumber(1).text();
}

// A row names only what departs from the defaults in Zustand, so one without flaeche expects the
// area covered. The status is an index into Statustexte. Following nachOk, a guess takes OK twice
// to reach the computer's rule, which is why geheZu presses it twice for the last state.
const std::array<Zustand, 7> Zustaende{{
    {.name = "Start screen", .startGezeigt = true, .modusknoepfeAn = true, .listenAn = true, .status = 1},
    {.name = "Option choice", .modusknoepfeGezeigt = true, .modusknoepfeAn = true, .listenAn = true, .status = 2},
    {.name = "Own rule entry", .modusknoepfeGezeigt = true, .quadrateGezeigt = true, .listenAn = true,
     .okGezeigt = true, .status = 3, .nachOk = Stand::EigeneGezeichnet},
    {.name = "Own fractal drawn", .flaeche = Flaeche::EigeneFigur, .modusknoepfeGezeigt = true,
     .quadrateGezeigt = true, .okGezeigt = true, .okAn = true, .status = 0, .nachOk = Stand::Wahl},
    {.name = "Guess entry", .flaeche = Flaeche::ComputerFigur, .modusknoepfeGezeigt = true, .quadrateGezeigt = true,
     .listenAn = true, .okGezeigt = true, .status = 5, .nachOk = Stand::RateGezeichnet},
    {.name = "Guess drawn", .flaeche = Flaeche::VermutungUeberComputer, .modusknoepfeGezeigt = true,
     .quadrateGezeigt = true, .okGezeigt = true, .okAn = true, .status = 7, .nachOk = Stand::RegelGezeigt},
    {.name = "Computer rule shown", .flaeche = Flaeche::VermutungUeberComputer, .modusknoepfeGezeigt = true,
     .quadrateGezeigt = true, .okGezeigt = true, .okAn = true, .computerregelGezeigt = true, .status = 8,
     .nachOk = Stand::Wahl},
}};

QImage figur(const engine::Vorschrift &vorschrift, std::uint8_t stufenzahl)
{
    class Bild final : public engine::Zeichenziel
    {
    public:
        // A new QImage holds undefined pixels, so the white has to be filled in.
        explicit Bild(int seite) : bild(seite, seite, QImage::Format_RGB32) { bild.fill(Qt::white); }
        void StatustextZeigen(int) override {}
        void AbdeckungVerbergen() override {}
        // The engine's colour is ignored: black only marks a pixel as set, and sollbild gives the
        // figures their colours.
        void PixelSetzen(int spalte, int zeile, engine::Farbe) override { bild.setPixel(spalte, zeile, qRgb(0, 0, 0)); }
        void EreignisseVerarbeiten() override {}
        QImage bild;
    };
    engine::Maskentabelle masken{};
    engine::Maske(masken);
    // Each level doubles the side: 8 levels give 256 pixels, 9 give 512.
    Bild ziel(1 << stufenzahl);
    engine::Zeichnen(vorschrift, stufenzahl, engine::Schwarz, masken, ziel);
    return ziel.bild;
}

// The trailing zero bits of the width give the number of levels: 256 is 2^8 and yields 8. This
// holds only while the width is a power of two.
QImage sollbild(const Testfenster &f, const engine::Vorschrift &schwarz, const std::optional<engine::Vorschrift> &gelb)
{
    // The layout's grid: 2^8 or 2^9 pixels a side.
    const auto stufenzahl = std::uint8_t(std::countr_zero(unsigned(f.PaintBox1->width())));
    QImage bild = figur(schwarz, stufenzahl);
    const QImage oben = gelb ? figur(*gelb, stufenzahl) : QImage();
    const QRgb hintergrund = f.palette().color(QPalette::Window).rgb();
    // Yellow is asked for first, so a pixel set in both figures ends up yellow. Without gelb the
    // empty image is not read, because the condition stops at gelb.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, gelb && oben.pixel(x, y) == qRgb(0, 0, 0) ? qRgb(255, 255, 0)
                                : bild.pixel(x, y) == qRgb(0, 0, 0)       ? qRgb(0, 0, 0)
                                                                          : hintergrund);
    return bild;
}

QString bildabweichung(const QImage &ist, const QImage &soll)
{
    // Sizes first, as the loops below read both images at the coordinates of ist.
    if (ist.size() != soll.size())
        return u"the drawing area is %1 x %2"_s.arg(ist.width()).arg(ist.height());
    for (int y = 0; y < ist.height(); ++y)
        for (int x = 0; x < ist.width(); ++x)
            if ((ist.pixel(x, y) & 0xFFFFFF) != (soll.pixel(x, y) & 0xFFFFFF))
                return u"pixel %1, %2 is wrong"_s.arg(x).arg(y);
    // Empty means equal; zustandsabweichung tests for that.
    return {};
}

engine::Vorschrift computerregel(std::uint32_t saat, int spiel)
{
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<int> wurf(0, 7);
    engine::Vorschrift regel{};
    // Each game takes three draws from one running generator, so the earlier games are replayed
    // and overwritten: spiel 1 makes six draws and keeps the last three. How the distribution maps
    // the generator's numbers is left to the standard library, so window and tests must use the
    // same one.
    for (int s = 0; s <= spiel; ++s)
        for (std::size_t eintrag = 0; eintrag < 3; ++eintrag)
            regel[eintrag] = engine::Symmetriecode(wurf(zufall));
    return regel;
}

std::uint32_t saatFuer(const engine::Vorschrift &vorschrift, int spiel)
{
    // Tries seeds one by one; with 8 * 8 * 8 = 512 possible rules, a hit takes some 512 tries on
    // average. There is no other way out of the loop, so entries 0 to 2 must be codes from 0 to 7.
    for (std::uint32_t saat = 1;; ++saat)
        if (std::equal(vorschrift.begin(), vorschrift.begin() + 3, computerregel(saat, spiel).begin()))
            return saat;
}

void waehle(QComboBox *liste, int index)
{
    liste->setCurrentIndex(index);
    // Qt sends activated only for a choice by the user, not for setCurrentIndex. The index is set
    // first, so that slots read the new choice.
    emit liste->activated(index);
}

void eintragen(Testfenster &f, const engine::Vorschrift &vorschrift)
{
    // A symmetry code is also the item's position in the list: code 4 selects "H".
    for (std::size_t eintrag = 0; eintrag < 3; ++eintrag)
        waehle(f.*Quadranten[eintrag].liste, vorschrift[eintrag]);
}

// Each state lies on the way to a later one, so the function clicks on and returns at the one
// asked for. A rule not needed on that way is ignored: eigene counts only for EigeneGezeichnet,
// vermutung only for the last two states.
void geheZu(Testfenster &f, Stand zustand, const engine::Vorschrift &eigene, const engine::Vorschrift &vermutung)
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
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    if (zustand == Stand::Rateeingabe)
        return;
    eintragen(f, vermutung);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    if (zustand == Stand::RateGezeichnet)
        return;
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
}

QString zustandsabweichung(Testfenster &f, Stand stand, const engine::Vorschrift &computer)
{
    const Zustand &soll = Zustaende[std::size_t(stand)];
    // Asked relative to the window, both answers leave out the window's own state: a control
    // counts as shown in a window not yet shown, and as enabled in one that is disabled.
    const auto gezeigt = [&f](const QWidget *w) { return w->isVisibleTo(&f); };
    const auto an = [&f](const QWidget *w) { return w->isEnabledTo(&f); };
    const auto falsch = [&](const char *was) { return u"%1: %2"_s.arg(QLatin1StringView(soll.name), QLatin1StringView(was)); };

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
        // The entry number comes from the element's place in the array, so the loop must run over
        // references, not copies.
        const std::size_t eintrag = std::size_t(&q - Quadranten.data());
        // The computer's rule goes before the list's choice, and the neutral text stands only
        // while nothing is chosen.
        const QString erwartet = soll.computerregelGezeigt        ? Symmetrien[computer[eintrag]]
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
    // A complete rule replaces the prompt of either entry state, 3 or 5, by 4.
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
        // While only the computer's figure is shown, the lists may still be empty; the -1 then
        // stored in gewaehlt is not used below.
        if (soll.flaeche != Flaeche::ComputerFigur && index < 0)
            return falsch("the lists show no rule");
        gewaehlt[eintrag] = engine::Symmetriecode(index);
    }
    // A guess lies in yellow over the computer's figure in black; a single figure is black,
    // whoever chose its rule.
    const QImage sollbildDerFlaeche = soll.flaeche == Flaeche::VermutungUeberComputer ? sollbild(f, computer, gewaehlt)
                                      : soll.flaeche == Flaeche::ComputerFigur        ? sollbild(f, computer)
                                                                                      : sollbild(f, gewaehlt);
    if (const QString abweichung = bildabweichung(sichtbareFlaeche(f), sollbildDerFlaeche); !abweichung.isEmpty())
        return falsch("the drawing area") + u": "_s + abweichung;
    return {};
}

bool verborgenAbwarten(QWidget *fenster)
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
    // A window already hidden sends no further Hide, and the wait would run its full two seconds.
    if (!fenster->isVisible())
        return true;
    QEventLoop schleife;
    Waechter waechter(schleife);
    fenster->installEventFilter(&waechter);
    // A window may be deleted as it closes, so its end stops the loop too.
    QObject::connect(fenster, &QObject::destroyed, &schleife, &QEventLoop::quit);
    // The loop is the timer's context object: if it is gone before the two seconds are up, the
    // timer does not fire.
    QTimer::singleShot(2000, &schleife, &QEventLoop::quit);
    schleife.exec();
    if (beobachtet)
        beobachtet->removeEventFilter(&waechter);
    // Judged by the window's state, not by what stopped the loop, so a timeout gives false only if
    // the window is still there and visible.
    return !beobachtet || !beobachtet->isVisible();
}

bool zeigenUndAktivieren(QWidget *fenster)
{
    fenster->show();
    // Activation is asked for only once the window is on the screen; either wait running out gives
    // false.
    if (!QTest::qWaitForWindowExposed(fenster))
        return false;
    fenster->activateWindow();
    return QTest::qWaitForWindowActive(fenster);
}

void fenstersystemKlick(QWidget *ziel, QPoint stelle)
{
    // Sent to the native window, not the widget, so the point is converted: (5, 5) in a widget at
    // (100, 40) becomes (105, 45). The handle exists only once the window has been created
    // natively, usually by showing it.
    QTest::mouseClick(ziel->window()->windowHandle(), Qt::LeftButton, {}, ziel->mapTo(ziel->window(), stelle));
}

void fenstermanagerSchliesst(QWidget *fenster)
{
    const QWindow *modal = QGuiApplication::modalWindow();
    // The modal window itself may still be closed this way.
    if (modal && modal != fenster->windowHandle())
        return;
    fenster->windowHandle()->close();
}
