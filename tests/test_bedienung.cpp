// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How the controls meet the mouse and the eye: the design's fixed colours,
// lists that are off yet readable, the wheel, a double click on OK, the open
// list's rows and Qt's own texts in German.
#include "Hilfsmittel.h"

#include "components/Auswahlliste.h"
#include "components/Designfarben.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

double leuchtdichte(QRgb farbe)
{
    const auto kanal = [](int wert) {
        const double anteil = wert / 255.0;
        return anteil <= 0.04045 ? anteil / 12.92 : std::pow((anteil + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) + 0.0722 * kanal(qBlue(farbe));
}

// As the WCAG define it: 4.5:1 is the least for text.
double kontrast(QRgb a, QRgb b)
{
    const double la = leuchtdichte(a);
    const double lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void rad(QWidget *ziel)
{
    const QPointF stelle(ziel->width() / 2.0, ziel->height() / 2.0);
    QWheelEvent ereignis(stelle, ziel->mapToGlobal(stelle), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
    QApplication::sendEvent(ziel, &ereignis);
}

} // namespace

class TestBedienung : public Fenstertest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void designColoursAreTheStylesLightOnes();
    void listsThatAreOffLookOffAndRead();
    void wheelChangesOnlyTheFocusedList();
    void doubleClickOnOkIsOneClick();
    void openListRowsHaveTheDesignsHeight();
    void qtsOwnTextsAreGerman();
    void aChoiceReportedTwiceActsOnce();

private:
    void eigeneRegelEintragen();

    std::unique_ptr<Testfenster> m_fenster;
};

void TestBedienung::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestBedienung::init()
{
    m_fenster = std::make_unique<Testfenster>();
    QVERIFY(zeigenUndAktivieren(m_fenster.get()));
}

void TestBedienung::cleanup()
{
    m_fenster.reset();
}

// Own rule entry with I / R90 / H chosen, OK enabled.
void TestBedienung::eigeneRegelEintragen()
{
    QTest::mouseClick(m_fenster->SRColorButton1, Qt::LeftButton);
    QTest::mouseClick(m_fenster->Button1, Qt::LeftButton);
    waehle(m_fenster->ComboBox1, 0);
    waehle(m_fenster->ComboBox3, 1);
    waehle(m_fenster->ComboBox2, 4);
}

void TestBedienung::designColoursAreTheStylesLightOnes()
{
    // The windows' pictures stay as they were: the fixed colours are those
    // the style gives where the desktop asks for none, as here.
    std::unique_ptr<QStyle> stil(QStyleFactory::create(u"Fusion"_s));
    const QPalette licht = stil->standardPalette();
    const QPalette design = Designpalette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int rolle = 0; rolle < QPalette::NColorRoles; ++rolle) {
            const auto r = QPalette::ColorRole(rolle);
            QVERIFY2(design.color(gruppe, r).rgba() == licht.color(gruppe, r).rgba(),
                     qPrintable(u"group %1, role %2: %3, not %4"_s.arg(gruppe).arg(rolle).arg(
                         design.color(gruppe, r).name(QColor::HexArgb), licht.color(gruppe, r).name(QColor::HexArgb))));
        }
    QCOMPARE(m_fenster->palette().color(QPalette::Window), design.color(QPalette::Window));
}

void TestBedienung::listsThatAreOffLookOffAndRead()
{
    eigeneRegelEintragen();
    auto *aus = m_fenster->ComboBox2;
    const QImage an = m_fenster->ComboBox1->grab().toImage();
    QTest::mouseClick(m_fenster->BitBtn1, Qt::LeftButton);
    QVERIFY(!aus->isEnabled());
    QCOMPARE(aus->currentText(), u"H"_s);

    // The text's darkest pixel on the face, the most frequent colour of the
    // field the text stands in, left of the arrow.
    const QImage bild = aus->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect feld(3, 3, aus->width() - 24, aus->height() - 6);
    std::map<QRgb, int> haeufigkeit;
    QRgb schrift = qRgb(255, 255, 255);
    for (int y = feld.top(); y <= feld.bottom(); ++y)
        for (int x = feld.left(); x <= feld.right(); ++x) {
            const QRgb farbe = bild.pixel(x, y) & 0xFFFFFF;
            ++haeufigkeit[farbe];
            if (leuchtdichte(farbe) < leuchtdichte(schrift))
                schrift = farbe;
        }
    const QRgb grund =
        std::max_element(haeufigkeit.begin(), haeufigkeit.end(), [](auto a, auto b) { return a.second < b.second; })
            ->first;
    const double wert = kontrast(schrift, grund);
    qInfo("list that is off: text %s on %s, %.2f:1", qPrintable(QColor(schrift).name()),
          qPrintable(QColor(grund).name()), wert);
    QVERIFY2(wert >= 4.5, qPrintable(u"%1:1"_s.arg(wert)));
    // Still greyed: its text is not the black of a list that is on.
    QVERIFY(schrift != qRgb(0, 0, 0));
    QVERIFY(anzahl(an, qRgb(0, 0, 0)) > 0);
}

void TestBedienung::wheelChangesOnlyTheFocusedList()
{
    QTest::mouseClick(m_fenster->SRColorButton1, Qt::LeftButton);
    QTest::mouseClick(m_fenster->Button1, Qt::LeftButton);
    auto *fokussiert = m_fenster->ComboBox3;
    auto *andere = m_fenster->ComboBox1;
    QVERIFY(fokussiert->hasFocus());
    QSignalSpy gewaehlt(andere, &QComboBox::activated);

    rad(andere);
    QCOMPARE(andere->currentIndex(), -1);
    QCOMPARE(gewaehlt.size(), 0);
    QVERIFY2(fokussiert->hasFocus(), "the wheel took the focus");
    QCOMPARE(m_fenster->Label2->text(), u"(0;0)"_s);

    andere->setFocus(Qt::TabFocusReason);
    rad(andere);
    QCOMPARE(andere->currentIndex(), 0);
    QCOMPARE(gewaehlt.size(), 1);
    QCOMPARE(m_fenster->Label2->text(), u"I"_s);
}

void TestBedienung::doubleClickOnOkIsOneClick()
{
    eigeneRegelEintragen();
    auto *ok = m_fenster->BitBtn1;
    QVERIFY(ok->isEnabled());
    // As Qt delivers a double click to a widget: press, release, then the
    // second press as a double click, and its release.
    QTest::mouseClick(ok, Qt::LeftButton);
    const QPointF mitte = QRectF(ok->rect()).center();
    QMouseEvent doppelt(QEvent::MouseButtonDblClick, mitte, ok->mapToGlobal(mitte), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(ok, &doppelt);
    QTest::mouseRelease(ok, Qt::LeftButton);

    QCOMPARE(statuszeile(*m_fenster), u"Klicken Sie auf \"OK\" um zum Programm-Anfang zu gelangen."_s);
    QVERIFY2(m_fenster->Panel3->isVisible(), "the quadrant squares are gone");
    QVERIFY2(!m_fenster->SRGradient1->isVisible(), "the figure is covered");
    // A click after it goes on as ever.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(statuszeile(*m_fenster), u"Wählen Sie eine Programm-Option."_s);
}

void TestBedienung::openListRowsHaveTheDesignsHeight()
{
    QTest::mouseClick(m_fenster->SRColorButton1, Qt::LeftButton);
    QTest::mouseClick(m_fenster->Button1, Qt::LeftButton);
    auto *liste = m_fenster->ComboBox3;
    liste->showPopup();
    QAbstractItemView *popup = liste->view();
    QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
    for (int zeile = 0; zeile < liste->count(); ++zeile)
        QCOMPARE(popup->visualRect(liste->model()->index(zeile, 0)).height(), 13);
    // Eight rows and the popup's frame: no more of the window than that.
    const int rahmen = popup->window()->height() - popup->viewport()->height();
    QVERIFY2(popup->window()->height() <= 8 * 13 + rahmen,
             qPrintable(u"the open list is %1 px high"_s.arg(popup->window()->height())));
    qInfo("open list: %d px high, frame %d px", popup->window()->height(), rahmen);
    // Each item's text fits in its row.
    QVERIFY(liste->fontMetrics().height() <= 13);
    liste->hidePopup();
}

void TestBedienung::qtsOwnTextsAreGerman()
{
    // The menus' keys, as the menus write them.
    QCOMPARE(m_fenster->Beenden1->shortcut().toString(QKeySequence::NativeText), u"Strg+B"_s);
    // A message box's answers.
    QMessageBox box(QMessageBox::NoIcon, u"Ende ?"_s, {}, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), u"&Ja"_s);
    QCOMPARE(box.button(QMessageBox::No)->text(), u"&Nein"_s);
}

// Qt 6.4 reports one Return in the open popup twice while a screen reader
// listens: the choice is acted on once; a choice of the item shown changes
// nothing.
void TestBedienung::aChoiceReportedTwiceActsOnce()
{
    QComboBox liste;
    liste.addItems({u"I"_s, u"R90"_s, u"R180"_s});
    liste.setCurrentIndex(-1);
    int gewaehlt = 0;
    BeiWahl(&liste, &liste, [&gewaehlt] { ++gewaehlt; });
    liste.setCurrentIndex(1);
    emit liste.activated(1);
    emit liste.activated(1);
    QCOMPARE(gewaehlt, 1);
    emit liste.activated(1);
    QCOMPARE(gewaehlt, 1);
    liste.setCurrentIndex(2);
    emit liste.activated(2);
    QCOMPARE(gewaehlt, 2);
}

QTEST_MAIN(TestBedienung)
#include "test_bedienung.moc"
