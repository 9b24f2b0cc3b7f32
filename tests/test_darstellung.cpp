// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the eye sees of the windows' own drawing: the title labels' frames at
// any scale, the overview's picture and the columns of its text.
#include "Hilfsmittel.h"

#include "components/bfsLabelGrad.h"
#include "secondary/Bilder.h"
#include "secondary/Unit2.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace Qt::Literals::StringLiterals;

class TestDarstellung : public QObject
{
    Q_OBJECT

private slots:
    void labelFrameIsClosedWithNothingOfTheFaceOutside_data();
    void labelFrameIsClosedWithNothingOfTheFaceOutside();
    void overviewQuadrantsReachTheOutlineAndTheCross();
    void overviewColonsStandOneUnderTheOther();
    void aListThatIsOffLooksOff();
};

void TestDarstellung::labelFrameIsClosedWithNothingOfTheFaceOutside_data()
{
    QTest::addColumn<qreal>("faktor");
    QTest::addColumn<QPoint>("lage");
    for (const qreal faktor : {1.0, 1.25, 1.5, 2.0}) {
        // Logical places whose device position is whole, half and a quarter.
        for (const QPoint lage : {QPoint(8, 8), QPoint(7, 13), QPoint(9, 11)})
            QTest::addRow("%g at %d,%d", faktor, lage.x(), lage.y()) << faktor << lage;
    }
}

// Rendered at a device pixel ratio: the frame's four edges are whole lines
// (red, or red under the caption's white), and no pixel of the label's
// blue-to-black face lies outside them.
void TestDarstellung::labelFrameIsClosedWithNothingOfTheFaceOutside()
{
    QFETCH(qreal, faktor);
    QFETCH(QPoint, lage);
    QWidget grund;
    grund.resize(300, 60);
    QPalette gruen = grund.palette();
    gruen.setColor(QPalette::Window, QColor(0, 160, 0));
    grund.setPalette(gruen);
    grund.setAutoFillBackground(true);
    auto *label = new TBFSLabelGradient(&grund);
    QFont schrift = label->font();
    schrift.setPixelSize(19);
    label->setFont(schrift);
    label->setText(u"Modifiziertes Quadrelwerk"_s);
    QPalette weiss = label->palette();
    weiss.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(weiss);
    label->move(lage);
    label->resize(label->sizeHint());

    QImage bild((QSizeF(grund.size()) * faktor).toSize(), QImage::Format_RGB32);
    bild.setDevicePixelRatio(faktor);
    bild.fill(Qt::white);
    grund.render(&bild);

    QRect rahmen;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == qRgb(255, 0, 0))
                rahmen |= QRect(x, y, 1, 1);
    QVERIFY(!rahmen.isEmpty());
    const QRectF erwartet(QPointF(lage) * faktor, QSizeF(label->size()) * faktor);
    QVERIFY2(QRectF(rahmen).adjusted(-1, -1, 1, 1).contains(erwartet.adjusted(0.5, 0.5, -0.5, -0.5)),
             qPrintable(u"frame %1,%2 %3x%4"_s.arg(rahmen.x()).arg(rahmen.y()).arg(rahmen.width()).arg(rahmen.height())));
    const auto aufDemRahmen = [&](int x, int y) {
        const QColor c(bild.pixel(x, y));
        return c.red() == 255 && c.green() == c.blue();
    };
    for (int x = rahmen.left(); x <= rahmen.right(); ++x) {
        QVERIFY2(aufDemRahmen(x, rahmen.top()), qPrintable(u"top at %1"_s.arg(x)));
        QVERIFY2(aufDemRahmen(x, rahmen.bottom()), qPrintable(u"bottom at %1"_s.arg(x)));
    }
    for (int y = rahmen.top(); y <= rahmen.bottom(); ++y) {
        QVERIFY2(aufDemRahmen(rahmen.left(), y), qPrintable(u"left at %1"_s.arg(y)));
        QVERIFY2(aufDemRahmen(rahmen.right(), y), qPrintable(u"right at %1: %2"_s.arg(y).arg(QColor(bild.pixel(rahmen.right(), y)).name())));
    }
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c(bild.pixel(x, y));
            const bool gesicht = c.red() == 0 && c.green() == 0;
            QVERIFY2(!gesicht || rahmen.contains(x, y), qPrintable(u"face outside at %1,%2"_s.arg(x).arg(y)));
        }
    }
}

// Every pixel inside a quadrant, up to the outline and the cross, is the
// quadrant's white or grey, or the red of a mark.
void TestDarstellung::overviewQuadrantsReachTheOutlineAndTheCross()
{
    const QImage bild = Uebersichtsbild();
    const QColor weiss(Qt::white), grau(128, 128, 128), rot(Qt::red);
    for (int code = 0; code < 8; ++code) {
        const int links = UebersichtLinks[std::size_t(code)];
        for (const QRect quadrant : {QRect(1, 1, 47, 47), QRect(49, 1, 49, 47), QRect(1, 49, 47, 49),
                                     QRect(49, 49, 49, 49)}) {
            // The quadrant's colour is the one at its corner by the outline, off every mark.
            const int x0 = quadrant.left() == 1 ? 1 : quadrant.right();
            const QColor farbe(bild.pixel(links + x0, quadrant.top() + quadrant.height() / 2 + 3));
            QVERIFY2(farbe == weiss || farbe == grau, qPrintable(u"code %1: %2"_s.arg(code).arg(farbe.name())));
            for (int y = quadrant.top(); y <= quadrant.bottom(); ++y) {
                for (int x = quadrant.left(); x <= quadrant.right(); ++x) {
                    const QColor c(bild.pixel(links + x, y));
                    QVERIFY2(c == farbe || c == rot, qPrintable(u"code %1 at %2,%3"_s.arg(code).arg(x).arg(y)));
                }
            }
        }
    }
}

// The colons stand in one column, in the face the box uses, and the lines
// read as they do.
void TestDarstellung::overviewColonsStandOneUnderTheOther()
{
    TForm2 uebersicht(nullptr);
    uebersicht.show();
    QVERIFY(QTest::qWaitForWindowExposed(&uebersicht));
    QTextDocument *dokument = kind<QTextEdit>(&uebersicht, "RichEdit1")->document();
    dokument->documentLayout()->documentSize();
    QList<qreal> spalten;
    for (QTextBlock zeile = dokument->begin(); zeile.isValid(); zeile = zeile.next()) {
        const int doppelpunkt = int(zeile.text().indexOf(u':'));
        QVERIFY(doppelpunkt > 0);
        QVERIFY(zeile.layout()->lineCount() == 1);
        spalten << zeile.layout()->lineAt(0).cursorToX(doppelpunkt);
    }
    QCOMPARE(spalten.size(), 8);
    const auto [kleinste, groesste] = std::minmax_element(spalten.begin(), spalten.end());
    QVERIFY2(*groesste - *kleinste < 1.0, qPrintable(u"colons from %1 to %2"_s.arg(*kleinste).arg(*groesste)));
    QCOMPARE(kind<QTextEdit>(&uebersicht, "RichEdit1")->toPlainText().split(u'\n').first(), u"I         : Identität"_s);
}

// The design gives the lists black text; a list that is off shows the
// toolkit's disabled text, not the same black.
void TestDarstellung::aListThatIsOffLooksOff()
{
    Testfenster fenster;
    for (QComboBox *liste : {fenster.ComboBox1, fenster.ComboBox2, fenster.ComboBox3}) {
        const QPalette farben = liste->palette();
        QCOMPARE(farben.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
        // A grey, as the toolkit greys it; test_bedienung measures that it reads.
        const QColor aus = farben.color(QPalette::Disabled, QPalette::Text);
        QVERIFY(aus.red() == aus.green() && aus.green() == aus.blue());
        QVERIFY(aus != QColor(Qt::black));
    }
}

QTEST_MAIN(TestDarstellung)
#include "test_darstellung.moc"
