// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds of the figure and of the screens, through
// QAccessible alone: the drawing area's pieces, true to the figure drawn, and
// the texts that tell where a list lies, what each transformation does and
// which keys a screen offers.

#include "Beschreibung.h"
#include "Zeichnen.h"
#include "main_window/Figurteile.h"
#include "main_window/Programm.h"
#include "main_window/Unit1.h"
#include "main_window/Zeichenflaeche.h"
#include "secondary/Unit2.h"
#ifdef QUADRELWERK_VORLESERAN
#include "Vorleseran.h"
#endif

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <functional>
#include <tuple>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Seite = 512;

engine::Vorschrift Regel(const QString &geschrieben)
{
    static const QStringList items{u"I"_s, u"R90"_s, u"R180"_s, u"R270"_s, u"H"_s, u"V"_s, u"D+"_s, u"D-"_s};
    const QStringList teile = geschrieben.split(u'/');
    return {engine::Symmetriecode(items.indexOf(teile[0])), engine::Symmetriecode(items.indexOf(teile[1])),
            engine::Symmetriecode(items.indexOf(teile[2])), 0};
}

// The figure's pixels as the engine sets them, row 0 at the top.
class Pixelbild final : public engine::Zeichenziel
{
public:
    explicit Pixelbild(Zeichenflaeche *flaeche = nullptr) : m_flaeche(flaeche) {}

    void StatustextZeigen(int) override {}
    void AbdeckungVerbergen() override {}
    void PixelSetzen(int spalte, int zeile, engine::Farbe farbe) override
    {
        m_gesetzt[std::size_t(zeile * Seite + spalte)] = true;
        if (m_flaeche)
            m_flaeche->PixelSetzen(spalte, zeile, farbe);
    }
    void EreignisseVerarbeiten() override {}

    void Zeichnen(const engine::Vorschrift &vorschrift, engine::Farbe farbe = engine::Schwarz)
    {
        engine::Maskentabelle masken{};
        engine::Maske(masken);
        engine::Zeichnen(vorschrift, 9, farbe, masken, *this);
    }

    bool Gesetzt(int spalte, int zeile) const { return m_gesetzt[std::size_t(zeile * Seite + spalte)]; }

    long Anzahl(const QRect &bereich, const std::function<bool(int, int)> &zaehlt) const
    {
        long anzahl = 0;
        for (int zeile = bereich.top(); zeile <= bereich.bottom(); ++zeile)
            for (int spalte = bereich.left(); spalte <= bereich.right(); ++spalte)
                anzahl += zaehlt(spalte, zeile);
        return anzahl;
    }
    long Anzahl(const QRect &bereich) const
    {
        return Anzahl(bereich, [this](int spalte, int zeile) { return Gesetzt(spalte, zeile); });
    }

private:
    Zeichenflaeche *m_flaeche;
    std::vector<bool> m_gesetzt = std::vector<bool>(Seite * Seite, false);
};

QString Name(QAccessibleInterface *teil)
{
    return teil->text(QAccessible::Name);
}

// The piece's place on the area, in the area's pixels.
QRect Ort(QAccessibleInterface *teil, const QWidget *flaeche)
{
    const QRect r = teil->rect();
    return {flaeche->mapFromGlobal(r.topLeft()), r.size()};
}

// Where a block lies in the block around it, as a piece says it.
QString Lage(const QRect &teil, const QRect &ganzes)
{
    return (teil.left() == ganzes.left() ? u"links "_s : u"rechts "_s)
           + (teil.top() == ganzes.top() ? u"oben"_s : u"unten"_s);
}

QRect Viertel(const QRect &block, const QString &lage)
{
    const int halb = block.width() / 2;
    return {block.x() + (lage.startsWith(u"rechts") ? halb : 0), block.y() + (lage.endsWith(u"unten") ? halb : 0),
            halb, halb};
}

int Woerter(const QString &text)
{
    return int(text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts).size());
}

std::vector<QAccessibleInterface *> Kinder(QAccessibleInterface *eltern)
{
    std::vector<QAccessibleInterface *> kinder;
    for (int i = 0; i < eltern->childCount(); ++i)
        kinder.push_back(eltern->child(i));
    return kinder;
}

// Every piece of the tree, each after the piece that holds it.
void Sammeln(QAccessibleInterface *teil, QStringList &namen)
{
    namen << Name(teil);
    for (QAccessibleInterface *kind : Kinder(teil))
        Sammeln(kind, namen);
}

// Everything told to a reader without the focus moving: the notifications
// shown, and where Qt has them, its own announcements.
QStringList *Gehoert = nullptr;

void Mithoeren(QAccessibleEvent *ereignis)
{
    if (!Gehoert)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (ereignis->type() == QAccessible::Announcement)
        *Gehoert << static_cast<QAccessibleAnnouncementEvent *>(ereignis)->message();
#else
    QAccessibleInterface *schnittstelle = ereignis->accessibleInterface();
    if (ereignis->type() == QAccessible::ObjectShow && schnittstelle
        && schnittstelle->role() == QAccessible::Notification)
        *Gehoert << schnittstelle->text(QAccessible::Name);
#endif
    // A list's item selected or focused, which a reader presents besides.
    const auto art = ereignis->type();
    if (art == QAccessible::Selection || art == QAccessible::SelectionAdd || art == QAccessible::Focus) {
        // The event's interface is its child's, where it names one.
        QAccessibleInterface *teil = ereignis->accessibleInterface();
        if (teil && teil->role() == QAccessible::ListItem)
            *Gehoert << u"Listenobjekt "_s + teil->text(QAccessible::Name);
    }
}

} // namespace

class TestFigurteile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void teileStimmenMitDerFigur_data();
    void teileStimmenMitDerFigur();
    void teileEinerFigurImWortlaut();
    void jedeFigurHatIhreTeile();
    void schwarzBleibtJeTeil();

    void listenSagenIhreLage();
    void uebersichtSagtWasDasBildZeigt();
    void hilfeSagtWieManDieFigurHoert();
    void bildschirmeNennenIhreTastenEinmal();
    void buchstabeWaehltEinmal();
    void spielAusDenTeilen();

private:
    QStringList m_gehoert;
};

void TestFigurteile::initTestCase()
{
    OberflaecheEinrichten();
    Gehoert = &m_gehoert;
#ifdef QUADRELWERK_VORLESERAN
    vorleserKommt();
#endif
    QAccessible::installUpdateHandler(Mithoeren);
}

void TestFigurteile::teileStimmenMitDerFigur_data()
{
    QTest::addColumn<QString>("regel");
    for (const char *regel : {"I/I/I", "R90/I/I", "V/I/I", "H/R90/D-", "D-/R270/V", "R180/D+/H", "D+/D-/R90"})
        QTest::newRow(regel) << QString::fromLatin1(regel);
}

// Each piece says which block of the area it is, which smaller block of it
// stays empty, and no more than about 25 words; what it says is on the area.
void TestFigurteile::teileStimmenMitDerFigur()
{
    QFETCH(QString, regel);
    Zeichenflaeche flaeche;
    flaeche.resize(Seite, Seite);
    auto *teile = new Figurteile(&flaeche);
    Pixelbild figur;
    figur.Zeichnen(Regel(regel));
    teile->Gezeichnet(Figurteile::Figur::DesComputers, Regel(regel));

    QAccessibleInterface *bereich = QAccessible::queryAccessibleInterface(&flaeche);
    QCOMPARE(bereich->role(), QAccessible::Graphic);
    QCOMPARE(bereich->childCount(), 1);
    const QRegularExpression leerBleibt(u"(?:Viertel|Ecke) (links oben|links unten|rechts oben|rechts unten) bleibt leer\\.$"_s);
    int gesehen = 0;
    std::function<void(QAccessibleInterface *, int)> pruefen = [&](QAccessibleInterface *teil, int stufe) {
        ++gesehen;
        const QString name = Name(teil);
        const QRect ort = Ort(teil, &flaeche);
        QVERIFY2(Woerter(name) <= 25, qPrintable(name));
        QCOMPARE(teil->role(), QAccessible::Graphic);
        if (stufe == 0)
            QCOMPARE(teil->parent(), bereich);
        QVERIFY2(name.startsWith(u"Figur des Computers"_s), qPrintable(name));
        if (name.endsWith(u": leer."_s)) {
            QCOMPARE(figur.Anzahl(ort), 0L);
            QCOMPARE(teil->childCount(), 0);
            return;
        }
        const auto treffer = leerBleibt.match(name);
        QVERIFY2(treffer.hasMatch(), qPrintable(name));
        for (const QString &lage : {u"links oben"_s, u"rechts oben"_s, u"links unten"_s, u"rechts unten"_s}) {
            const long anzahl = figur.Anzahl(Viertel(ort, lage));
            QVERIFY2(lage == treffer.captured(1) ? anzahl == 0 : anzahl > 0, qPrintable(name + u" / "_s + lage));
        }
        // A quarter, then its corners; a corner tells its smallest corners itself.
        QCOMPARE(teil->childCount(), stufe < 2 ? 4 : 0);
        for (int i = 0; i < teil->childCount(); ++i) {
            QAccessibleInterface *kind = teil->child(i);
            QCOMPARE(kind->parent(), teil);
            QCOMPARE(teil->indexOfChild(kind), i);
            const QRect kindort = Ort(kind, &flaeche);
            QCOMPARE(kindort.size(), ort.size() / 2);
            QVERIFY(ort.contains(kindort));
            // Each names its place within the piece that holds it.
            const QString vorn = name.section(u':', 0, 0);
            const QString art = stufe == 0 ? u"Viertel"_s : u"Ecke"_s;
            QVERIFY2(Name(kind).startsWith(vorn + u", "_s + art + u' ' + Lage(kindort, ort) + u':'),
                     qPrintable(Name(kind)));
            pruefen(kind, stufe + 1);
        }
    };
    pruefen(bereich->child(0), 0);
    // The whole, three quarters with four corners each, the empty quarter.
    QCOMPARE(gesehen, 1 + 3 * 5 + 1);

    teile->Leeren();
    QCOMPARE(bereich->childCount(), 0);
}

void TestFigurteile::teileEinerFigurImWortlaut()
{
    Zeichenflaeche flaeche;
    flaeche.resize(Seite, Seite);
    auto *teile = new Figurteile(&flaeche);
    teile->Gezeichnet(Figurteile::Figur::Eigene, Regel(u"I/I/I"_s));
    QStringList namen;
    Sammeln(QAccessible::queryAccessibleInterface(&flaeche)->child(0), namen);
    QCOMPARE(namen.mid(0, 7), (QStringList{
                                  u"Ihre Figur: das Viertel rechts oben bleibt leer."_s,
                                  u"Ihre Figur, Viertel links oben: die Ecke rechts oben bleibt leer."_s,
                                  u"Ihre Figur, Viertel links oben, Ecke links oben: deren Ecke rechts oben bleibt leer."_s,
                                  u"Ihre Figur, Viertel links oben, Ecke rechts oben: leer."_s,
                                  u"Ihre Figur, Viertel links oben, Ecke links unten: deren Ecke rechts oben bleibt leer."_s,
                                  u"Ihre Figur, Viertel links oben, Ecke rechts unten: deren Ecke rechts oben bleibt leer."_s,
                                  u"Ihre Figur, Viertel rechts oben: leer."_s,
                              }));
}

// The 512 rules draw 456 figures; the pieces tell each from every other, and
// rules that draw one figure get the same words.
void TestFigurteile::jedeFigurHatIhreTeile()
{
    Zeichenflaeche flaeche;
    flaeche.resize(Seite, Seite);
    auto *teile = new Figurteile(&flaeche);
    QAccessibleInterface *bereich = QAccessible::queryAccessibleInterface(&flaeche);
    QSet<QString> figuren;
    for (int code = 0; code < 512; ++code) {
        const engine::Vorschrift vorschrift{engine::Symmetriecode(code / 64), engine::Symmetriecode(code / 8 % 8),
                                            engine::Symmetriecode(code % 8), 0};
        teile->Gezeichnet(Figurteile::Figur::DesComputers, vorschrift);
        QStringList namen;
        Sammeln(bereich->child(0), namen);
        figuren.insert(namen.join(u'\n'));
    }
    QCOMPARE(figuren.size(), 456);
}

// After a guess, the area holds the computer's figure, what is left black of
// it, counted where it lies, and the guess's figure.
void TestFigurteile::schwarzBleibtJeTeil()
{
    Zeichenflaeche flaeche;
    flaeche.resize(Seite, Seite);
    auto *teile = new Figurteile(&flaeche);
    Pixelbild schwarz(&flaeche);
    schwarz.Zeichnen(Regel(u"R90/I/I"_s));
    teile->Gezeichnet(Figurteile::Figur::DesComputers, Regel(u"R90/I/I"_s));
    Pixelbild gelb(&flaeche);
    gelb.Zeichnen(Regel(u"I/I/I"_s), engine::Gelb);
    teile->Gezeichnet(Figurteile::Figur::Vermutung, Regel(u"I/I/I"_s));

    QAccessibleInterface *bereich = QAccessible::queryAccessibleInterface(&flaeche);
    QCOMPARE(bereich->childCount(), 3);
    QVERIFY(Name(bereich->child(0)).startsWith(u"Figur des Computers: "_s));
    QCOMPARE(Name(bereich->child(1)), u"Schwarz bleibt: 16867 Pixel."_s);
    QVERIFY(Name(bereich->child(2)).startsWith(u"Ihre Vermutung: "_s));
    const auto uebrig = [&](int spalte, int zeile) { return schwarz.Gesetzt(spalte, zeile) && !gelb.Gesetzt(spalte, zeile); };
    const QRegularExpression anzahl(u": (\\d+|kein) Pixel\\.$"_s);
    int gesehen = 0;
    std::function<void(QAccessibleInterface *)> pruefen = [&](QAccessibleInterface *teil) {
        ++gesehen;
        const QString name = Name(teil);
        QVERIFY2(Woerter(name) <= 25, qPrintable(name));
        const auto treffer = anzahl.match(name);
        QVERIFY2(treffer.hasMatch(), qPrintable(name));
        const long gezaehlt = schwarz.Anzahl(Ort(teil, &flaeche), uebrig);
        QCOMPARE(treffer.captured(1), gezaehlt ? QString::number(gezaehlt) : u"kein"_s);
        for (QAccessibleInterface *kind : Kinder(teil))
            pruefen(kind);
    };
    pruefen(bereich->child(1));
    // The whole and the three quarters of the figure, each with black left
    // and so with its four corners.
    QCOMPARE(gesehen, 1 + 3 * 5);

    teile->Leeren();
    QCOMPARE(bereich->childCount(), 0);
}

void TestFigurteile::listenSagenIhreLage()
{
    TForm1 fenster;
    for (const auto &[liste, lage] : {std::pair{"ComboBox3", "links oben"}, std::pair{"ComboBox1", "links unten"},
                                      std::pair{"ComboBox2", "rechts unten"}}) {
        auto *box = fenster.findChild<QComboBox *>(QLatin1StringView(liste));
        QVERIFY(box);
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
                 u"Hier geben Sie die Bildungsvorschrift ein, für das Viertel %1."_s.arg(QLatin1StringView(lage)));
    }
}

// Each line of the overview tells what its picture shows: the sense of the
// turns and where the white quarter goes.
void TestFigurteile::uebersichtSagtWasDasBildZeigt()
{
    TForm2 uebersicht(nullptr);
    QCOMPARE(QAccessible::queryAccessibleInterface(&uebersicht)->text(QAccessible::Description).split(u'\n'),
             (QStringList{
                 u"I: Identität, das weiße Viertel bleibt rechts oben."_s,
                 u"R90: Drehung um 90°, gegen den Uhrzeigersinn; das weiße Viertel kommt nach links oben."_s,
                 u"R180: Drehung um 180°, das weiße Viertel kommt nach links unten."_s,
                 u"R270: Drehung um 270°, gegen den Uhrzeigersinn, also um 90° im Uhrzeigersinn; das weiße Viertel "
                 u"kommt nach rechts unten."_s,
                 u"H: Spiegelung an der Horizontalen, oben und unten vertauscht; das weiße Viertel kommt nach rechts "
                 u"unten."_s,
                 u"V: Spiegelung an der Vertikalen, links und rechts vertauscht; das weiße Viertel kommt nach links "
                 u"oben."_s,
                 u"D+: Spiegelung an der positiven Diagonale, der von links unten nach rechts oben; das weiße Viertel "
                 u"bleibt rechts oben."_s,
                 u"D-: Spiegelung an der negativen Diagonale, der von links oben nach rechts unten; das weiße Viertel "
                 u"kommt nach links unten."_s,
             }));
}

// The help message, its visible text as it is, tells a listener where the
// lists lie and how to walk the figure.
void TestFigurteile::hilfeSagtWieManDieFigurHoert()
{
    TForm1 fenster;
    QString gelesen;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), u"Hier wählen Sie die Transformationen aus."_s);
        gelesen = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
        box->accept();
    });
    fenster.findChild<QComboBox *>(u"ComboBox1"_s)->actions().constFirst()->trigger();
    QCOMPARE(gelesen, u"Die Liste Quadrant null eins gilt für das Viertel links oben, null null für links unten, eins "
                      u"null für rechts unten. Die Zeichenfläche hält jede Figur in Teilen: ihre Viertel, darin deren "
                      u"Ecken. Mit Orca lesen Sie sie in der flachen Ansicht: Orcataste und Ziffernblock 7 an den "
                      u"Anfang, dann Ziffernblock 9 und 7 Zeile für Zeile."_s);
}

// The start screen and the choice of mode, where no control takes the focus,
// tell their keys as they come, and each status text is told once.
void TestFigurteile::bildschirmeNennenIhreTastenEinmal()
{
    const QString start = u"Klicken Sie auf \"Programm starten\" um das Programm auszuführen. Tasten: Alt+P, Programm Starten."_s;
    const QString wahl = u"Wählen Sie eine Programm-Option."_s;
    const QString tasten = u"Tasten: Alt+S, Selbst Vorgeben; Alt+L, Vorgeben Lassen."_s;
    if (!QAccessible::isActive())
        QSKIP("Qt tells a reader nothing here: its private headers are missing");
    TForm1 fenster;
    // Before the window shows, nobody listens.
    m_gehoert.clear();
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QAccessibleInterface *schnittstelle = QAccessible::queryAccessibleInterface(&fenster);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A reader presents the window by its title alone, and hears the rest.
    QCOMPARE(schnittstelle->text(QAccessible::Description), QString());
    QCOMPARE(m_gehoert, QStringList{start});
#else
    QCOMPARE(schnittstelle->text(QAccessible::Description), start);
#endif
    m_gehoert.clear();
    fenster.findChild<QAbstractButton *>(u"SRColorButton1"_s)->click();
    QCOMPARE(m_gehoert, QStringList{wahl + u' ' + tasten});

    // Back from a figure of one's own.
    fenster.findChild<QAbstractButton *>(u"Button1"_s)->click();
    for (const char *name : {"ComboBox3", "ComboBox1", "ComboBox2"}) {
        auto *liste = fenster.findChild<QComboBox *>(QLatin1StringView(name));
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Down);
    }
    auto *ok = fenster.findChild<QAbstractButton *>(u"BitBtn1"_s);
    QVERIFY(ok->isEnabled());
    ok->click();
    QTRY_VERIFY(ok->hasFocus());
    m_gehoert.clear();
    ok->click();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(m_gehoert, (QStringList{wahl, tasten}));
#else
    // Read with the window, which takes the focus from OK as it goes.
    QVERIFY(fenster.hasFocus());
    QCOMPARE(m_gehoert, QStringList{});
    QCOMPARE(schnittstelle->text(QAccessible::Description), wahl + u' ' + tasten);
#endif
}

// A letter typed on a closed list chooses its item, told once, as the
// choice: the hidden popup's list shows no item to a reader.
void TestFigurteile::buchstabeWaehltEinmal()
{
    if (!QAccessible::isActive())
        QSKIP("Qt tells a reader nothing here: its private headers are missing");
    TForm1 fenster;
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    fenster.findChild<QAbstractButton *>(u"SRColorButton1"_s)->click();
    fenster.findChild<QAbstractButton *>(u"Button1"_s)->click();
    auto *liste = fenster.findChild<QComboBox *>(u"ComboBox3"_s);
    QTRY_VERIFY(liste->hasFocus());
    // Opened and closed once, so that the popup's list is there.
    liste->showPopup();
    liste->hidePopup();
    for (const auto &[buchstabe, gewaehlt, gesagt] :
         {std::tuple{"r", "R90", "Quadrant null eins, R90"}, std::tuple{"r", "R180", "Quadrant null eins, R180"},
          std::tuple{"h", "H", "Quadrant null eins, H"}, std::tuple{"d", "D+", "Quadrant null eins, D plus"}}) {
        m_gehoert.clear();
        QTest::keyClicks(liste, QLatin1StringView(buchstabe));
        QCOMPARE(liste->currentText(), QLatin1StringView(gewaehlt));
        QCOMPARE(fenster.findChild<QLabel *>(u"Label1"_s)->text(), QLatin1StringView(gewaehlt));
        QCOMPARE(m_gehoert, QStringList{QString::fromUtf8(gesagt)});
        // The item search starts anew with each letter, as a person types.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
    }
    // Opened, the popup's list shows the choice.
    liste->showPopup();
    QCOMPARE(liste->view()->currentIndex().row(), 6);
    liste->hidePopup();
}

// A game as a listener plays it: the computer's figure in pieces, then
// beside it what is left black and the guess, all gone with the cover.
void TestFigurteile::spielAusDenTeilen()
{
    TForm1 fenster;
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    auto *flaeche = fenster.findChild<Zeichenflaeche *>(u"PaintBox1"_s);
    QAccessibleInterface *bereich = QAccessible::queryAccessibleInterface(flaeche);
    fenster.findChild<QAbstractButton *>(u"SRColorButton1"_s)->click();
    fenster.findChild<QAbstractButton *>(u"Button2"_s)->click();
    QCOMPARE(bereich->childCount(), 1);
    QVERIFY(Name(bereich->child(0)).startsWith(u"Figur des Computers: "_s));
    QStringList computer;
    Sammeln(bereich->child(0), computer);

    // I in all three: each list's first item.
    for (const char *name : {"ComboBox3", "ComboBox1", "ComboBox2"}) {
        auto *liste = fenster.findChild<QComboBox *>(QLatin1StringView(name));
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Down);
    }
    auto *ok = fenster.findChild<QAbstractButton *>(u"BitBtn1"_s);
    ok->click();
    QCOMPARE(bereich->childCount(), 3);
    QStringList danach;
    Sammeln(bereich->child(0), danach);
    QCOMPARE(danach, computer);
    QVERIFY(Name(bereich->child(1)).startsWith(u"Schwarz bleibt: "_s));
    QCOMPARE(Name(bereich->child(2)), u"Ihre Vermutung: das Viertel rechts oben bleibt leer."_s);
    QCOMPARE(Name(bereich->child(2)->child(0)), u"Ihre Vermutung, Viertel links oben: die Ecke rechts oben bleibt leer."_s);

    // The reveal: the computer's pieces are those of its rule.
    ok->click();
    const auto code = [&](const char *label) {
        static const QStringList items{u"I"_s, u"R90"_s, u"R180"_s, u"R270"_s, u"H"_s, u"V"_s, u"D+"_s, u"D-"_s};
        return engine::Symmetriecode(items.indexOf(fenster.findChild<QLabel *>(QLatin1StringView(label))->text()));
    };
    Zeichenflaeche probe;
    probe.resize(flaeche->size());
    auto *teile = new Figurteile(&probe);
    teile->Gezeichnet(Figurteile::Figur::DesComputers, {code("Label2"), code("Label1"), code("Label4"), 0});
    QStringList erwartet;
    Sammeln(QAccessible::queryAccessibleInterface(&probe)->child(0), erwartet);
    QCOMPARE(computer, erwartet);

    ok->click();
    QCOMPARE(bereich->childCount(), 0);
}

QTEST_MAIN(TestFigurteile)
#include "test_figurteile.moc"
