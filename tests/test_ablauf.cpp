// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The interaction sequence: the seven states, the moves between them, and the
// keyboard, driven through the real controls.
#include "Hilfsmittel.h"

#include "components/bfsCxAbout.h"
#include "secondary/Unit2.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Entries 0, 1, 2 are the quadrants (0;0), (0;1), (1;0).
const engine::Vorschrift Eigene{1, 5, 7, 0};   // R90/V/D-
const engine::Vorschrift Computer{4, 0, 2, 0}; // H/I/R180
const engine::Vorschrift Vermutung{6, 3, 0, 0}; // D+/R270/I

// The rule in the lists when geheZu has reached a state, if any.
const engine::Vorschrift *eingetragen(Stand zustand)
{
    if (zustand == Stand::EigeneGezeichnet)
        return &Eigene;
    if (zustand == Stand::RateGezeichnet || zustand == Stand::RegelGezeigt)
        return &Vermutung;
    return nullptr;
}

} // namespace

class TestAblauf : public Fenstertest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachStateShowsWhatItsTableRowSays_data();
    void eachStateShowsWhatItsTableRowSays();
    void okNeedsAllThreeListsAndStaysOnOnceComplete_data();
    void okNeedsAllThreeListsAndStaysOnOnceComplete();
    void gamesInEitherOrderEachBehaveAsAFirstGame();
    void aGuessLeavesBlackWhereTheComputersFigureHasMoreAndTheRevealShowsItsCodes_data();
    void aGuessLeavesBlackWhereTheComputersFigureHasMoreAndTheRevealShowsItsCodes();
    void okAfterAnOwnFigureReturnsWithoutDrawing();
    void controlsOfTheSequenceAreOutOfReachDuringDrawings_data();
    void controlsOfTheSequenceAreOutOfReachDuringDrawings();
    void acceleratorsActOnlyWhileTheirButtonIsShownAndEnabled();
    void tabWalksTheShownAndEnabledControlsInOrder();
    void enterPressesOkUnlessAPushButtonHasTheFocus();
    void aListChoosesByKeyboard();
    void aHiddenControlKeepsNoFocus();
    void anAcceleratorClicksAtOnceAndNeverLater();
    void aModeBeginsWithTheFocusOnTheFirstList_data();
    void aModeBeginsWithTheFocusOnTheFirstList();
    void aDrawnFigureLeavesTheFocusOnOk_data();
    void aDrawnFigureLeavesTheFocusOnOk();
    void theFocusComesBackToWhereItWasAfterAWindowCloses_data();
    void theFocusComesBackToWhereItWasAfterAWindowCloses();

private:
    void neuesFenster(std::uint32_t saat);
    void gehe(Stand zustand);
    void eintragen(const engine::Vorschrift &vorschrift);

    std::unique_ptr<Testfenster> m_fenster;
};

void TestAblauf::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestAblauf::init()
{
    neuesFenster(saatFuer(Computer));
}

// A window whose computer's rules come from the seed.
void TestAblauf::neuesFenster(std::uint32_t saat)
{
    m_fenster = std::make_unique<Testfenster>(saat);
    QVERIFY(zeigenUndAktivieren(m_fenster.get()));
}

void TestAblauf::cleanup()
{
    m_fenster.reset();
}

void TestAblauf::eintragen(const engine::Vorschrift &vorschrift)
{
    ::eintragen(*m_fenster, vorschrift);
}

void TestAblauf::gehe(Stand zustand)
{
    geheZu(*m_fenster, zustand, Eigene, Vermutung);
}

void TestAblauf::eachStateShowsWhatItsTableRowSays_data()
{
    QTest::addColumn<Stand>("zustand");
    for (std::size_t i = 0; i < Zustaende.size(); ++i)
        QTest::newRow(Zustaende[i].name) << Stand(i);
}

// Every column of a state's row: drawing area, controls, labels, status, and
// where OK leads from it.
void TestAblauf::eachStateShowsWhatItsTableRowSays()
{
    QFETCH(Stand, zustand);
    gehe(zustand);
    Testfenster &f = *m_fenster;
    QCOMPARE(zustandsabweichung(f, zustand, Computer), QString());
    // Wherever OK is shown, it wears the toolkit's check mark.
    QVERIFY(!f.BitBtn1->isVisible() || !f.BitBtn1->icon().isNull());

    // The lists hold the rule entered; the figures are those of the rules
    // given, the computer's saved when the guess is drawn and shown on OK.
    const engine::Vorschrift *gewaehlt = eingetragen(zustand);
    for (std::size_t eintrag = 0; eintrag < 3; ++eintrag)
        QCOMPARE((f.*Quadranten[eintrag].liste)->currentIndex(), gewaehlt ? int((*gewaehlt)[eintrag]) : -1);
    // What the state keeps for the next step shows in what OK does.
    const std::optional<Stand> nachOk = Zustaende[std::size_t(zustand)].nachOk;
    if (!nachOk)
        return;
    if (zustand == Stand::EigeneEingabe)
        eintragen(Eigene);
    else if (zustand == Stand::Rateeingabe)
        eintragen(Vermutung);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(zustandsabweichung(f, *nachOk, Computer), QString());
}

void TestAblauf::okNeedsAllThreeListsAndStaysOnOnceComplete_data()
{
    QTest::addColumn<bool>("computer");
    QTest::addColumn<int>("leer");
    for (const bool computer : {false, true})
        for (std::size_t eintrag = 0; eintrag < Quadranten.size(); ++eintrag)
            QTest::addRow("%s, %s left empty", computer ? "guess" : "own rule",
                          qPrintable(Quadranten[eintrag].neutral))
                << computer << int(eintrag);
}

// Each list left empty in turn: any two choices leave OK off, the third turns it on.
void TestAblauf::okNeedsAllThreeListsAndStaysOnOnceComplete()
{
    QFETCH(bool, computer);
    QFETCH(int, leer);
    Testfenster &f = *m_fenster;
    gehe(computer ? Stand::Rateeingabe : Stand::EigeneEingabe);
    const engine::Vorschrift regel{4, 0, 7, 0}; // H/I/D-
    const Testquadrant &offen = Quadranten[std::size_t(leer)];

    for (std::size_t eintrag = 0; eintrag < Quadranten.size(); ++eintrag) {
        if (int(eintrag) == leer)
            continue;
        waehle(f.*Quadranten[eintrag].liste, regel[eintrag]);
        QVERIFY(!f.BitBtn1->isEnabled());
        QCOMPARE(statuszeile(f), Statustexte[computer ? 5 : 3]);
        QCOMPARE((f.*Quadranten[eintrag].beschriftung)->text(), Symmetrien[regel[eintrag]]);
    }
    QCOMPARE((f.*offen.beschriftung)->text(), offen.neutral);

    waehle(f.*offen.liste, regel[std::size_t(leer)]);
    QVERIFY(f.BitBtn1->isEnabled());
    QCOMPARE(statuszeile(f), Statustexte[4]);
    // A later change keeps the rule complete.
    waehle(f.*offen.liste, 2);
    QVERIFY(f.BitBtn1->isEnabled());
    QCOMPARE(statuszeile(f), Statustexte[4]);
    QCOMPARE((f.*offen.beschriftung)->text(), u"R180"_s);
}

// Each mode starts with neutral labels and empty lists, whatever came before.
void TestAblauf::gamesInEitherOrderEachBehaveAsAFirstGame()
{
    // The second game of the computer draws D-/D-/D-.
    const engine::Vorschrift zweite{7, 7, 7, 0};
    neuesFenster(saatFuer(zweite, 1));
    Testfenster &f = *m_fenster;
    gehe(Stand::RegelGezeigt);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(statuszeile(f), Statustexte[2]);
    QVERIFY(f.SRGradient1->isVisible());

    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QCOMPARE(statuszeile(f), Statustexte[3]);
    QVERIFY(f.SRGradient1->isVisible());
    QCOMPARE(f.Label1->text(), u"(0;1)"_s);
    QCOMPARE(f.Label2->text(), u"(0;0)"_s);
    QCOMPARE(f.Label4->text(), u"(1;0)"_s);
    for (QComboBox *liste : {f.ComboBox1, f.ComboBox2, f.ComboBox3})
        QCOMPARE(liste->currentIndex(), -1);
    eintragen(Eigene);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(anzahl(sichtbareFlaeche(f), qRgb(0, 0, 0)), 19683L);
    QCOMPARE(anzahl(sichtbareFlaeche(f), qRgb(255, 255, 0)), 0L);
    QCOMPARE(statuszeile(f), Statustexte[0]);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);

    QTest::mouseClick(f.Button2, Qt::LeftButton);
    QCOMPARE(statuszeile(f), Statustexte[5]);
    QCOMPARE(bildabweichung(sichtbareFlaeche(f), sollbild(f, zweite)), QString());
    QCOMPARE(f.Label2->text(), u"(0;0)"_s);
    QCOMPARE(f.ComboBox1->currentIndex(), -1);
    eintragen(zweite);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(statuszeile(f), Statustexte[7]);
    QCOMPARE(anzahl(sichtbareFlaeche(f), qRgb(0, 0, 0)), 0L);
    // The rule of this game is yet to be shown.
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(statuszeile(f), Statustexte[8]);
    QCOMPARE(f.Label2->text(), u"D-"_s);
}

void TestAblauf::aGuessLeavesBlackWhereTheComputersFigureHasMoreAndTheRevealShowsItsCodes_data()
{
    QTest::addColumn<engine::Vorschrift>("computer");
    QTest::addColumn<engine::Vorschrift>("vermutung");
    QTest::addColumn<long>("schwarz");
    // D+ in (0;0) draws the Sierpinski triangle as I does: the program
    // compares pixels, never codes.
    QTest::newRow("I/I/I guessed as D+/I/I, same pixels") << engine::Vorschrift{0, 0, 0, 0}
                                                         << engine::Vorschrift{6, 0, 0, 0} << 0L;
    QTest::newRow("R90/I/I guessed as I/I/I") << engine::Vorschrift{1, 0, 0, 0} << engine::Vorschrift{0, 0, 0, 0}
                                             << 16867L;
}

void TestAblauf::aGuessLeavesBlackWhereTheComputersFigureHasMoreAndTheRevealShowsItsCodes()
{
    QFETCH(engine::Vorschrift, computer);
    QFETCH(engine::Vorschrift, vermutung);
    QFETCH(long, schwarz);
    neuesFenster(saatFuer(computer));
    Testfenster &f = *m_fenster;
    gehe(Stand::Wahl);
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    eintragen(vermutung);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(anzahl(sichtbareFlaeche(f), qRgb(0, 0, 0)), schwarz);
    QCOMPARE(anzahl(sichtbareFlaeche(f), qRgb(255, 255, 0)), 19683L);

    // The squares now show the computer's codes, the lists still the guess.
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(statuszeile(f), Statustexte[8]);
    for (std::size_t eintrag = 0; eintrag < 3; ++eintrag) {
        QCOMPARE((f.*Quadranten[eintrag].beschriftung)->text(),
                 Symmetrien[computer[eintrag]]);
        QCOMPARE((f.*Quadranten[eintrag].liste)->currentIndex(), int(vermutung[eintrag]));
    }

    // Yellow was for the guess alone: the next own figure is black.
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    eintragen(vermutung);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(zustandsabweichung(f, Stand::EigeneGezeichnet, computer), QString());
}

void TestAblauf::okAfterAnOwnFigureReturnsWithoutDrawing()
{
    Testfenster &f = *m_fenster;
    gehe(Stand::EigeneGezeichnet);
    const QImage figurVorher = sichtbareFlaeche(f);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(statuszeile(f), Statustexte[2]);
    QVERIFY(f.SRGradient1->isVisible());
    QVERIFY(!f.BitBtn1->isVisible() && f.BitBtn1->isEnabled());
    // The figure stays under the cover until the next drawing.
    QCOMPARE(sichtbareFlaeche(f), figurVorher);
    // Which the next game's OK makes.
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    eintragen(Vermutung);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(zustandsabweichung(f, Stand::EigeneGezeichnet, Computer), QString());
}

void TestAblauf::controlsOfTheSequenceAreOutOfReachDuringDrawings_data()
{
    QTest::addColumn<bool>("computer");
    QTest::newRow("computer's fractal") << true;
    QTest::newRow("own rule") << false;
}

// Mid-drawing, nothing of the sequence can be reached: no button, list or
// accelerator starts a second drawing or changes the state.
void TestAblauf::controlsOfTheSequenceAreOutOfReachDuringDrawings()
{
    QFETCH(bool, computer);
    Testfenster &f = *m_fenster;
    gehe(computer ? Stand::Wahl : Stand::EigeneEingabe);
    if (!computer)
        eintragen(Eigene);

    int versuche = 0;
    QTimer stoerer;
    connect(&stoerer, &QTimer::timeout, &f, [&] {
        if (!f.ZeichnetGerade())
            return;
        ++versuche;
        QCOMPARE(statuszeile(f), Statustexte[6]);
        QVERIFY(!f.Button1->isEnabled() && !f.Button2->isEnabled() && !f.BitBtn1->isEnabled());
        if (computer)
            QVERIFY(!f.BitBtn1->isVisible() && !f.Panel3->isVisible());
        else
            QVERIFY(!f.ComboBox1->isEnabled() && !f.ComboBox2->isEnabled() && !f.ComboBox3->isEnabled());
        for (auto taste : {Qt::Key_S, Qt::Key_L, Qt::Key_O, Qt::Key_P})
            QTest::keyClick(&f, taste, Qt::AltModifier);
        QTest::keyClick(&f, Qt::Key_P);
        QTest::keyClick(&f, Qt::Key_Return);
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    });
    stoerer.start(0);
    QTest::mouseClick(computer ? f.Button2 : f.BitBtn1, Qt::LeftButton);
    stoerer.stop();

    QVERIFY(versuche > 0);
    QCOMPARE(anzahl(sichtbareFlaeche(f), qRgb(0, 0, 0)), 19683L);
    QCOMPARE(zustandsabweichung(f, computer ? Stand::Rateeingabe : Stand::EigeneGezeichnet, Computer), QString());
    // Nothing tried meanwhile has changed what OK does next.
    if (computer)
        eintragen(Vermutung);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(zustandsabweichung(f, computer ? Stand::RateGezeichnet : Stand::Wahl, Computer), QString());
}

void TestAblauf::acceleratorsActOnlyWhileTheirButtonIsShownAndEnabled()
{
    Testfenster &f = *m_fenster;
    QSignalSpy start(f.SRColorButton1, &QAbstractButton::clicked);
    QSignalSpy selbst(f.Button1, &QAbstractButton::clicked);
    QSignalSpy lassen(f.Button2, &QAbstractButton::clicked);
    QSignalSpy ok(f.BitBtn1, &QAbstractButton::clicked);

    // Start screen: only the start button, by Alt+P or P alone.
    for (auto taste : {Qt::Key_S, Qt::Key_L, Qt::Key_O})
        QTest::keyClick(&f, taste, Qt::AltModifier);
    QCOMPARE(selbst.count() + lassen.count() + ok.count(), 0);
    QTest::keyClick(&f, Qt::Key_P);
    QCOMPARE(start.count(), 1);
    QCOMPARE(statuszeile(f), Statustexte[2]);

    // The start button is gone for good.
    QTest::keyClick(&f, Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(&f, Qt::Key_P);
    QTest::keyClick(&f, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(ok.count(), 0);

    QTest::keyClick(&f, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(selbst.count(), 1);
    QCOMPARE(statuszeile(f), Statustexte[3]);
    // Both mode buttons are disabled now, and OK too until the rule is complete.
    for (auto taste : {Qt::Key_S, Qt::Key_L, Qt::Key_O, Qt::Key_P})
        QTest::keyClick(&f, taste, Qt::AltModifier);
    QCOMPARE(selbst.count() + lassen.count() + ok.count() + start.count(), 2);

    eintragen(Eigene);
    QTest::keyClick(&f, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(statuszeile(f), Statustexte[0]);
    QCOMPARE(start.count(), 1);
}

void TestAblauf::tabWalksTheShownAndEnabledControlsInOrder()
{
    Testfenster &f = *m_fenster;
    const auto gang = [&f](int schritte) {
        QStringList namen;
        for (int i = 0; i < schritte; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Tab);
            namen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        return namen;
    };
    gehe(Stand::Wahl);
    QCOMPARE(gang(3), (QStringList{u"Button1"_s, u"Button2"_s, u"Button1"_s}));

    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QCOMPARE(gang(4), (QStringList{u"ComboBox1"_s, u"ComboBox2"_s, u"ComboBox3"_s, u"ComboBox1"_s}));
    eintragen(Eigene);
    f.ComboBox3->setFocus();
    QCOMPARE(gang(4), (QStringList{u"ComboBox1"_s, u"ComboBox2"_s, u"BitBtn1"_s, u"ComboBox3"_s}));
}

void TestAblauf::enterPressesOkUnlessAPushButtonHasTheFocus()
{
    Testfenster &f = *m_fenster;
    gehe(Stand::Wahl);
    // Option choice: OK is hidden, and Enter on a focused mode button presses it.
    f.Button2->setFocus();
    QTest::keyClick(f.Button2, Qt::Key_Return);
    QCOMPARE(statuszeile(f), Statustexte[5]);

    // A list has the focus: Enter presses OK once it is enabled.
    f.ComboBox1->setFocus();
    QTest::keyClick(f.ComboBox1, Qt::Key_Return);
    QCOMPARE(statuszeile(f), Statustexte[5]);
    eintragen(Vermutung);
    f.ComboBox2->setFocus();
    QTest::keyClick(f.ComboBox2, Qt::Key_Return);
    QCOMPARE(statuszeile(f), Statustexte[7]);
    QTest::keyClick(f.ComboBox2, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(statuszeile(f), Statustexte[8]);
    // OK has the focus itself.
    f.BitBtn1->setFocus();
    QTest::keyClick(f.BitBtn1, Qt::Key_Return);
    QCOMPARE(statuszeile(f), Statustexte[2]);
    QTest::keyClick(&f, Qt::Key_Return);
    QCOMPARE(statuszeile(f), Statustexte[2]);
}

void TestAblauf::aListChoosesByKeyboard()
{
    Testfenster &f = *m_fenster;
    gehe(Stand::EigeneEingabe);
    f.ComboBox3->setFocus();
    QTest::keyClick(f.ComboBox3, Qt::Key_Down);
    QCOMPARE(f.ComboBox3->currentText(), u"I"_s);
    QCOMPARE(f.Label1->text(), u"I"_s);
    QTest::keyClick(f.ComboBox3, Qt::Key_End);
    QCOMPARE(f.Label1->text(), u"D-"_s);

    // Opened with Alt+Down, moved and chosen with Enter.
    QTest::keyClick(f.ComboBox1, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(f.ComboBox1->view()->isVisible());
    QTest::keyClick(f.ComboBox1->view(), Qt::Key_Down);
    QTest::keyClick(f.ComboBox1->view(), Qt::Key_Down);
    QTest::keyClick(f.ComboBox1->view(), Qt::Key_Return);
    QTRY_VERIFY(!f.ComboBox1->view()->isVisible());
    QCOMPARE(f.Label2->text(), f.ComboBox1->currentText());
    QVERIFY(!f.ComboBox1->currentText().isEmpty());
    QCOMPARE(statuszeile(f), Statustexte[3]);
}

// OK, hidden by the return while it has the focus, must not take the next
// Enter: that would draw again from the option choice.
void TestAblauf::aHiddenControlKeepsNoFocus()
{
    Testfenster &f = *m_fenster;
    gehe(Stand::EigeneGezeichnet);
    f.BitBtn1->setFocus();
    QTest::keyClick(f.BitBtn1, Qt::Key_Return);
    QCOMPARE(statuszeile(f), Statustexte[2]);
    QVERIFY(!f.BitBtn1->isVisible());
    QWidget *fokus = QApplication::focusWidget();
    QVERIFY(!fokus || fokus->isVisible());

    QTest::keyClick(fokus ? fokus : &f, Qt::Key_Return);
    QTest::keyClick(fokus ? fokus : &f, Qt::Key_Down);
    QCOMPARE(zustandsabweichung(f, Stand::Wahl, Computer), QString());
}

// Alt+O and Enter straight after it: two presses, two clicks, and nothing
// clicks a moment later on the button the second press has hidden.
void TestAblauf::anAcceleratorClicksAtOnceAndNeverLater()
{
    Testfenster &f = *m_fenster;
    gehe(Stand::EigeneEingabe);
    eintragen(Eigene);
    QSignalSpy klicks(f.BitBtn1, &QAbstractButton::clicked);
    QTest::keyClick(&f, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(klicks.count(), 1);
    QCOMPARE(statuszeile(f), Statustexte[0]);
    QTest::keyClick(&f, Qt::Key_Return);
    QCOMPARE(statuszeile(f), Statustexte[2]);
    // Qt's animated click would come 100 ms after the press: wait well past it.
    const auto bisEinVerspaeteterKlickGekommenWaere = [] { QTest::qWait(250); };
    bisEinVerspaeteterKlickGekommenWaere();
    QCOMPARE(klicks.count(), 2);
    QCOMPARE(zustandsabweichung(f, Stand::Wahl, Computer), QString());
    QVERIFY(!f.ZeichnetGerade());
}

void TestAblauf::aModeBeginsWithTheFocusOnTheFirstList_data()
{
    QTest::addColumn<QString>("weg");
    for (const char *weg : {"click Selbst Vorgeben", "Alt+S", "click Vorgeben Lassen", "Alt+L"})
        QTest::newRow(weg) << QString::fromLatin1(weg);
}

// When a mode begins, typing picks an item in the first list at once.
void TestAblauf::aModeBeginsWithTheFocusOnTheFirstList()
{
    QFETCH(QString, weg);
    Testfenster &f = *m_fenster;
    gehe(Stand::Wahl);
    if (weg.startsWith(u"click"_s))
        QTest::mouseClick(weg.endsWith(u"Lassen"_s) ? f.Button2 : f.Button1, Qt::LeftButton);
    else
        QTest::keyClick(&f, weg.endsWith(u'S') ? Qt::Key_S : Qt::Key_L, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), f.ComboBox3);

    QTest::keyClicks(QApplication::focusWidget(), u"R9"_s);
    QCOMPARE(f.ComboBox3->currentText(), u"R90"_s);
    QCOMPARE(f.Label1->text(), u"R90"_s);
}

void TestAblauf::aDrawnFigureLeavesTheFocusOnOk_data()
{
    QTest::addColumn<Stand>("lage");
    QTest::newRow("own fractal drawn") << Stand::EigeneGezeichnet;
    QTest::newRow("guess drawn") << Stand::RateGezeichnet;
}

// OK is the next step, and Enter or a screen reader's own key press it.
void TestAblauf::aDrawnFigureLeavesTheFocusOnOk()
{
    QFETCH(Stand, lage);
    Testfenster &f = *m_fenster;
    gehe(lage);
    QCOMPARE(QApplication::focusWidget(), f.BitBtn1);
}

void TestAblauf::theFocusComesBackToWhereItWasAfterAWindowCloses_data()
{
    QTest::addColumn<Stand>("lage");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<QString>("fenster");
    for (const char *fenster : {"exit question, No", "about box", "overview"}) {
        QTest::addRow("option choice, no control, %s", fenster) << Stand::Wahl << QString()
                                                                << QString::fromLatin1(fenster);
        QTest::addRow("guess drawn, BitBtn1, %s", fenster) << Stand::RateGezeichnet << u"BitBtn1"_s
                                                           << QString::fromLatin1(fenster);
        QTest::addRow("own fractal drawn, BitBtn1, %s", fenster) << Stand::EigeneGezeichnet << u"BitBtn1"_s
                                                                 << QString::fromLatin1(fenster);
    }
    // The help comes from the context menu of a list that can be used.
    for (const char *fenster : {"exit question, No", "about box", "help message", "overview"})
        QTest::addRow("rule entry, ComboBox2, %s", fenster) << Stand::EigeneEingabe << u"ComboBox2"_s
                                                            << QString::fromLatin1(fenster);
}

// A window over the main window takes the focus away; when it closes, the
// focus is back on the control that had it, or on none, never on the first
// control of the tab order, where Enter would press a mode button.
void TestAblauf::theFocusComesBackToWhereItWasAfterAWindowCloses()
{
    QFETCH(Stand, lage);
    QFETCH(QString, fokus);
    QFETCH(QString, fenster);
    Testfenster &f = *m_fenster;
    gehe(lage);
    // No control focused: the window itself may hold the focus, or nothing.
    const auto gefunden = [&f] { return QApplication::focusWidget() == &f ? nullptr : QApplication::focusWidget(); };
    QWidget *vorher = fokus.isEmpty() ? nullptr : f.findChild<QWidget *>(fokus);
    if (vorher)
        vorher->setFocus();
    QCOMPARE(gefunden(), vorher);
    const QString status = statuszeile(f);

    bool geschlossen = false;
    BeiModal schliessen([&](QWidget *offen) {
        if (auto *menue = qobject_cast<QMenu *>(offen))
            return QTest::keyClick(menue, Qt::Key_H);
        if (auto *box = qobject_cast<QMessageBox *>(offen))
            box->button(box->button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok)->click();
        else if (auto *info = qobject_cast<TbfsCxAbout *>(offen))
            kind<QPushButton>(info, "BtClose")->click();
        geschlossen = true;
    });
    if (fenster == u"exit question, No"_s) {
        fenstermanagerSchliesst(&f);
    } else if (fenster == u"about box"_s) {
        f.Info1->trigger();
    } else if (fenster == u"help message"_s) {
        rechtsklick(f.ComboBox3);
    } else {
        f.bersichtberdieTransformationen1->trigger();
        QVERIFY(uebersichtOffen(f) && !f.bedienbar());
        QTest::mouseClick(kind<QPushButton>(uebersicht(f), "BitBtn1"), Qt::LeftButton);
        geschlossen = true;
    }
    QVERIFY(geschlossen);
    QVERIFY(f.isVisible() && f.bedienbar());
    // As the window manager does once the window on top is gone.
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(gefunden(), vorher);

    // With no control focused, Enter presses OK only where it is shown.
    QTest::keyClick(vorher ? vorher : &f, Qt::Key_Return);
    if (lage == Stand::Wahl)
        QCOMPARE(statuszeile(f), status);
}

QTEST_MAIN(TestAblauf)
#include "test_ablauf.moc"
