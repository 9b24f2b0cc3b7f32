// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: what it shows at start, its status box, its start-screen
// pictures and its drawing surface. Closing it is test_schliessen's.
#include "Hilfsmittel.h"

#include "components/Einstellungen.h"

#include <QAbstractTextDocumentLayout>

#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <QToolButton>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestHauptfenster : public Fenstertest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startScreenShowsStatusOneAndOnlyTheCover();
    void settingsTakeOnlyNumbersInTheirRange_data();
    void settingsTakeOnlyNumbersInTheirRange();
    void fixedWindowRefusesToBeMaximised();
    void statusTextIsReplacedInFullHoweverItWraps();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void startScreenPictures();
    void startButtonSwapsItsEdgesWhileHeldAndClicksOnRelease();
    void enterAndTabDoNothingOnTheStartScreen();
    void drawingSurfaceKeepsItsFigureAndClearsWhenUncovered();
    void menuBarExtensionShowsTheStylesIcon_data();
    void menuBarExtensionShowsTheStylesIcon();

private:
    std::unique_ptr<Testfenster> m_fenster;
};

void TestHauptfenster::initTestCase()
{
    // The tests close many windows; the application must outlive them all.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestHauptfenster::init()
{
    // The computer's figure is R90/I/I.
    m_fenster = std::make_unique<Testfenster>(saatFuer({1, 0, 0, 0}));
    QVERIFY(zeigenUndAktivieren(m_fenster.get()));
}

void TestHauptfenster::cleanup()
{
    m_fenster.reset();
}

void TestHauptfenster::startScreenShowsStatusOneAndOnlyTheCover()
{
    Testfenster &f = *m_fenster;
    QCOMPARE(f.windowTitle(), u"Modifiziertes Quadrelwerk - Darstellung des Sierpinski - Dreiecks und seinen Varianten"_s);
    // Fitted to the window's outer size, the client area holds the design's.
    QVERIFY(QRect(QPoint(), f.centralWidget()->size()).contains(QRect(0, 0, 792, 554)));
    QCOMPARE(f.minimumSize(), f.maximumSize());
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QCOMPARE(f.RichEdit1->document()->blockCount(), 2);
    QCOMPARE(f.RichEdit1->document()->firstBlock().text(), u"Status:"_s);
    QCOMPARE(statuszeile(f), Statustexte[1]);
    QVERIFY(!f.RichEdit1->isEnabled());

    for (QWidget *gezeigt : std::initializer_list<QWidget *>{f.PaintBox1, f.SRGradient1, f.BFSLabelGradient1,
                                                             f.BFSLabelGradient2, f.BFSLabelGradient3, f.SRColorButton1,
                                                             f.Panel1, f.Panel2, f.RichEdit1})
        QVERIFY2(gezeigt->isVisible(), qPrintable(gezeigt->objectName()));
    for (QWidget *verborgen : std::initializer_list<QWidget *>{f.Button1, f.Button2, f.Panel3, f.Panel4, f.Panel5,
                                                               f.Panel6, f.BitBtn1, f.ComboBox1, f.ComboBox2,
                                                               f.ComboBox3, f.Label1, f.Label2, f.Label4})
        QVERIFY2(!verborgen->isVisible(), qPrintable(verborgen->objectName()));
    QVERIFY(f.Button1->isEnabled() && f.Button2->isEnabled() && f.SRColorButton1->isEnabled());
    QVERIFY(!f.BitBtn1->isEnabled());
    for (QComboBox *liste : {f.ComboBox1, f.ComboBox2, f.ComboBox3}) {
        QCOMPARE(liste->currentIndex(), -1);
        QCOMPARE(liste->count(), 8);
        for (int code = 0; code < 8; ++code)
            QCOMPARE(liste->itemText(code), Symmetrien[std::size_t(code)]);
        QVERIFY(liste->isEnabled());
    }

    // What the start leaves for the first game, its grid and colour, shows in
    // that game: test_ablauf's table and the drawing surface below.
    QVERIFY(!f.AufloesungWurdeAbgelehnt());

    // The title lines stand centred on the drawing area.
    for (QWidget *titel : {static_cast<QWidget *>(f.BFSLabelGradient1), static_cast<QWidget *>(f.BFSLabelGradient2),
                           static_cast<QWidget *>(f.BFSLabelGradient3)})
        QVERIFY(std::abs(titel->geometry().center().x() + 1 - 256) <= 1);
    QCOMPARE(f.Datei1->title(), u"&Datei"_s);
    QCOMPARE(f.Beenden1->shortcut(), QKeySequence(u"Ctrl+B"_s));
}

void TestHauptfenster::settingsTakeOnlyNumbersInTheirRange_data()
{
    QTest::addColumn<QByteArray>("wert");
    QTest::addColumn<qint64>("saat"); // -1: the time of day's
    QTest::addColumn<int>("rhythmus"); // 0: the clock's
    QTest::newRow("unset") << QByteArray() << qint64(-1) << 0;
    QTest::newRow("1") << QByteArray("1") << qint64(1) << 1;
    QTest::newRow("2048") << QByteArray("2048") << qint64(2048) << 2048;
    QTest::newRow("65536") << QByteArray("65536") << qint64(65536) << 65536;
    QTest::newRow("65537") << QByteArray("65537") << qint64(65537) << 0;
    QTest::newRow("0") << QByteArray("0") << qint64(0) << 0;
    QTest::newRow("4294967295") << QByteArray("4294967295") << qint64(4294967295) << 0;
    QTest::newRow("4294967296") << QByteArray("4294967296") << qint64(-1) << 0;
    QTest::newRow("-1") << QByteArray("-1") << qint64(-1) << 0;
    QTest::newRow("0x10") << QByteArray("0x10") << qint64(-1) << 0;
    QTest::newRow("12 steps") << QByteArray("12 steps") << qint64(-1) << 0;
}

// QUADRELWERK_SAAT and QUADRELWERK_DIENSTRHYTHMUS: anything but a decimal
// number in range leaves the program as it is without them.
void TestHauptfenster::settingsTakeOnlyNumbersInTheirRange()
{
    QFETCH(QByteArray, wert);
    QFETCH(qint64, saat);
    QFETCH(int, rhythmus);
    const QByteArray vorher = qgetenv("QUADRELWERK_SAAT");
    const auto zurueck = qScopeGuard([&vorher] {
        qputenv("QUADRELWERK_SAAT", vorher);
        qunsetenv("QUADRELWERK_DIENSTRHYTHMUS");
    });
    for (const char *name : {"QUADRELWERK_SAAT", "QUADRELWERK_DIENSTRHYTHMUS"}) {
        if (wert.isNull())
            qunsetenv(name);
        else
            qputenv(name, wert);
    }
    const std::optional<std::uint32_t> gelesen = Einstellungen::Saat();
    QCOMPARE(gelesen ? qint64(*gelesen) : -1, saat);
    QCOMPARE(Einstellungen::Dienstrhythmus(), rhythmus);
}

// A frame that offers to maximise the window anyway (Qt's own on Wayland)
// leaves it at its size: the layout is in fixed pixels.
void TestHauptfenster::fixedWindowRefusesToBeMaximised()
{
    Testfenster &f = *m_fenster;
    const QSize vorher = f.size();
    // What the maximise box of Qt's Wayland frames asks for.
    f.windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY(!(f.windowHandle()->windowStates() & Qt::WindowMaximized));
    QVERIFY(!f.isMaximized());
    QCOMPARE(f.size(), vorher);
}

// Through both games, each status text replaces the one before in full.
void TestHauptfenster::statusTextIsReplacedInFullHoweverItWraps()
{
    Testfenster &f = *m_fenster;
    f.RichEdit1->setGeometry(4, 4, 248, 60); // as narrow as it ever gets
    QTextDocument *dokument = f.RichEdit1->document();
    // The texts that were wrapped over display lines when the next one came:
    // a replacement that went by display lines would leave a piece of them.
    QSet<QString> umbrochen;
    const auto zeigt = [&](int n) {
        QCOMPARE(f.RichEdit1->toPlainText(), u"Status:\n"_s + Statustexte[std::size_t(n)]);
        QCOMPARE(dokument->blockCount(), 2);
        const QTextBlock block = dokument->findBlockByNumber(1);
        dokument->documentLayout()->blockBoundingRect(block);
        if (block.layout()->lineCount() > 1)
            umbrochen.insert(block.text());
    };
    // The waiting text, read while the figure is drawn.
    int waehrendZeichnung = 0;
    QTimer mittendrin;
    connect(&mittendrin, &QTimer::timeout, &f, [&] {
        if (f.ZeichnetGerade() && waehrendZeichnung++ == 0)
            zeigt(6);
    });
    const auto zeichnend = [&](QAbstractButton *knopf) {
        waehrendZeichnung = 0;
        mittendrin.start(0);
        QTest::mouseClick(knopf, Qt::LeftButton);
        mittendrin.stop();
        QVERIFY(waehrendZeichnung > 0);
    };

    zeigt(1);
    QTest::mouseClick(f.SRColorButton1, Qt::LeftButton);
    zeigt(2);
    zeichnend(f.Button2);
    zeigt(5);
    eintragen(f, {0, 0, 0, 0});
    zeigt(4);
    zeichnend(f.BitBtn1);
    zeigt(7);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    zeigt(8);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    zeigt(2);
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    zeigt(3);
    eintragen(f, {0, 0, 0, 0});
    zeichnend(f.BitBtn1);
    zeigt(0);
    for (int n : {1, 5, 6, 8})
        QVERIFY2(umbrochen.contains(Statustexte[std::size_t(n)]), qPrintable(Statustexte[std::size_t(n)]));
}

void TestHauptfenster::captionsFitTheirControls_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Button1", "Button2", "BitBtn1", "SRColorButton1", "BFSLabelGradient1",
                             "BFSLabelGradient2", "BFSLabelGradient3", "Label1", "Label2", "Label4"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// No caption is cut off with the stand-in fonts.
void TestHauptfenster::captionsFitTheirControls()
{
    QFETCH(QString, name);
    auto *control = m_fenster->findChild<QWidget *>(name);
    QVERIFY(control);
    QString text = control->property("text").toString();
    text.remove(u'&');
    const QFontMetrics metrik(control->font());
    const int rand = qobject_cast<QPushButton *>(control) ? 8 : 0;
    const int symbol = name == u"BitBtn1"_s ? 20 : 0;
    QVERIFY2(metrik.horizontalAdvance(text) + rand + symbol <= control->width(), qPrintable(text));
    QVERIFY(metrik.height() <= control->height());
}

void TestHauptfenster::startScreenPictures()
{
    Testfenster &f = *m_fenster;
    const QImage bild = f.centralWidget()->grab().toImage();
    const auto rgb = [&bild](QPoint p) { return QColor(bild.pixel(p)).toRgb(); };

    // Gradient: band i has (i, i, 128 + i / 2), two rows a band on 512 rows.
    for (int band : {0, 37, 128, 200, 255}) {
        const QPoint p(500, 2 * band + 1);
        QCOMPARE(rgb(p), QColor(band, band, 128 + band / 2));
    }

    // Title label: red frame, then blue at the top down to black at the bottom.
    const QRect titel = f.BFSLabelGradient3->geometry();
    QCOMPARE(rgb(titel.topLeft()), QColor(Qt::red));
    QCOMPARE(rgb(titel.bottomRight()), QColor(Qt::red));
    QCOMPARE(rgb(QPoint(titel.center().x(), titel.top())), QColor(Qt::red));
    const QColor oben = rgb(titel.topLeft() + QPoint(1, 1));
    const QColor unten = rgb(titel.bottomLeft() + QPoint(1, -1));
    QVERIFY(oben.red() == 0 && oben.green() == 0 && oben.blue() >= 200);
    QVERIFY(unten.red() == 0 && unten.green() == 0 && unten.blue() <= 40);

    // Start button at rest: light outer edge top-left, black bottom-right; the
    // bevel light top-left, dark blue bottom-right; a blue face.
    const QRect knopf = f.SRColorButton1->geometry();
    const QColor hell(127, 127, 255);
    const QColor dunkel(0, 0, 102);
    QCOMPARE(rgb(knopf.topLeft() + QPoint(5, 0)), hell);
    QCOMPARE(rgb(knopf.topLeft() + QPoint(0, 5)), hell);
    QCOMPARE(rgb(knopf.bottomRight() - QPoint(5, 0)), QColor(Qt::black));
    QCOMPARE(rgb(knopf.bottomRight() - QPoint(0, 5)), QColor(Qt::black));
    QCOMPARE(rgb(knopf.topLeft() + QPoint(5, 1)), hell);
    QCOMPARE(rgb(knopf.bottomRight() - QPoint(5, 1)), dunkel);
    QCOMPARE(rgb(knopf.bottomRight() - QPoint(1, 5)), dunkel);
    QCOMPARE(rgb(knopf.topLeft() + QPoint(3, 3)), QColor(Qt::blue));
}

void TestHauptfenster::startButtonSwapsItsEdgesWhileHeldAndClicksOnRelease()
{
    Testfenster &f = *m_fenster;
    QSignalSpy klicks(f.SRColorButton1, &QAbstractButton::clicked);
    QTest::mousePress(f.SRColorButton1, Qt::LeftButton);
    const QImage gedrueckt = f.SRColorButton1->grab().toImage();
    const QRect r = f.SRColorButton1->rect();
    QCOMPARE(QColor(gedrueckt.pixel(5, 0)), QColor(Qt::black));
    QCOMPARE(QColor(gedrueckt.pixel(r.right(), 5)), QColor(127, 127, 255));
    QCOMPARE(QColor(gedrueckt.pixel(5, 1)), QColor(0, 0, 102));
    QCOMPARE(QColor(gedrueckt.pixel(r.right() - 1, 5)), QColor(127, 127, 255));
    QCOMPARE(klicks.count(), 0);

    QTest::mouseRelease(f.SRColorButton1, Qt::LeftButton);
    QCOMPARE(klicks.count(), 1);
    QVERIFY(f.Button1->isVisible());
}

void TestHauptfenster::enterAndTabDoNothingOnTheStartScreen()
{
    Testfenster &f = *m_fenster;
    QTest::keyClick(&f, Qt::Key_Return);
    QTest::keyClick(&f, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(statuszeile(f), Statustexte[1]);
    QVERIFY(f.SRGradient1->isVisible() && !f.Button1->isVisible());

    QTest::keyClick(&f, Qt::Key_Tab);
    QWidget *fokus = QApplication::focusWidget();
    QVERIFY2(!fokus || fokus == &f, fokus ? qPrintable(fokus->objectName()) : "");
}

void TestHauptfenster::drawingSurfaceKeepsItsFigureAndClearsWhenUncovered()
{
    Testfenster &f = *m_fenster;
    const QRgb hintergrund = f.palette().color(QPalette::Window).rgb();
    // The computer's figure, R90/I/I, drawn on the covered area.
    geheZu(f, Stand::Rateeingabe, {}, {});
    QVERIFY(!f.SRGradient1->isVisible());
    QImage bild = sichtbareFlaeche(f);
    QCOMPARE(anzahl(bild, qRgb(0, 0, 0)), 19683L);
    QCOMPARE(anzahl(bild, hintergrund), 512L * 512 - 19683);

    f.hide();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(sichtbareFlaeche(f), bild);

    // Drawn again while uncovered: the guess I/I/I goes over the computer's figure.
    eintragen(f, {0, 0, 0, 0});
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    bild = sichtbareFlaeche(f);
    QCOMPARE(anzahl(bild, qRgb(0, 0, 0)), 16867L);
    QCOMPARE(anzahl(bild, qRgb(255, 255, 0)), 19683L);

    // Once covered and uncovered, a drawing starts on an empty area: the
    // computer's rule shown, back to the choice, and an own rule V/I/I.
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QVERIFY(f.SRGradient1->isVisible());
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    eintragen(f, {5, 0, 0, 0});
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    bild = sichtbareFlaeche(f);
    QCOMPARE(anzahl(bild, qRgb(0, 0, 0)), 19683L);
    QCOMPARE(anzahl(bild, hintergrund), 512L * 512 - 19683);
}

void TestHauptfenster::menuBarExtensionShowsTheStylesIcon_data()
{
    QTest::addColumn<int>("groesse");
    QTest::addColumn<qreal>("faktor");
    QTest::addColumn<QIcon::Mode>("art");
    for (const int groesse : {8, 16, 24})
        for (const qreal faktor : {1.0, 1.5, 2.0})
            QTest::addRow("%d px at %g", groesse, faktor) << groesse << faktor << QIcon::Normal;
    QTest::addRow("off") << 16 << 1.0 << QIcon::Disabled;
}

// The button the menu bar shows where its menus do not fit gets its icon
// only when it is drawn: the base style's, as it would draw it.
void TestHauptfenster::menuBarExtensionShowsTheStylesIcon()
{
    QFETCH(int, groesse);
    QFETCH(qreal, faktor);
    QFETCH(QIcon::Mode, art);
    QMenuBar *leiste = m_fenster->menuBar();
    const auto *erweiterung = leiste->findChild<QToolButton *>(u"qt_menubar_ext_button"_s);
    QVERIFY(erweiterung);
    const auto *stil = qobject_cast<const QProxyStyle *>(QApplication::style());
    QVERIFY(stil);
    const QIcon soll = stil->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, leiste);
    const QIcon symbol = erweiterung->icon();
    QVERIFY(!symbol.isNull());
    QCOMPARE(symbol.availableSizes(), soll.availableSizes());
    const QSize flaeche(groesse, groesse);
    QCOMPARE(symbol.actualSize(flaeche, art), soll.actualSize(flaeche, art));
    const QPixmap bild = symbol.pixmap(flaeche, faktor, art);
    const QPixmap erwartet = soll.pixmap(flaeche, faktor, art);
    QCOMPARE(bild.devicePixelRatio(), erwartet.devicePixelRatio());
    QCOMPARE(bild.toImage(), erwartet.toImage());
    QImage gemalt(flaeche * 2, QImage::Format_ARGB32_Premultiplied);
    QImage gemaltSoll = gemalt;
    for (auto [ziel, icon] : {std::pair{&gemalt, &symbol}, std::pair{&gemaltSoll, &soll}}) {
        ziel->fill(Qt::transparent);
        QPainter maler(ziel);
        icon->paint(&maler, QRect(QPoint(), flaeche * 2), Qt::AlignCenter, art);
    }
    QCOMPARE(gemalt, gemaltSoll);
}

QTEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"
