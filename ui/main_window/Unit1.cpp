// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/Unit1.h"

#include "components/Anzeigefeld.h"
#include "components/Auswahlliste.h"
#include "components/BFSMonitor.h"
#include "components/Bedienung.h"
#include "components/Designschrift.h"
#include "components/Einstellungen.h"
#include "components/Fensterlage.h"
#include "components/Meldung.h"
#include "main_window/Vorleser.h"
#include "secondary/Unit2.h"
#include "ui_Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTime>
#include <QTimer>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace {

// The client area below the menu bar as designed; the platform adds its frame.
constexpr QSize Designflaeche(792, 554);
// The centre of the drawing area, on which the start screen's titles stand.
constexpr int Titelmitte = 256;

// The quadrant labels size themselves to their text, from their left edge.
void Beschriften(QLabel *beschriftung, const QString &text)
{
    beschriftung->setText(text);
    beschriftung->adjustSize();
}

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    // The window manager is asked for its frame as soon as the window's kind
    // is settled, and answers while the rest is built: the window is placed
    // by that frame, and so is the low-resolution question FormCreate may ask.
    FesterRahmen(this, Qt::Window);
    ui->Clientbereich->setFixedSize(Designflaeche);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    BeimZeigenZentrieren(this, Zentrierung::ErstesMal, nullptr,
                         [this](const QMargins &rahmen, const QRect &frei) { Einpassen(rahmen, frei); });
    // Before the handlers below: a choice is spoken before what follows from it.
    {
        // Read as the squares stand: the upper left one first.
        const auto q = Quadranten();
        m_vorleser = new Vorleser(this, {ui->Panel1, ui->Panel3, ui->Panel4, ui->Panel5, ui->Panel6}, ui->Panel2,
                                  ui->PaintBox1, ui->SRGradient1,
                                  {{{q[1].liste, q[1].eintrag}, {q[0].liste, q[0].eintrag}, {q[2].liste, q[2].eintrag}}});
    }
    Designschrift::Anwenden(this);
    BFSMonitor1 = new TBFSMonitor(this);

    AlsAnzeigeEinrichten(ui->RichEdit1);
    // The status box's sunken edge: shadow at the top and left, light below and right.
    ui->RichEdit1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui->RichEdit1->setLineWidth(1);
    // Looked up in the icon theme once OK is first shown: hidden at start.
    BeimErstenZeigen(ui->BitBtn1, [this] { ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton)); });

    ui->BFSLabelGradient2->setText(Einstellungen::Mitwirkende());
    TitelAusrichten(Titelmitte);
    for (const Quadrant &q : Quadranten())
        q.beschriftung->adjustSize();

    connect(ui->SRColorButton1, &QAbstractButton::clicked, this, [this] { SRColorButton1Click(ui->SRColorButton1); });
    connect(ui->Button1, &QAbstractButton::clicked, this, [this] { Button1Click(ui->Button1); });
    connect(ui->Button2, &QAbstractButton::clicked, this, [this] { Button2Click(ui->Button2); });
    connect(ui->BitBtn1, &QAbstractButton::clicked, this, [this] { BitBtn1Click(ui->BitBtn1); });
    // The user's own choices only, each once.
    BeiWahl(ui->ComboBox1, this, [this] { ComboBox1Change(ui->ComboBox1); });
    BeiWahl(ui->ComboBox2, this, [this] { ComboBox2Change(ui->ComboBox2); });
    BeiWahl(ui->ComboBox3, this, [this] { ComboBox3Change(ui->ComboBox3); });
    MenuesEinrichten();
    for (QWidget *control : std::initializer_list<QWidget *>{ui->Button1, ui->Button2, ui->ComboBox1, ui->ComboBox2,
                                                             ui->ComboBox3, ui->BitBtn1})
        control->installEventFilter(this);
    for (QAbstractButton *knopf : std::initializer_list<QAbstractButton *>{ui->Button1, ui->Button2, ui->BitBtn1})
        SofortKlicken(knopf);
    DoppelklickOhneWirkung(ui->BitBtn1);
    for (const Quadrant &q : Quadranten())
        AlsAuswahllisteEinrichten(q.liste);

    FormCreate(this);
    KeinControlFokussieren();
}

TForm1::~TForm1() = default;

std::array<TForm1::Quadrant, 3> TForm1::Quadranten() const
{
    return {{{ui->ComboBox1, ui->Label2, u"(0;0)"_s, 0},
             {ui->ComboBox3, ui->Label1, u"(0;1)"_s, 1},
             {ui->ComboBox2, ui->Label4, u"(1;0)"_s, 2}}};
}

void TForm1::FormCreate(QObject *)
{
    m_zufall.seed(Einstellungen::Saat().value_or(std::uint32_t(QTime::currentTime().msecsSinceStartOfDay())));
    m_dienstrhythmus = Einstellungen::Dienstrhythmus();
    Statuszuweisung();
    StatustextZeigen(1);
    Maske();
    EingabeBereit = true;
    AufloesungAnwenden();
}

void TForm1::Statuszuweisung()
{
    Statustexte = {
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
}

void TForm1::StatustextZeigen(int n)
{
    // The window description gives the box its two paragraphs.
    QTextDocument *dokument = ui->RichEdit1->document();
    QTextCursor cursor(dokument);
    cursor.setPosition(dokument->firstBlock().next().position());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(Statustexte[std::size_t(n)]);
    m_vorleser->Status(Statustexte[std::size_t(n)]);
}

void TForm1::FormClose(QObject *, CloseAction &Action)
{
    if (AufloesungAbgelehnt) {
        Action = CloseAction::Close;
        return;
    }
    // Qt 6.4 to 6.8: while QWindow::close() runs (Ctrl+B, Datei > Beenden),
    // the window manager's close request passes the question's modality and
    // would close the window unasked; it is ignored until the answer.
    const QPointer<QWindow> fenster = windowHandle();
    if (fenster)
        fenster->installEventFilter(this);
    const bool beenden = Meldung::JaNein(this, u"Ende ?"_s, u"Wollen Sie das Programm wirklich beenden ?"_s);
    if (fenster)
        fenster->removeEventFilter(this);
    Action = beenden ? CloseAction::Close : CloseAction::None;
}

void TForm1::Beenden1Click(QObject *)
{
    close();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (m_endeBestaetigt && !ZeichnetGerade()) {
        // The drawing during which the user said Yes is done: the program
        // ends now, whatever was opened meanwhile. The confirmation is used up.
        m_endeBestaetigt = false;
        if (Form2)
            Form2->hide();
        event->accept();
        return;
    }
    CloseAction Action = CloseAction::Close;
    FormClose(this, Action);
    if (Action == CloseAction::None) {
        event->ignore();
        return;
    }
    if (ZeichnetGerade()) {
        // Nothing goes while a drawing is on the stack; the window closes
        // once the drawing and the handler that started it are done.
        m_endeBestaetigt = true;
        event->ignore();
        return;
    }
    event->accept();
}

bool TForm1::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::Close && objekt == windowHandle()) {
        ereignis->ignore();
        return true;
    }
    // A control hidden while it has the focus gives it up, also when no other
    // control could take it: Qt would leave it there, and the keys typed next
    // would reach a control that is not shown.
    if (ereignis->type() == QEvent::Hide && !m_fokusRuht) {
        if (auto *control = qobject_cast<QWidget *>(objekt); control && focusWidget() == control)
            KeinControlFokussieren();
    }
    // Likewise a control disabled while it has the focus: Qt passes the focus
    // on to the next control or, with none enabled, to nobody, and a screen
    // reader would have no focused object left.
    if (ereignis->type() == QEvent::EnabledChange && isEnabled() && !focusWidget() && !m_fokusRuht) {
        if (auto *control = qobject_cast<QWidget *>(objekt); control && !control->isEnabled())
            KeinControlFokussieren();
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TForm1::changeEvent(QEvent *event)
{
    // The window's design font, set first thing when the window is built,
    // takes its final form before the controls inherit it: changed once they
    // are there, it would reach each again, and each list would make its
    // popup for it.
    if (event->type() == QEvent::FontChange)
        Designschrift::Festlegen(this);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // A click on this window while a window modal for it is open: the
        // window manager or compositor activates this one, but the modal one
        // takes the keys. A Wayland compositor (KWin) grants the activation
        // only to the program's active window, which this one is once the
        // event is handled; asked at once, on top of Qt's own requests, the
        // keys stay with nobody.
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != this) {
            if (QGuiApplication::platformName() == u"xcb")
                modal->activateWindow();
            else
                QTimer::singleShot(0, modal, [modal] { modal->activateWindow(); });
        } else if (!focusWidget() && !m_fokusRuht) {
            // Activated again with no control focused (a control that had it
            // was disabled meanwhile), Qt would give the focus to the first one.
            KeinControlFokussieren();
        }
    }
    QMainWindow::changeEvent(event);
}

void TForm1::KeinControlFokussieren()
{
    setFocus(Qt::OtherFocusReason);
}

void TForm1::FokusRuhenLassen()
{
    // Disabled one after the other, a focused control would hand the focus to
    // the next and that one to the window: a screen reader would announce
    // each, and read the window's status text late, after the drawing's.
    m_fokusRuht = true;
    if (QWidget *fokus = focusWidget(); fokus && fokus != this)
        fokus->clearFocus();
}

void TForm1::FokusGeben(QWidget *control)
{
    m_fokusRuht = false;
    control->setFocus(Qt::OtherFocusReason);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // A focused push button takes Enter itself; otherwise Enter presses OK.
    const bool eingabetaste = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (eingabetaste && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && ui->BitBtn1->isVisible()
        && ui->BitBtn1->isEnabled()) {
        ui->BitBtn1->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm1::TitelAusrichten(int mitte)
{
    for (TBFSLabelGradient *titel : {ui->BFSLabelGradient1, ui->BFSLabelGradient2, ui->BFSLabelGradient3}) {
        titel->resize(titel->sizeHint());
        titel->move(mitte - titel->width() / 2, titel->y());
    }
}

void TForm1::Umwandeln()
{
    for (const Quadrant &q : Quadranten())
        Vorschrift[q.eintrag] = engine::Symmetriecode(q.liste->currentIndex());
}

void TForm1::Maske()
{
    engine::Maske(Maskentabelle);
}

void TForm1::Zeichnen()
{
    ++m_laufendeZeichnungen;
    m_schritteSeitDienst = 0;
    m_letzterDienst = {};
    engine::Zeichnen(Vorschrift, Stufenzahl, Zeichenfarbe, Maskentabelle, *this);
    ui->PaintBox1->Auffrischen();
    m_vorleser->Gezeichnet(Zeichenfarbe == engine::Gelb ? Vorleser::Figur::Vermutung
                           : ComputerModus              ? Vorleser::Figur::DesComputers
                                                        : Vorleser::Figur::Eigene,
                           Vorschrift);
    --m_laufendeZeichnungen;
    // Yes to the exit question came meanwhile: nothing more can happen in the
    // window, and the program ends once the handler that drew has returned.
    if (m_endeBestaetigt)
        close();
}

void TForm1::AbdeckungVerbergen()
{
    if (ui->SRGradient1->isHidden())
        return;
    ui->SRGradient1->hide();
    // The area the cover leaves shows the window's background, so a drawing
    // begins on an empty area.
    ui->PaintBox1->Leeren();
}

void TForm1::PixelSetzen(int spalte, int zeile, engine::Farbe farbe)
{
    ui->PaintBox1->PixelSetzen(spalte, zeile, farbe);
}

void TForm1::EreignisseVerarbeiten()
{
    if (m_dienstrhythmus > 0) {
        if (++m_schritteSeitDienst < m_dienstrhythmus)
            return;
        m_schritteSeitDienst = 0;
        EreignisseBedienen();
        return;
    }
    // A drawing makes about a million level steps, and asking Qt's queue costs
    // far more than a step. So look at the clock only every few hundred steps,
    // and ask Qt once a millisecond has passed: no person can tell.
    if (++m_schritteSeitDienst < 256)
        return;
    m_schritteSeitDienst = 0;
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt - m_letzterDienst < std::chrono::milliseconds(1))
        return;
    EreignisseBedienen();
    m_letzterDienst = std::chrono::steady_clock::now();
}

void TForm1::EreignisseBedienen()
{
    ui->PaintBox1->Auffrischen();
    QCoreApplication::processEvents();
}

void TForm1::SRColorButton1Click(QObject *)
{
    ui->Button1->setVisible(true);
    ui->Button2->setVisible(true);
    ui->SRColorButton1->setVisible(false);
    ui->BFSLabelGradient1->setVisible(false);
    ui->BFSLabelGradient2->setVisible(false);
    ui->BFSLabelGradient3->setVisible(false);
    StatustextZeigen(2);
}

void TForm1::Button1Click(QObject *)
{
    ui->BitBtn1->setEnabled(false);
    ui->SRGradient1->setVisible(true);
    ComputerModus = false;
    ui->Button1->setEnabled(false);
    ui->Button2->setEnabled(false);
    FelderLoeschen();
    BildungsvorschriftHin();
    StatustextZeigen(3);
    // A mode begins with the first list of the tab order, so that typing picks an item at once.
    ui->ComboBox3->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button2Click(QObject *)
{
    FokusRuhenLassen();
    ui->BitBtn1->setEnabled(false);
    ComputerModus = true;
    ui->Button1->setEnabled(false);
    ui->Button2->setEnabled(false);
    std::uniform_int_distribution<int> wurf(0, 7);
    for (std::size_t eintrag = 0; eintrag < 3; ++eintrag)
        Vorschrift[eintrag] = engine::Symmetriecode(wurf(m_zufall));
    Zeichnen();
    FelderLoeschen();
    BildungsvorschriftHin();
    StatustextZeigen(5);
    FokusGeben(ui->ComboBox3);
}

void TForm1::ListeGewaehlt(const Quadrant &quadrant)
{
    m_vorleser->Gewaehlt(quadrant.liste);
    const QString text = quadrant.liste->currentText();
    Beschriften(quadrant.beschriftung, text);
    Pruefen();
}

void TForm1::ComboBox1Change(QObject *)
{
    ListeGewaehlt(Quadranten()[0]);
}

void TForm1::ComboBox2Change(QObject *)
{
    ListeGewaehlt(Quadranten()[2]);
}

void TForm1::ComboBox3Change(QObject *)
{
    ListeGewaehlt(Quadranten()[1]);
}

void TForm1::Pruefen()
{
    const auto quadranten = Quadranten();
    const bool vollstaendig = std::none_of(quadranten.begin(), quadranten.end(),
                                           [](const Quadrant &q) { return q.liste->currentText().isEmpty(); });
    if (vollstaendig) {
        ui->BitBtn1->setEnabled(true);
        StatustextZeigen(4);
    } else {
        ui->BitBtn1->setEnabled(false);
        StatustextZeigen(ComputerModus ? 5 : 3);
    }
}

void TForm1::FelderLoeschen()
{
    const auto quadranten = Quadranten();
    for (const Quadrant &q : quadranten)
        Beschriften(q.beschriftung, q.neutral);
    // Set by the program, so no change handler runs.
    for (const Quadrant &q : quadranten)
        q.liste->setCurrentIndex(-1);
}

void TForm1::BildungsvorschriftHin()
{
    ui->Panel3->setVisible(true);
    ui->Panel4->setVisible(true);
    ui->Panel5->setVisible(true);
    ui->Panel6->setVisible(true);
    ui->BitBtn1->setVisible(true);
}

void TForm1::Zurueckumwandeln()
{
    for (const Quadrant &q : Quadranten())
        Beschriften(q.beschriftung, QString::fromLatin1(engine::Symmetrietext(ComputerVorschrift[q.eintrag])));
    m_vorleser->VorschriftAufgedeckt({ComputerVorschrift[0], ComputerVorschrift[1], ComputerVorschrift[2], 0});
}

void TForm1::BitBtn1Click(QObject *)
{
    if (EingabeBereit) {
        FokusRuhenLassen();
        ui->ComboBox1->setEnabled(false);
        ui->ComboBox2->setEnabled(false);
        ui->ComboBox3->setEnabled(false);
        ui->BitBtn1->setEnabled(false);
        if (ComputerModus) {
            Zeichenfarbe = engine::Gelb;
            std::copy_n(Vorschrift.begin(), 3, ComputerVorschrift.begin());
        }
        Umwandeln();
        Zeichnen();
        Zeichenfarbe = engine::Schwarz;
        ui->BitBtn1->setEnabled(true);
        EingabeBereit = false;
        VorschriftGezeigt = false;
        StatustextZeigen(ComputerModus ? 7 : 0);
        // The next step is OK's: Enter, or the reader's own key for a button.
        FokusGeben(ui->BitBtn1);
    } else if (!ComputerModus || VorschriftGezeigt) {
        ui->Panel3->setVisible(false);
        ui->Panel4->setVisible(false);
        ui->Panel5->setVisible(false);
        ui->Panel6->setVisible(false);
        ui->ComboBox1->setEnabled(true);
        ui->ComboBox2->setEnabled(true);
        ui->ComboBox3->setEnabled(true);
        ui->BitBtn1->setVisible(false);
        EingabeBereit = true;
        StatustextZeigen(2);
        ui->Button1->setEnabled(true);
        ui->Button2->setEnabled(true);
        ui->SRGradient1->setVisible(true);
    } else {
        VorschriftGezeigt = true;
        StatustextZeigen(8);
        Zurueckumwandeln();
    }
}
