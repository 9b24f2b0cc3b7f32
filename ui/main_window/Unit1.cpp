// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window/Unit1.h"

#include "ui/components/Anzeigefeld.h"
#include "ui/components/Bedienung.h"
#include "ui/components/Designschrift.h"
#include "ui/components/Fensterlage.h"
#include "ui/main_window/Einstellungen.h"
#include "ui/main_window/Meldung.h"
#include "ui/secondary/Unit2.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTime>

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

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setupUi(this);
    Designschrift::Anwenden(this);
    BFSMonitor1 = new TBFSMonitor(this);
    // As the window description does; it only makes the monitor read again.
    BFSMonitor1->setActualRes(u"1024x768 pixels"_s);

    FesterRahmen(this, Qt::Window);
    Clientbereich->setFixedSize(Designflaeche);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    AlsAnzeigeEinrichten(RichEdit1);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));

    BFSLabelGradient2->setText(Einstellungen::Mitwirkende());
    TitelAusrichten(Titelmitte);
    for (QLabel *beschriftung : {Label1, Label2, Label4})
        beschriftung->adjustSize();

    connect(SRColorButton1, &QAbstractButton::clicked, this, [this] { SRColorButton1Click(SRColorButton1); });
    connect(Button1, &QAbstractButton::clicked, this, [this] { Button1Click(Button1); });
    // The two handlers that draw: an exit confirmed meanwhile takes effect once they are done.
    connect(Button2, &QAbstractButton::clicked, this, [this] {
        Button2Click(Button2);
        BestaetigtesEndeVollziehen();
    });
    connect(BitBtn1, &QAbstractButton::clicked, this, [this] {
        BitBtn1Click(BitBtn1);
        BestaetigtesEndeVollziehen();
    });
    // activated, not currentIndexChanged: only the user's own choices count.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(ComboBox1); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(ComboBox2); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(ComboBox3); });
    MenuesEinrichten();
    for (QWidget *control : std::initializer_list<QWidget *>{Button1, Button2, ComboBox1, ComboBox2, ComboBox3, BitBtn1})
        control->installEventFilter(this);
    for (QAbstractButton *knopf : std::initializer_list<QAbstractButton *>{Button1, Button2, BitBtn1})
        SofortKlicken(knopf);

    FormCreate(this);
    BeimZeigenZentrieren(this, Zentrierung::ErstesMal);
    KeinControlFokussieren();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(QObject *)
{
    m_zufall.seed(std::mt19937::result_type(QTime::currentTime().msecsSinceStartOfDay()));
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
    QTextDocument *dokument = RichEdit1->document();
    QTextCursor cursor(dokument);
    const QTextBlock zweiter = dokument->firstBlock().next();
    if (zweiter.isValid()) {
        cursor.setPosition(zweiter.position());
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    } else {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
    }
    cursor.insertText(Statustexte[std::size_t(n)]);
}

void TForm1::FormClose(QObject *, CloseAction &Action)
{
    if (AufloesungAbgelehnt) {
        Action = CloseAction::Close;
        return;
    }
    const bool beenden = Meldung::JaNein(this, u"Ende ?"_s, u"Wollen Sie das Programm wirklich beenden ?"_s);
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
    // While the overview window holds the main window disabled, it cannot be closed.
    if (!isEnabled()) {
        event->ignore();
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

void TForm1::BestaetigtesEndeVollziehen()
{
    if (m_endeBestaetigt && !ZeichnetGerade())
        close();
}

bool TForm1::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // A control hidden while it has the focus gives it up, also when no other
    // control could take it: Qt would leave it there, and the keys typed next
    // would reach a control that is not shown.
    if (ereignis->type() == QEvent::Hide) {
        if (auto *control = qobject_cast<QWidget *>(objekt); control && focusWidget() == control)
            KeinControlFokussieren();
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TForm1::changeEvent(QEvent *event)
{
    // The overview disables this window, and Qt takes the focus from a control
    // that is disabled; it comes back to it with the window.
    if (event->type() == QEvent::EnabledChange && isEnabled()) {
        QWidget *vorher = m_fokusVorSperre;
        m_fokusVorSperre = nullptr;
        if (vorher && vorher != this && vorher->isVisible() && vorher->isEnabled())
            vorher->setFocus(Qt::OtherFocusReason);
        else
            KeinControlFokussieren();
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // A click on this window while the overview holds it disabled: the
        // overview stays in front, and it is the one that takes the keys.
        if (!isEnabled() && Form2 && Form2->isVisible())
            Form2->activateWindow();
        // Activated again with no control focused (a control that had it was
        // disabled meanwhile), Qt would give the focus to the first one.
        else if (!focusWidget())
            KeinControlFokussieren();
    }
    QMainWindow::changeEvent(event);
}

void TForm1::KeinControlFokussieren()
{
    setFocus(Qt::OtherFocusReason);
}

void TForm1::ModusFokussieren()
{
    // A mode begins with the first list of the tab order, so that typing
    // picks an item at once; held back while the overview has the window disabled.
    if (isEnabled())
        ComboBox3->setFocus(Qt::OtherFocusReason);
    else
        m_fokusVorSperre = ComboBox3;
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // A focused push button takes Enter itself; otherwise Enter presses OK.
    const bool eingabetaste = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (eingabetaste && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && BitBtn1->isVisible()
        && BitBtn1->isEnabled()) {
        BitBtn1->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm1::TitelAusrichten(int mitte)
{
    for (TBFSLabelGradient *titel : {BFSLabelGradient1, BFSLabelGradient2, BFSLabelGradient3}) {
        titel->resize(titel->sizeHint());
        titel->move(mitte - titel->width() / 2, titel->y());
    }
}

void TForm1::Umwandeln()
{
    Vorschrift[0] = engine::Symmetriecode(ComboBox1->currentIndex());
    Vorschrift[2] = engine::Symmetriecode(ComboBox2->currentIndex());
    Vorschrift[1] = engine::Symmetriecode(ComboBox3->currentIndex());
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
    PaintBox1->Auffrischen();
    --m_laufendeZeichnungen;
}

void TForm1::AbdeckungVerbergen()
{
    if (SRGradient1->isHidden())
        return;
    SRGradient1->hide();
    // The area the cover leaves shows the window's background, so a drawing
    // begins on an empty area.
    PaintBox1->Leeren();
}

void TForm1::PixelSetzen(int spalte, int zeile, engine::Farbe farbe)
{
    PaintBox1->PixelSetzen(spalte, zeile, farbe);
}

void TForm1::EreignisseVerarbeiten()
{
    // A drawing makes about a million level steps, and asking Qt's queue costs
    // far more than a step. So look at the clock only every few hundred steps,
    // and ask Qt once a millisecond has passed: no person can tell.
    if (++m_schritteSeitDienst < 256)
        return;
    m_schritteSeitDienst = 0;
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt - m_letzterDienst < std::chrono::milliseconds(1))
        return;
    PaintBox1->Auffrischen();
    QCoreApplication::processEvents();
    m_letzterDienst = std::chrono::steady_clock::now();
}

void TForm1::SRColorButton1Click(QObject *)
{
    Button1->setVisible(true);
    Button2->setVisible(true);
    SRColorButton1->setVisible(false);
    BFSLabelGradient1->setVisible(false);
    BFSLabelGradient2->setVisible(false);
    BFSLabelGradient3->setVisible(false);
    StatustextZeigen(2);
}

void TForm1::Button1Click(QObject *)
{
    BitBtn1->setEnabled(false);
    SRGradient1->setVisible(true);
    ComputerModus = false;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    FelderLoeschen();
    BildungsvorschriftHin();
    StatustextZeigen(3);
    ModusFokussieren();
}

void TForm1::Button2Click(QObject *)
{
    BitBtn1->setEnabled(false);
    ComputerModus = true;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    std::uniform_int_distribution<int> wurf(0, 7);
    for (std::size_t eintrag = 0; eintrag < 3; ++eintrag)
        Vorschrift[eintrag] = engine::Symmetriecode(wurf(m_zufall));
    Zeichnen();
    FelderLoeschen();
    BildungsvorschriftHin();
    StatustextZeigen(5);
    ModusFokussieren();
}

void TForm1::ListeGewaehlt(QComboBox *liste, QLabel *beschriftung)
{
    const QString text = liste->currentText();
    Beschriften(beschriftung, text);
    Pruefen();
}

void TForm1::ComboBox1Change(QObject *)
{
    ListeGewaehlt(ComboBox1, Label2);
}

void TForm1::ComboBox2Change(QObject *)
{
    ListeGewaehlt(ComboBox2, Label4);
}

void TForm1::ComboBox3Change(QObject *)
{
    ListeGewaehlt(ComboBox3, Label1);
}

void TForm1::Pruefen()
{
    const bool vollstaendig =
        !ComboBox1->currentText().isEmpty() && !ComboBox2->currentText().isEmpty() && !ComboBox3->currentText().isEmpty();
    if (vollstaendig) {
        BitBtn1->setEnabled(true);
        StatustextZeigen(4);
    } else {
        BitBtn1->setEnabled(false);
        StatustextZeigen(ComputerModus ? 5 : 3);
    }
}

void TForm1::FelderLoeschen()
{
    Beschriften(Label1, u"(0;1)"_s);
    Beschriften(Label2, u"(0;0)"_s);
    Beschriften(Label4, u"(1;0)"_s);
    // Set by the program, so no change handler runs.
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->setCurrentIndex(-1);
    ComboBox3->setCurrentIndex(-1);
}

void TForm1::BildungsvorschriftHin()
{
    Panel3->setVisible(true);
    Panel4->setVisible(true);
    Panel5->setVisible(true);
    Panel6->setVisible(true);
    BitBtn1->setVisible(true);
}

void TForm1::Zurueckumwandeln()
{
    const auto itemtext = [](engine::Symmetriecode code) { return QString::fromLatin1(engine::Symmetrietext(code)); };
    Beschriften(Label1, itemtext(ComputerVorschrift[1]));
    Beschriften(Label2, itemtext(ComputerVorschrift[0]));
    Beschriften(Label4, itemtext(ComputerVorschrift[2]));
}

void TForm1::BitBtn1Click(QObject *)
{
    if (EingabeBereit) {
        ComboBox1->setEnabled(false);
        ComboBox2->setEnabled(false);
        ComboBox3->setEnabled(false);
        BitBtn1->setEnabled(false);
        if (ComputerModus) {
            Zeichenfarbe = engine::Gelb;
            std::copy_n(Vorschrift.begin(), 3, ComputerVorschrift.begin());
        }
        Umwandeln();
        Zeichnen();
        Zeichenfarbe = engine::Schwarz;
        BitBtn1->setEnabled(true);
        EingabeBereit = false;
        VorschriftGezeigt = false;
        StatustextZeigen(ComputerModus ? 7 : 0);
    } else if (!ComputerModus || VorschriftGezeigt) {
        Panel3->setVisible(false);
        Panel4->setVisible(false);
        Panel5->setVisible(false);
        Panel6->setVisible(false);
        ComboBox1->setEnabled(true);
        ComboBox2->setEnabled(true);
        ComboBox3->setEnabled(true);
        BitBtn1->setVisible(false);
        EingabeBereit = true;
        StatustextZeigen(2);
        Button1->setEnabled(true);
        Button2->setEnabled(true);
        SRGradient1->setVisible(true);
    } else {
        VorschriftGezeigt = true;
        StatustextZeigen(8);
        Zurueckumwandeln();
    }
}
