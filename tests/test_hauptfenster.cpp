// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: what it shows at start, its status box, its start-screen
// pictures and its drawing surface. Closing it is test_schliessen's.
#include "Hilfsmittel.h"

#include <QAbstractTextDocumentLayout>

#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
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
    m_fenster = std::make_unique<Testfenster>();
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

    QVERIFY(f.EingabeBereit);
    QVERIFY(!f.ComputerModus && !f.VorschriftGezeigt && !f.AufloesungAbgelehnt);
    QCOMPARE(f.Stufenzahl, std::uint8_t(9));
    QCOMPARE(f.Maskentabelle[9], 512);
    QCOMPARE(f.Vorschrift, (engine::Vorschrift{0, 0, 0, 0}));
    QCOMPARE(f.Zeichenfarbe, engine::Schwarz);

    // The title lines stand centred on the drawing area.
    for (QWidget *titel : {static_cast<QWidget *>(f.BFSLabelGradient1), static_cast<QWidget *>(f.BFSLabelGradient2),
                           static_cast<QWidget *>(f.BFSLabelGradient3)})
        QVERIFY(std::abs(titel->geometry().center().x() + 1 - 256) <= 1);
    QCOMPARE(f.Datei1->title(), u"&Datei"_s);
    QCOMPARE(f.Beenden1->shortcut(), QKeySequence(u"Ctrl+B"_s));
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

void TestHauptfenster::statusTextIsReplacedInFullHoweverItWraps()
{
    Testfenster &f = *m_fenster;
    f.RichEdit1->setGeometry(4, 4, 248, 60); // as narrow as it ever gets
    QTextDocument *dokument = f.RichEdit1->document();
    for (int n : {8, 2, 5, 6, 0}) {
        // The text before is wrapped over display lines: a replacement that
        // went by display lines would leave a piece of it.
        const QTextBlock vorher = dokument->findBlockByNumber(1);
        dokument->documentLayout()->blockBoundingRect(vorher);
        QVERIFY(vorher.text() == Statustexte[2] || vorher.layout()->lineCount() > 1);
        f.StatustextZeigen(n);
        QCOMPARE(f.RichEdit1->toPlainText(), u"Status:\n"_s + Statustexte[n]);
        QCOMPARE(dokument->blockCount(), 2);
    }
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
    f.Vorschrift = {0, 1, 0, 0};
    f.Zeichnen();
    QVERIFY(!f.SRGradient1->isVisible());
    QCOMPARE(statuszeile(f), Statustexte[6]);
    QImage bild = sichtbareFlaeche(f);
    QCOMPARE(anzahl(bild, qRgb(0, 0, 0)), 19683L);
    QCOMPARE(anzahl(bild, hintergrund), 512L * 512 - 19683);

    f.hide();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(sichtbareFlaeche(f), bild);

    // Drawn again while uncovered: the new figure goes over the old one.
    f.Vorschrift = {0, 0, 0, 0};
    f.Zeichenfarbe = engine::Gelb;
    f.Zeichnen();
    bild = sichtbareFlaeche(f);
    QCOMPARE(anzahl(bild, qRgb(0, 0, 0)), 16867L);
    QCOMPARE(anzahl(bild, qRgb(255, 255, 0)), 19683L);

    // Once covered and uncovered, a drawing starts on an empty area.
    f.SRGradient1->show();
    f.Zeichenfarbe = engine::Schwarz;
    f.Vorschrift = {5, 0, 0, 0};
    f.Zeichnen();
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
