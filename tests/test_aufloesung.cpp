// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout the program chooses for the screen it starts on. Each CTest entry
// runs this on another fake screen; the expected layout follows its height.
#include "Hilfsmittel.h"

#include "main_window/Programm.h"

#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each layout as its table gives it: the window's outer size, then the
// controls' places and sizes in the client area.
struct Layout
{
    const char *name;
    std::uint8_t stufenzahl;
    QSize fenster;
    QRect paintBox, gradient, panel1, panel2, richEdit;
    QPoint button1, button2, panel3, panel4, panel5, panel6, bitBtn, startknopf;
    int titelmitte;
    std::array<int, 3> titelPixel;
};

const Layout Mittel{"medium", 9, {800, 600}, {0, 0, 512, 512}, {0, 0, 512, 512}, {512, 0, 280, 512},
                    {0, 512, 792, 42}, {8, 4, 505, 34}, {8, 8}, {144, 8}, {0, 40}, {140, 61}, {0, 201},
                    {140, 201}, {100, 384}, {191, 480}, 256, {19, 16, 16}};
const Layout Gross{"large", 9, {1024, 768}, {0, 0, 512, 512}, {0, 0, 512, 512}, {512, 0, 504, 512},
                   {0, 512, 1016, 210}, {8, 4, 505, 34}, {113, 16}, {265, 16}, {112, 88}, {252, 109}, {112, 249},
                   {252, 249}, {213, 471}, {191, 480}, 256, {19, 16, 16}};
const Layout Klein{"small", 8, {640, 480}, {0, 0, 256, 256}, {0, 0, 256, 256}, {256, 0, 376, 434},
                   {0, 256, 256, 178}, {4, 4, 248, 60}, {52, 16}, {196, 16}, {48, 64}, {188, 85}, {48, 225},
                   {188, 225}, {144, 416}, {63, 224}, 128, {12, 11, 11}};

// The window as designed: an outer 800 x 600 round a client area of 792 x 554.
// The old platform's frame, caption and menu bar took the difference; the
// tables lay the panels out in what it left.
const QSize Rahmen = QSize(800, 600) - QSize(792, 554);

int bildschirmhoehe()
{
    return QGuiApplication::primaryScreen()->geometry().height();
}

const Layout &erwartet()
{
    const int hoehe = bildschirmhoehe();
    return hoehe == 600 ? Mittel : hoehe == 480 ? Klein : Gross;
}

bool ablehnen()
{
    return qgetenv("QUADRELWERK_ANTWORT") == "nein";
}

// Every top-level window that is shown, message boxes aside.
class Fensterzeuge : public QObject
{
public:
    Fensterzeuge() { qApp->installEventFilter(this); }
    QStringList gezeigt;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        auto *widget = qobject_cast<QWidget *>(objekt);
        if (ereignis->type() == QEvent::Show && widget && widget->isWindow() && !qobject_cast<QMessageBox *>(widget))
            gezeigt << QString::fromLatin1(widget->metaObject()->className());
        return false;
    }
};

} // namespace

class TestAufloesung : public Fenstertest
{
    Q_OBJECT

private slots:
    void monitorNamesOnlyTheThreeHeights_data();
    void monitorNamesOnlyTheThreeHeights();
    void everyControlTakesItsPlaceForTheScreenHeight();
    void aGameDrawsThreeToTheNPixelsOnTheLayoutsGrid();
    // Runs the whole program, so it comes last.
    void theProgramRunsAndEndsAsAnswered();

private:
    std::unique_ptr<Testfenster> neuesFenster(std::vector<Antworten::Frage> *fragen = nullptr);
};

std::unique_ptr<Testfenster> TestAufloesung::neuesFenster(std::vector<Antworten::Frage> *fragen)
{
    Antworten antworten({QMessageBox::Yes});
    // The computer's figure is R90/I/I.
    auto fenster = std::make_unique<Testfenster>(saatFuer({1, 0, 0, 0}));
    if (fragen)
        *fragen = antworten.fragen();
    return fenster;
}

void TestAufloesung::monitorNamesOnlyTheThreeHeights_data()
{
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<QString>("text");
    QTest::newRow("480") << 480 << u"640x480 pixels"_s;
    QTest::newRow("600") << 600 << u"800x600 pixels"_s;
    QTest::newRow("768") << 768 << u"1024x768 pixels"_s;
    QTest::newRow("720") << 720 << QString();
    QTest::newRow("1024") << 1024 << QString();
}

void TestAufloesung::monitorNamesOnlyTheThreeHeights()
{
    QFETCH(int, hoehe);
    QFETCH(QString, text);
    QCOMPARE(TBFSMonitor::Aufloesungstext(hoehe), text);

    // The monitor reads the screen it starts on.
    TBFSMonitor monitor;
    QCOMPARE(monitor.ActualRes(), TBFSMonitor::Aufloesungstext(bildschirmhoehe()));
}

void TestAufloesung::everyControlTakesItsPlaceForTheScreenHeight()
{
    if (ablehnen())
        QSKIP("the window never appears after No");
    std::vector<Antworten::Frage> fragen;
    const auto fenster = neuesFenster(&fragen);
    Testfenster &f = *fenster;
    const Layout &l = erwartet();
    qInfo("screen %dx%d: %s layout", QGuiApplication::primaryScreen()->geometry().width(), bildschirmhoehe(), l.name);

    if (&l == &Klein) {
        QCOMPARE(fragen.size(), std::size_t(1));
        QCOMPARE(fragen[0].titel, u"Zu geringe Auflösung"_s);
        QCOMPARE(fragen[0].text, u"Das Programm wurde für Auflösungen ab 800x600 geschrieben. Trotzdem ausführen ?"_s);
        QCOMPARE(fragen[0].vorgabe, QMessageBox::Yes);
        QVERIFY(fragen[0].ohneSymbol);
    } else {
        QVERIFY(fragen.empty());
    }
    QVERIFY(!f.AufloesungWurdeAbgelehnt());

    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Frame, caption and menu bar included, the window has the table's outer
    // size as far as the free area holds it. The panels the table lays out
    // to the client area's right and lower edges reach them still.
    // One that would fill the free area both ways is a pixel narrower: some
    // window managers would maximise it.
    const QSize frei = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize aussen = l.fenster.boundedTo(frei);
    QCOMPARE(f.frameGeometry().size(), aussen == frei ? aussen - QSize(1, 0) : aussen);
    QCOMPARE(f.minimumSize(), f.maximumSize());
    const QSize innen = f.centralWidget()->size();
    const QSize tabelle = l.fenster - Rahmen;
    for (auto [panel, soll] : {std::pair{f.Panel1, l.panel1}, std::pair{f.Panel2, l.panel2}}) {
        QCOMPARE(panel->pos(), soll.topLeft());
        QCOMPARE(panel->geometry().right(), soll.right() == tabelle.width() - 1 ? innen.width() - 1 : soll.right());
        QCOMPARE(panel->geometry().bottom(), soll.bottom() == tabelle.height() - 1 ? innen.height() - 1 : soll.bottom());
    }
    QCOMPARE(f.PaintBox1->geometry(), l.paintBox);
    QCOMPARE(sichtbareFlaeche(f).size(), l.paintBox.size());
    QCOMPARE(f.SRGradient1->geometry(), l.gradient);
    QCOMPARE(f.RichEdit1->geometry(), l.richEdit);
    QCOMPARE(f.Button1->pos(), l.button1);
    QCOMPARE(f.Button2->pos(), l.button2);
    QCOMPARE(f.Panel3->pos(), l.panel3);
    QCOMPARE(f.Panel4->pos(), l.panel4);
    QCOMPARE(f.Panel5->pos(), l.panel5);
    QCOMPARE(f.Panel6->pos(), l.panel6);
    QCOMPARE(f.BitBtn1->pos(), l.bitBtn);
    QCOMPARE(f.BitBtn1->size(), QSize(88, 25));
    QCOMPARE(f.SRColorButton1->pos(), l.startknopf);
    for (QWidget *quadrat : std::initializer_list<QWidget *>{f.Panel3, f.Panel5, f.Panel6})
        QCOMPARE(quadrat->size(), QSize(140, 161));

    const std::array<TBFSLabelGradient *, 3> titel{f.BFSLabelGradient1, f.BFSLabelGradient2, f.BFSLabelGradient3};
    const std::array<int, 3> oben{24, 96, 160};
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(titel[i]->font().pixelSize(), l.titelPixel[i]);
        QCOMPARE(titel[i]->size(), titel[i]->sizeHint());
        QCOMPARE(titel[i]->y(), oben[i]);
        QVERIFY(std::abs(titel[i]->x() + titel[i]->width() / 2 - l.titelmitte) <= 1);
        QVERIFY(titel[i]->geometry().right() < l.gradient.width());
    }
}

void TestAufloesung::aGameDrawsThreeToTheNPixelsOnTheLayoutsGrid()
{
    if (ablehnen())
        QSKIP("the window never appears after No");
    const auto fenster = neuesFenster();
    Testfenster &f = *fenster;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const Layout &l = erwartet();
    // The figures have 3^n pixels on a grid of 2^n a side.
    const long pixel = l.stufenzahl == 8 ? 6561 : 19683;

    f.SRColorButton1->click();
    f.Button2->click();
    QCOMPARE(bildabweichung(sichtbareFlaeche(f), sollbild(f, {1, 0, 0, 0})), QString());
    QCOMPARE(anzahl(sichtbareFlaeche(f), qRgb(0, 0, 0)), pixel);
    waehle(f.ComboBox1, 1);
    waehle(f.ComboBox2, 0);
    waehle(f.ComboBox3, 0);
    f.BitBtn1->click();
    QCOMPARE(anzahl(sichtbareFlaeche(f), qRgb(255, 255, 0)), pixel);
    QCOMPARE(anzahl(sichtbareFlaeche(f), qRgb(0, 0, 0)), 0L);

    // However narrow the box, each text replaces the last one in full.
    const auto text = [](int n) { return u"Status:\n"_s + Statustexte[std::size_t(n)]; };
    QCOMPARE(f.RichEdit1->toPlainText(), text(7));
    f.BitBtn1->click();
    QCOMPARE(f.RichEdit1->toPlainText(), text(8));
    f.BitBtn1->click();
    f.Button1->click();
    waehle(f.ComboBox1, 1);
    waehle(f.ComboBox2, 0);
    waehle(f.ComboBox3, 0);
    f.BitBtn1->click();
    QCOMPARE(f.RichEdit1->toPlainText(), text(0));
    f.BitBtn1->click();
    f.Button2->click();
    QCOMPARE(f.RichEdit1->toPlainText(), text(5));
    if (&l == &Klein)
        QVERIFY(f.RichEdit1->document()->lastBlock().layout()->lineCount() > 1);
}

void TestAufloesung::theProgramRunsAndEndsAsAnswered()
{
    Fensterzeuge zeuge;
    const bool klein = bildschirmhoehe() == 480;
    if (ablehnen()) {
        Antworten antworten({QMessageBox::No});
        QCOMPARE(Programmablauf(), 0);
        QCOMPARE(antworten.fragen().size(), std::size_t(1));
        QCOMPARE(antworten.fragen()[0].titel, u"Zu geringe Auflösung"_s);
        QVERIFY2(zeuge.gezeigt.isEmpty(), qPrintable(zeuge.gezeigt.join(u", ")));
        return;
    }

    Antworten antworten(klein ? std::initializer_list{QMessageBox::Yes, QMessageBox::Yes}
                              : std::initializer_list{QMessageBox::Yes});
    QTimer schliessen;
    connect(&schliessen, &QTimer::timeout, [] {
        for (QWidget *fenster : QApplication::topLevelWidgets())
            if (auto *hauptfenster = qobject_cast<TForm1 *>(fenster); hauptfenster && hauptfenster->isVisible())
                QTest::keyClick(hauptfenster, Qt::Key_B, Qt::ControlModifier);
    });
    schliessen.start(50);
    QCOMPARE(Programmablauf(), 0);
    QCOMPARE(antworten.fragen().back().titel, u"Ende ?"_s);
    QCOMPARE(antworten.fragen().size(), std::size_t(klein ? 2 : 1));
    QCOMPARE(zeuge.gezeigt, QStringList{u"TForm1"_s});
}

QTEST_MAIN(TestAufloesung)
#include "test_aufloesung.moc"
