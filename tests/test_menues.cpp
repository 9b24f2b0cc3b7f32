// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar, the lists' context menu, the overview window, the about box,
// and what these commands do in the middle of a drawing.
#include "Hilfsmittel.h"

#include "components/bfsCxAbout.h"
#include "secondary/Bilder.h"
#include "secondary/Unit2.h"

#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Compares the centres of the window with its frame and of the screen area left free by task bars.
// The distance is |dx| + |dy|, so being off by 2 and 2 passes while 3 and 2 fails; the slack
// absorbs integer halving and frame sizes.
bool mittigAufDemBildschirm(const QWidget *fenster)
{
    const QPoint mitte = QGuiApplication::primaryScreen()->availableGeometry().center();
    return (fenster->frameGeometry().center() - mitte).manhattanLength() <= 4;
}

} // namespace

// Every test function and data row gets a fresh main window from init() and loses it in cleanup(),
// so no row sees the state of another. A modal box blocks the call that opens it until it is
// closed; a test therefore sets up its BeiModal handler before giving the command, and the handler
// checks and answers the box from inside that call.
class TestMenues : public Fenstertest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachCommandRunsByShortcutAccessKeysAndMouse_data();
    void eachCommandRunsByShortcutAccessKeysAndMouse();
    void contextMenuOfAListShowsTheHelpAndChangesNothing_data();
    void contextMenuOfAListShowsTheHelpAndChangesNothing();
    void onlyTheShownEnabledListsHaveTheContextMenu();
    void menusAndMessageBoxesAreInAProportionalFace();

    void overviewHoldsTheMainWindowDisabledUntilItGoes_data();
    void overviewHoldsTheMainWindowDisabledUntilItGoes();
    void overviewOpensCentredThenWhereItWasLeft();
    void overviewShowsItsEightLinesPictureAndButton();
    void overviewPictureShowsEachTransformation_data();
    void overviewPictureShowsEachTransformation();
    void logoIsTheSierpinskiTriangle();

    void aboutBoxShowsItsLinesLogoAndButtonInPlace();
    void aboutBoxIsBuiltAnewAndClosesEveryWayButEscape_data();
    void aboutBoxIsBuiltAnewAndClosesEveryWayButEscape();
    void aboutBoxHoldsADrawingAndTheOverviewDoesNot();

private:
    void oeffne(const QString &befehl, const QString &weg);

    std::unique_ptr<Testfenster> m_fenster;
};

void TestMenues::initTestCase()
{
    // Windows are closed here again and again. By default Qt quits the application when the last
    // visible one is closed, which would cut off the rows that follow.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestMenues::init()
{
    m_fenster = std::make_unique<Testfenster>();
    // Shortcuts reach only the active window, so a test must not start before activation. If this
    // check fails in init(), Qt Test skips the test function for that row.
    QVERIFY(zeigenUndAktivieren(m_fenster.get()));
}

void TestMenues::cleanup()
{
    // Destroys the old window before the next init(). The assignment there builds the new window
    // first and would otherwise have two alive at once.
    m_fenster.reset();
}

// Gives a command of the menu bar the way a person would.
void TestMenues::oeffne(const QString &befehl, const QString &weg)
{
    Testfenster &f = *m_fenster;
    // Anything but "Beenden" and "Info" falls through to the overview's command, so a misspelt
    // name in a data row would open the overview.
    QMenu *menue = befehl == u"Beenden"_s ? f.Datei1 : f.Hilfe2;
    QAction *eintrag = befehl == u"Beenden"_s ? f.Beenden1 : befehl == u"Info"_s ? f.Info1
                                                                                 : f.bersichtberdieTransformationen1;
    if (weg == u"shortcut"_s) {
        // Taken from the action itself: the row proves that the shortcut works, not which keys it
        // consists of. Only the first key combination of the sequence is used.
        const QKeyCombination taste = eintrag->shortcut()[0];
        QTest::keyClick(&f, taste.key(), taste.keyboardModifiers());
    } else if (weg == u"access keys"_s) {
        // Alt and a letter opens the menu; the second letter must then go to the open menu, not to
        // the window. A failing QTRY_VERIFY leaves only this helper, so the caller's own checks
        // still run afterwards.
        QTest::keyClick(&f, befehl == u"Beenden"_s ? Qt::Key_D : Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(menue->isVisible());
        QTest::keyClick(menue, befehl == u"Beenden"_s ? Qt::Key_B : befehl == u"Info"_s ? Qt::Key_I : Qt::Key_T);
    } else {
        // Through the window system, as a real click comes: an open menu
        // takes the clicks of the screen, and a press sent to the menu widget
        // itself would miss that (Qt 6.8 closes the menu on it).
        fenstersystemKlick(f.MainMenu1, f.MainMenu1->actionGeometry(menue->menuAction()).center());
        // The entry's rectangle is of use for a click only once the menu has been laid out and
        // shown.
        QTRY_VERIFY(menue->isVisible());
        fenstersystemKlick(menue, menue->actionGeometry(eintrag).center());
    }
}

void TestMenues::eachCommandRunsByShortcutAccessKeysAndMouse_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<QString>("weg");
    // Three commands by three ways give nine rows, such as "Info by mouse".
    for (const char *befehl : {"Beenden", "Transformationen", "Info"})
        for (const char *weg : {"shortcut", "access keys", "mouse"})
            QTest::addRow("%s by %s", befehl, weg) << QString::fromLatin1(befehl) << QString::fromLatin1(weg);
}

void TestMenues::eachCommandRunsByShortcutAccessKeysAndMouse()
{
    QFETCH(QString, befehl);
    QFETCH(QString, weg);
    Testfenster &f = *m_fenster;
    QStringList gesehen;
    // Must stand before oeffne(): the question and the about box hold up the command until this
    // handler closes them. Menus pass through it as well and are left alone, since oeffne()
    // operates them.
    BeiModal modal([&](QWidget *offen) {
        // The overview, modal for the main window, is checked below.
        if (qobject_cast<QMenu *>(offen) || qobject_cast<TForm2 *>(offen))
            return;
        // Noted before the click that closes the box. The question is answered No, so that the
        // main window is still there for the checks at the end.
        gesehen << offen->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(offen))
            box->button(QMessageBox::No)->click();
        else if (auto *info = qobject_cast<TbfsCxAbout *>(offen))
            kind<QPushButton>(info, "BtClose")->click();
    });
    oeffne(befehl, weg);

    if (befehl == u"Transformationen"_s) {
        QVERIFY(uebersichtOffen(f));
        QVERIFY(!f.bedienbar());
        // The overview does not block its caller, so its checks stand here and not in the handler;
        // the empty list shows that no other box came with it.
        QVERIFY(gesehen.isEmpty());
        kind<QPushButton>(uebersicht(f), "BitBtn1")->click();
        QVERIFY(f.bedienbar());
    } else {
        // Waits, because a click sent through the window system may be handled later than the
        // call. Comparing the whole list also rules out a second box.
        QTRY_COMPARE(gesehen, QStringList{befehl == u"Info"_s ? u"Infos"_s : u"Ende ?"_s});
        QVERIFY(f.isVisible() && f.bedienbar());
    }
}

void TestMenues::contextMenuOfAListShowsTheHelpAndChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"ComboBox1", "ComboBox2", "ComboBox3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMenues::contextMenuOfAListShowsTheHelpAndChangesNothing()
{
    QFETCH(QString, name);
    Testfenster &f = *m_fenster;
    f.SRColorButton1->click();
    f.Button1->click();
    auto *liste = f.findChild<QComboBox *>(name);
    // Index 3 is set on purpose, so that a menu or help box that resets or moves the choice shows
    // up in the comparison below.
    waehle(liste, 3);
    const QString status = statuszeile(f);

    QStringList eintraege;
    std::vector<QStringList> meldung;
    // Runs twice for one right-click: first for the menu, where H is the access key of "&Hilfe",
    // then for the message box which that entry opens. Both must be closed here, or the
    // right-click would not return.
    BeiModal modal([&](QWidget *offen) {
        if (auto *menue = qobject_cast<QMenu *>(offen)) {
            for (QAction *eintrag : menue->actions())
                eintraege << eintrag->text();
            QTest::keyClick(menue, Qt::Key_H);
        } else if (auto *box = qobject_cast<QMessageBox *>(offen)) {
            // Joined with "|", so that a second button would change the compared text: a lone OK
            // gives "OK", two buttons something like "OK|Abbrechen".
            QStringList knoepfe;
            for (QAbstractButton *knopf : box->buttons())
                knoepfe << knopf->text();
            meldung.push_back({box->windowTitle(), box->text(), knoepfe.join(u'|'),
                               box->icon() == QMessageBox::NoIcon ? u"no icon"_s : u"icon"_s});
            box->button(QMessageBox::Ok)->click();
        }
    });
    // A right-click reaches a widget as this event.
    rechtsklick(liste, liste->rect().center());

    QCOMPARE(eintraege, QStringList{u"&Hilfe"_s});
    // Checked before the first element is read: a failing QCOMPARE returns, so the index below is
    // never used on an empty vector.
    QCOMPARE(meldung.size(), std::size_t(1));
    QCOMPARE(meldung[0], (QStringList{u"Hilfe"_s, u"Hier wählen Sie die Transformationen aus."_s, u"OK"_s, u"no icon"_s}));
    QCOMPARE(liste->currentIndex(), 3);
    QCOMPARE(statuszeile(f), status);
    QVERIFY(f.bedienbar() && liste->isEnabled());
}

void TestMenues::onlyTheShownEnabledListsHaveTheContextMenu()
{
    Testfenster &f = *m_fenster;
    f.SRColorButton1->click();
    f.Button1->click();
    // With a choice in all three lists the click below can draw; it comes back when the figure is
    // finished.
    for (QComboBox *liste : {f.ComboBox1, f.ComboBox2, f.ComboBox3})
        waehle(liste, 0);
    f.BitBtn1->click(); // the lists are disabled now

    // Closes whatever appears, so that an unexpected menu ends up as a wrong count and not as a
    // test that hangs in the menu's own event loop.
    BeiModal modal([](QWidget *offen) { offen->close(); });
    for (QWidget *ziel : std::initializer_list<QWidget *>{f.ComboBox1, f.ComboBox3, f.BitBtn1, f.Button2, f.Panel3,
                                                          f.Label1, f.PaintBox1, f.RichEdit1, &f}) {
        rechtsklick(ziel, {2, 2});
    }
    // A menu would have been shown, and counted, inside sendEvent.
    QCOMPARE(modal.anzahl, 0);
}

// Qt draws them in its default face, not a design face: with only the fonts
// the program needs installed, that must still be a sans face, not a
// fixed-width one.
void TestMenues::menusAndMessageBoxesAreInAProportionalFace()
{
    Testfenster &f = *m_fenster;
    QStringList festeBreite;
    // QFontInfo tells which font was really picked on this machine, whereas QFont holds only what
    // was asked for. Offenders are collected with class and family, so one failure names them all.
    const auto pruefen = [&festeBreite](const QWidget *w) {
        const QFontInfo schrift(w->font());
        if (schrift.fixedPitch())
            festeBreite << QString::fromLatin1(w->metaObject()->className()) + u": "_s + schrift.family();
    };
    for (const QWidget *w : std::initializer_list<const QWidget *>{f.MainMenu1, f.Datei1, f.Hilfe2})
        pruefen(w);
    BeiModal modal([&](QWidget *offen) {
        pruefen(offen);
        if (auto *box = qobject_cast<QMessageBox *>(offen))
            box->button(QMessageBox::No)->click();
    });
    f.Beenden1->trigger();
    // Proves that the handler saw the box. Without it an empty list of offenders could just mean
    // that no box was examined.
    QCOMPARE(modal.anzahl, 1);
    QVERIFY2(festeBreite.isEmpty(), qPrintable(festeBreite.join(u", "_s)));
}

// The rows differ only in how the overview goes. hide() sends no close event, so giving the main
// window back must not depend on one.
void TestMenues::overviewHoldsTheMainWindowDisabledUntilItGoes_data()
{
    QTest::addColumn<QString>("weg");
    for (const char *weg : {"OK", "Enter", "close box", "hide", "reject"})
        QTest::newRow(weg) << QString::fromLatin1(weg);
}

// First checks what holds while the overview is open, then lets it go in the row's way and checks
// that the main window is usable again, for screen readers and shortcuts too.
void TestMenues::overviewHoldsTheMainWindowDisabledUntilItGoes()
{
    QFETCH(QString, weg);
    Testfenster &f = *m_fenster;
    f.bersichtberdieTransformationen1->trigger();
    QVERIFY(uebersichtOffen(f));
    // The leading :: is needed because the new variable has the function's name and hides it
    // already in its own initialiser.
    TForm2 &uebersicht = *::uebersicht(f);
    QVERIFY(!f.bedienbar());
    // A screen reader hears of it as of a disabled window.
    QVERIFY(QAccessible::queryAccessibleInterface(&f)->state().disabled);
    // Disabling a widget also disables its child widgets; the overview must be left out of that,
    // or nothing could close it.
    QVERIFY(uebersicht.isEnabled());
    // Focus arrives with the activation, which may take a few events, hence the waiting form.
    QTRY_COMPARE(QApplication::focusWidget(), kind<QPushButton>(&uebersicht, "BitBtn1"));

    // The main window takes nothing: no shortcut, no click (its close box is
    // test_schliessen's).
    int fragen = 0;
    BeiModal modal([&](QWidget *offen) {
        ++fragen;
        offen->close();
    });
    for (auto taste : {Qt::Key_B, Qt::Key_T, Qt::Key_I})
        QTest::keyClick(&f, taste, Qt::ControlModifier);
    // Sent through the window system, so that the click takes the path on which a disabled window
    // is passed over.
    fenstersystemKlick(f.SRColorButton1);
    // A question would have been shown, and answered, inside the key press.
    QCOMPARE(modal.anzahl, 0);
    QCOMPARE(fragen, 0);
    QVERIFY(f.isVisible() && f.SRColorButton1->isVisible());

    // Escape must leave the overview open, although a direct reject(), the last of the rows, does
    // make it go.
    QTest::keyClick(&uebersicht, Qt::Key_Escape);
    QVERIFY(uebersicht.isVisible());
    QVERIFY(!f.bedienbar());

    if (weg == u"OK"_s)
        QTest::mouseClick(kind<QPushButton>(&uebersicht, "BitBtn1"), Qt::LeftButton);
    else if (weg == u"Enter"_s)
        QTest::keyClick(kind<QPushButton>(&uebersicht, "BitBtn1"), Qt::Key_Return);
    else if (weg == u"close box"_s)
        fenstermanagerSchliesst(&uebersicht);
    else if (weg == u"hide"_s)
        uebersicht.hide();
    else
        uebersicht.reject();

    QVERIFY(!uebersicht.isVisible());
    QVERIFY(f.bedienbar());
    QVERIFY(!QAccessible::queryAccessibleInterface(&f)->state().disabled);
    // The activation goes back to the main window, whose shortcuts work again.
    QTRY_VERIFY(f.isActiveWindow());
    // The reference taken at the start is still used here: going away only hides the overview, and
    // the command shows the same object again.
    QTest::keyClick(&f, Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(uebersicht.isVisible());
}

void TestMenues::overviewOpensCentredThenWhereItWasLeft()
{
    m_fenster->bersichtberdieTransformationen1->trigger();
    QVERIFY(uebersichtOffen(*m_fenster));
    TForm2 &uebersicht = *::uebersicht(*m_fenster);
    // Frame and position are settled only once the window is on the screen, and the centre is
    // measured with the frame.
    QVERIFY(QTest::qWaitForWindowExposed(&uebersicht));
    QVERIFY(mittigAufDemBildschirm(&uebersicht));
    // A place far from the centre, so that centring again on the second opening would be noticed.
    // move() and pos() both refer to the corner of the frame, so the values compare directly.
    uebersicht.move(17, 23);
    kind<QPushButton>(&uebersicht, "BitBtn1")->click();
    m_fenster->bersichtberdieTransformationen1->trigger();
    QCOMPARE(uebersicht.pos(), QPoint(17, 23));
}

void TestMenues::overviewShowsItsEightLinesPictureAndButton()
{
    // Made when first opened.
    QVERIFY(!uebersicht(*m_fenster));
    m_fenster->bersichtberdieTransformationen1->trigger();
    QVERIFY(uebersichtOffen(*m_fenster));
    TForm2 &u = *uebersicht(*m_fenster);
    QCOMPARE(u.windowTitle(), u"Transformationen"_s);
    QCOMPARE(u.size(), QSize(632, 249));
    // Equal limits mean that the user cannot resize the window, which the fixed geometries below
    // rely on.
    QCOMPARE(u.minimumSize(), u.maximumSize());
    QVERIFY(u.isWindow());
    // The runs of spaces after the codes differ in length and are part of the expected text;
    // changing them here or in the overview alone breaks the comparison.
    const QStringList zeilen{u"I         : Identität"_s,
                             u"R90   : Drehung um 90°"_s,
                             u"R180 : Drehung um 180°"_s,
                             u"R270 : Drehung um 270°"_s,
                             u"H       : Spiegelung an der Horizontalen"_s,
                             u"V        : Spiegelung an der Vertikalen"_s,
                             u"D+     : Spiegelung an der positiven Diagonale"_s,
                             u"D-      : Spiegelung an der negativen Diagonale"_s};
    QCOMPARE(kind<QTextEdit>(&u, "RichEdit1")->toPlainText().split(u'\n'), zeilen);
    QVERIFY(!kind<QTextEdit>(&u, "RichEdit1")->isEnabled());
    QCOMPARE(kind<QTextEdit>(&u, "RichEdit1")->geometry(), QRect(200, 8, 233, 113));
    // Every line fits the box unwrapped.
    const QFontMetrics metrik(kind<QTextEdit>(&u, "RichEdit1")->font());
    for (const QString &zeile : zeilen)
        QVERIFY2(metrik.horizontalAdvance(zeile) <= kind<QTextEdit>(&u, "RichEdit1")->viewport()->width() - 2 * kind<QTextEdit>(&u, "RichEdit1")->document()->documentMargin(),
                 qPrintable(zeile));
    // The document's height includes its margins; if it fits the viewport, there is nothing to
    // scroll, which matters as the box is disabled.
    QVERIFY(kind<QTextEdit>(&u, "RichEdit1")->document()->size().height() <= kind<QTextEdit>(&u, "RichEdit1")->viewport()->height());

    QCOMPARE(kind<QLabel>(&u, "Image1")->geometry(), QRect(8, 129, 617, 79));
    // The picture of 975 by 125 is shrunk to 617 by 79, about 0.63 both ways, so its proportions
    // are kept.
    QVERIFY(kind<QLabel>(&u, "Image1")->hasScaledContents());
    QCOMPARE(kind<QLabel>(&u, "Image1")->pixmap().size(), QSize(975, 125));
    QCOMPARE(kind<QPushButton>(&u, "BitBtn1")->geometry(), QRect(278, 216, 75, 25));
    QCOMPARE(kind<QPushButton>(&u, "BitBtn1")->text(), u"OK"_s);
    QVERIFY(kind<QPushButton>(&u, "BitBtn1")->isDefault());
    QVERIFY(!kind<QPushButton>(&u, "BitBtn1")->icon().isNull());
}

void TestMenues::overviewPictureShowsEachTransformation_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QPoint>("weiss");   // a pixel of the white quadrant, off every mark
    QTest::addColumn<QPoint>("rot");     // a pixel of the red mark
    QTest::addColumn<QPoint>("grau");    // a pixel that only this mark would not cover
    // The name or_ has its underscore because "or" is an operator word in C++. The same four
    // points are repeated in the test function, which finds the white one by equality, so both
    // sets must be changed together.
    const QPoint ol(35, 12), or_(85, 12), ul(12, 85), ur(85, 62);
    // (-1, -1) stands for "no red mark": the test skips the red check when x is negative.
    QTest::newRow("I") << 0 << or_ << QPoint(-1, -1) << QPoint(10, 88);
    QTest::newRow("R90") << 1 << ol << QPoint(31, 19) << QPoint(88, 48 + 40);
    QTest::newRow("R180") << 2 << ul << QPoint(70, 26) << QPoint(88, 88);
    QTest::newRow("R270") << 3 << ur << QPoint(11, 50) << QPoint(88, 88);
    QTest::newRow("H") << 4 << ur << QPoint(10, 48) << QPoint(10, 10);
    QTest::newRow("V") << 5 << ol << QPoint(48, 10) << QPoint(10, 10);
    QTest::newRow("D+") << 6 << or_ << QPoint(10, 88) << QPoint(10, 10);
    QTest::newRow("D-") << 7 << ul << QPoint(10, 10) << QPoint(10, 88);
}

void TestMenues::overviewPictureShowsEachTransformation()
{
    QFETCH(int, code);
    QFETCH(QPoint, weiss);
    QFETCH(QPoint, rot);
    QFETCH(QPoint, grau);
    const QImage bild = Uebersichtsbild();
    QCOMPARE(bild.size(), QSize(975, 125));
    const QPoint links(UebersichtLinks[std::size_t(code)], 0);
    const QPoint ol(35, 12), or_(85, 12), ul(12, 85), ur(85, 62);
    // Shifts a point of the figure by the left edge of the wanted one, so the same coordinates
    // serve all eight figures in the one wide picture.
    const auto bei = [&](QPoint p) { return QColor(bild.pixel(links + p)); };

    // One pass checks both that the expected quadrant is white and that the other three are grey.
    for (QPoint q : {ol, or_, ul, ur})
        QCOMPARE(bei(q), q == weiss ? QColor(Qt::white) : QColor(128, 128, 128));
    // Corners, outer edges and the two middle lines of the 99 pixel square. Red is allowed as well
    // as black because a mark may lie over a line.
    for (QPoint rand : {QPoint(0, 0), QPoint(98, 98), QPoint(0, 60), QPoint(60, 98), QPoint(30, 48), QPoint(48, 70)})
        QVERIFY(bei(rand) == QColor(Qt::black) || bei(rand) == QColor(Qt::red));
    if (rot.x() >= 0)
        QCOMPARE(bei(rot), QColor(Qt::red));
    // Only red is ruled out here; the other colours of the figure pass.
    QVERIFY(bei(grau) != QColor(Qt::red));

    // Four colours only, and the code's label in black under the figure.
    int beschriftung = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = links.x(); x < links.x() + 99; ++x) {
            const QColor c(bild.pixel(x, y));
            // An exact match in the whole strip of 99 columns also rules out smoothed edges, which
            // would bring in shades in between.
            QVERIFY(c == Qt::white || c == Qt::black || c == Qt::red || c == QColor(128, 128, 128));
            // The figure ends at row 98, so black from row 100 on belongs to the label, which must
            // keep to rows 104 to 121.
            if (y >= 100 && c == Qt::black) {
                QVERIFY(y >= 104 && y <= 121);
                ++beschriftung;
            }
        }
    }
    // Without a minimum a missing label would pass, as the loop only judges black pixels it finds.
    QVERIFY(beschriftung > 10);
}

// The engine's own figure of the rule I/I/I, black on grey.
void TestMenues::logoIsTheSierpinskiTriangle()
{
    const QImage logo = Logobild();
    // Code 0 is the identity, as in the overview's table. The 7 goes with a side of 2 to the 7th,
    // 128 pixels, the bound of both loops.
    const QImage dreieck = figur({0, 0, 0, 0}, 7);
    QCOMPARE(logo.size(), dreieck.size());
    // The figure's black must be black in the logo, and anything else the grey 191. The first
    // pixel that differs ends the test and is named.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if (QColor(logo.pixel(x, y)) != (dreieck.pixel(x, y) == qRgb(0, 0, 0) ? QColor(0, 0, 0) : QColor(191, 191, 191)))
                QFAIL(qPrintable(u"pixel %1, %2"_s.arg(x).arg(y)));
}

void TestMenues::aboutBoxShowsItsLinesLogoAndButtonInPlace()
{
    // A failing check in the handler leaves only the handler. This flag, read after the command
    // has returned, proves that the about box came up and was examined.
    bool gesehen = false;
    BeiModal modal([&](QWidget *offen) {
        auto *info = qobject_cast<TbfsCxAbout *>(offen);
        QVERIFY(info);
        gesehen = true;
        // Closed whatever a check finds, so the test goes on.
        const auto schliessen = qScopeGuard([info] { kind<QPushButton>(info, "BtClose")->click(); });
        QCOMPARE(info->windowTitle(), u"Infos"_s);
        QCOMPARE(info->size(), QSize(372, 237));
        QVERIFY(mittigAufDemBildschirm(info));
        QCOMPARE(kind<QLabel>(info, "ProgramName")->text(), u"Modifiziertes Quadrelwerk"_s);
        QCOMPARE(kind<QLabel>(info, "ProgramName")->geometry(), QRect(132, 0, 235, 32));
        QVERIFY(kind<QLabel>(info, "ProgramName")->font().bold() && kind<QLabel>(info, "ProgramName")->font().underline());
        QCOMPARE(kind<QLabel>(info, "ProgramName")->font().pixelSize(), 13);
        QCOMPARE(kind<QLabel>(info, "Version")->text(), u"V1.0"_s);
        QCOMPARE(kind<QLabel>(info, "Version")->geometry(), QRect(136, 36, 231, 16));
        QVERIFY(kind<QLabel>(info, "Version")->font().bold());
        QCOMPARE(kind<QLabel>(info, "Author")->geometry(), QRect(136, 61, 231, 16));
        QVERIFY(!kind<QLabel>(info, "Author")->text().isEmpty());
        QCOMPARE(kind<QLabel>(info, "Email")->geometry(), QRect(136, 85, 231, 13));
        QVERIFY(kind<QLabel>(info, "Email")->text().endsWith(u"@example.org"_s));
        QCOMPARE(kind<QLabel>(info, "HomePage")->text(), u"Home Page"_s);
        QCOMPARE(kind<QLabel>(info, "HomePage")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(kind<QLabel>(info, "Informations")->geometry(), QRect(1, 132, 370, 69));
        QVERIFY(kind<QLabel>(info, "Informations")->text().startsWith(u"Das Modifizierte Quadrelwerk stellt"_s));
        QCOMPARE(kind<QPushButton>(info, "BtClose")->text(), u"&OK"_s);
        QCOMPARE(kind<QPushButton>(info, "BtClose")->geometry(), QRect(149, 210, 75, 25));
        QVERIFY(kind<QPushButton>(info, "BtClose")->isDefault());
        QCOMPARE(kind<QLabel>(info, "Logo")->size(), QSize(116, 116));
        // geometry() would count from the label's parent, here the frame around it; mapTo() gives
        // the place within the dialog.
        QCOMPARE(kind<QLabel>(info, "Logo")->mapTo(info, QPoint(0, 0)), QPoint(4, 5));
        // The logo, scaled into its frame: black down the left edge, grey in the upper right corner.
        const QImage logo = kind<QLabel>(info, "Logo")->pixmap().toImage();
        QCOMPARE(logo.size(), QSize(116, 116));
        // Limits instead of exact colours: shrinking 128 pixels to 116 may mix neighbours, so
        // black need only stay below 40 and the grey of 191 above 150.
        for (int zeile : {5, 60, 114})
            QVERIFY(QColor(logo.pixel(0, zeile)).red() < 40);
        QVERIFY(QColor(logo.pixel(115, 2)).red() > 150);
        // The etched lines: shadow above highlight, on rows 127 and 204.
        const QImage bild = info->grab().toImage();
        // Each etched line is two pixels high: Dark on row 127 and Light on 128, likewise 204 and
        // 205. Rows of the grabbed image equal widget coordinates only at a device pixel ratio of
        // 1.
        for (int zeile : {127, 204}) {
            QCOMPARE(bild.pixel(50, zeile), info->palette().color(QPalette::Dark).rgb());
            QCOMPARE(bild.pixel(50, zeile + 1), info->palette().color(QPalette::Light).rgb());
        }

    });
    m_fenster->Info1->trigger();
    QVERIFY(gesehen);
}

void TestMenues::aboutBoxIsBuiltAnewAndClosesEveryWayButEscape_data()
{
    QTest::addColumn<QString>("weg");
    for (const char *weg : {"OK", "Enter", "Alt+O", "close box"})
        QTest::newRow(weg) << QString::fromLatin1(weg);
}

void TestMenues::aboutBoxIsBuiltAnewAndClosesEveryWayButEscape()
{
    QFETCH(QString, weg);
    // A QPointer turns null when its object is destroyed; plain pointers would dangle by the time
    // they are checked.
    QList<QPointer<TbfsCxAbout>> dialoge;
    BeiModal modal([&](QWidget *offen) {
        auto *info = qobject_cast<TbfsCxAbout *>(offen);
        QVERIFY(info);
        dialoge << info;
        // Tried in each row before the real way of closing, so a dialog that goes on Escape fails
        // here.
        QTest::keyClick(info, Qt::Key_Escape);
        QVERIFY(info->isVisible());
        // Return and Alt+O go to the dialog, not to its button: this also tests that BtClose is
        // the default button and that its access key works.
        if (weg == u"OK"_s)
            QTest::mouseClick(kind<QPushButton>(info, "BtClose"), Qt::LeftButton);
        else if (weg == u"Enter"_s)
            QTest::keyClick(info, Qt::Key_Return);
        else if (weg == u"Alt+O"_s)
            QTest::keyClick(info, Qt::Key_O, Qt::AltModifier);
        else
            fenstermanagerSchliesst(info);
    });
    // Each call returns only after the handler has closed its dialog, so the second starts with
    // the first one gone.
    m_fenster->Info1->trigger();
    m_fenster->Info1->trigger();
    QCOMPARE(dialoge.size(), 2);
    // Each opening built its own dialog, destroyed when it closed.
    QVERIFY(!dialoge[0] && !dialoge[1]);
    QVERIFY(m_fenster->bedienbar());
}

// The about box, opened mid-drawing, holds the drawing until it closes; the
// overview lets it go on in the disabled main window.
void TestMenues::aboutBoxHoldsADrawingAndTheOverviewDoesNot()
{
    Testfenster &f = *m_fenster;
    // Brings the window to where BitBtn1 can draw: Button1 first, then a choice in each of the
    // three lists. Used for both drawings.
    const auto spielBereit = [&f] {
        f.Button1->click();
        for (QComboBox *liste : {f.ComboBox1, f.ComboBox2, f.ComboBox3})
            waehle(liste, 2);
    };
    f.SRColorButton1->click();
    spielBereit();

    long pixelBeimOeffnen = -1;
    long pixelBeimSchliessen = -1;
    BeiModal modal([&](QWidget *offen) {
        // The overview, modal for the main window, comes later.
        auto *info = qobject_cast<TbfsCxAbout *>(offen);
        if (!info)
            return;
        QVERIFY(f.ZeichnetGerade());
        // Black pixels on show measure how far the drawing has got. The same count after 50 rounds
        // of events shows that the box really holds it.
        pixelBeimOeffnen = anzahl(sichtbareFlaeche(f), qRgb(0, 0, 0));
        // Events go on being handled, the drawing below the box does not.
        for (int runde = 0; runde < 50; ++runde)
            QCoreApplication::processEvents();
        pixelBeimSchliessen = anzahl(sichtbareFlaeche(f), qRgb(0, 0, 0));
        kind<QPushButton>(info, "BtClose")->click();
    });
    // Must be queued before the click: that call returns only when the drawing is over, so the key
    // has to come from an event handled during the drawing.
    QTimer::singleShot(0, &f, [&f] { QTest::keyClick(&f, Qt::Key_I, Qt::ControlModifier); });
    f.BitBtn1->click();
    // Needed for the next two checks to mean anything: had no box come, both counts would still be
    // -1 and would pass.
    QCOMPARE(modal.anzahl, 1);
    // Fewer than the 19683 black pixels of the finished figure, so the box did open in the middle
    // of the drawing.
    QVERIFY(pixelBeimOeffnen < 19683);
    QCOMPARE(pixelBeimSchliessen, pixelBeimOeffnen);
    QCOMPARE(anzahl(sichtbareFlaeche(f), qRgb(0, 0, 0)), 19683L);
    QCOMPARE(statuszeile(f), Statustexte[0]);

    // This click leaves the finished figure; spielBereit() can then start again from Button1.
    f.BitBtn1->click();
    spielBereit();
    // Offscreen there is no window manager to give the activation back after
    // the about box; a person would click into the window.
    f.activateWindow();
    QTRY_VERIFY(f.isActiveWindow());
    bool offenWaehrendZeichnung = false;
    QTimer::singleShot(0, &f, [&] {
        QTest::keyClick(&f, Qt::Key_T, Qt::ControlModifier);
        // Recorded at once, because by the time the click below returns the drawing is over and
        // this moment can no longer be observed.
        offenWaehrendZeichnung = f.ZeichnetGerade() && uebersichtOffen(f) && !f.bedienbar();
    });
    f.BitBtn1->click();
    QVERIFY(offenWaehrendZeichnung);
    QCOMPARE(anzahl(sichtbareFlaeche(f), qRgb(0, 0, 0)), 19683L);
    QCOMPARE(statuszeile(f), Statustexte[0]);
    // The end of the drawing must not enable the main window again while the overview is still
    // open; only closing the overview does.
    QVERIFY(uebersichtOffen(f) && !f.bedienbar());
    kind<QPushButton>(uebersicht(f), "BitBtn1")->click();
    QVERIFY(f.bedienbar());
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is declared in a
// source file, not in a header.
QTEST_MAIN(TestMenues)
#include "test_menues.moc"
