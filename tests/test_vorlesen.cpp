// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader gets from the main window, as Qt hands it to the
// platform's bridge: the announcements, the names and the descriptions.

#include "main_window/Programm.h"
#include "main_window/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The status texts as a reader must speak them.
const QString Start = u"Klicken Sie auf \"OK\" um zum Programm-Anfang zu gelangen."_s;
const QString Optionen = u"Wählen Sie eine Programm-Option."_s;
const QString EigeneEingabe = u"Geben Sie mit Hilfe der Listenelemente rechts eine Bildungsvorschrift ein."_s;
const QString Bestaetigen = u"Bestätigen Sie die gewählte Bildungsvorschrift mit \"OK\"."_s;
const QString Vermuten = u"Geben Sie mit Hilfe der Listenelemente rechts die vermutete Bildungsvorschrift ein."_s;
const QString Warten = u"Bitte warten - der Computer berechnet das Fraktal"_s;
const QString Anzeigen = u"Bestätigen Sie mit \"OK\" die Anzeige der Bildungsvoroschrift des Computers."_s;
const QString Aufgedeckt =
    u"In den schwarzen Quadraten wird nun die Bildungsvorschrift des gegebenen Fraktals angegeben."_s;
const QString EigeneFigur =
    u"Schwarz gezeichnet, die Figur der Bildungsvorschrift Quadrant null eins D minus, Quadrant null null D plus "
    u"und Quadrant eins null I. Das Viertel rechts oben bleibt leer. Im Viertel links oben bleibt die Ecke links "
    u"unten leer, in seiner Ecke links oben deren Ecke rechts oben, in der rechts oben deren Ecke links unten und "
    u"in der rechts unten deren Ecke links unten. Im Viertel links unten bleibt die Ecke rechts oben leer, in "
    u"seiner Ecke links oben deren Ecke rechts oben, in der links unten deren Ecke rechts oben und in der rechts "
    u"unten deren Ecke links unten. Im Viertel rechts unten bleibt die Ecke rechts oben leer, in seiner Ecke links "
    u"oben deren Ecke links unten, in der links unten deren Ecke rechts oben und in der rechts unten deren Ecke "
    u"rechts oben."_s;
// The keys of the option choice, told with its status text.
const QString Tasten = u"Tasten: Alt+S, Selbst Vorgeben; Alt+L, Vorgeben Lassen."_s;
const QString OptionenTasten = Optionen + u' ' + Tasten;

// What the reader is told to speak, in order: Qt's announcements where it
// has them, else the notifications shown.
QStringList gehoert;

void Mithoeren(QAccessibleEvent *ereignis)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (ereignis->type() == QAccessible::Announcement) {
        gehoert << static_cast<QAccessibleAnnouncementEvent *>(ereignis)->message();
        return;
    }
#endif
    QAccessibleInterface *quelle = ereignis->accessibleInterface();
    if (ereignis->type() == QAccessible::ObjectShow && quelle && quelle->role() == QAccessible::Notification)
        gehoert << quelle->text(QAccessible::Name);
}

// A screen reader starts or ends, as the platform tells Qt.
void VorleserLaeuft(bool laeuft)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(laeuft);
}

template<typename T>
T *kind(const QWidget *fenster, const char *name)
{
    T *gefunden = fenster->findChild<T *>(QLatin1StringView(name));
    if (!gefunden)
        qFatal("the window has no %s", name);
    return gefunden;
}

QString name(const QWidget *fenster, const char *kindname)
{
    return QAccessible::queryAccessibleInterface(kind<QWidget>(fenster, kindname))->text(QAccessible::Name);
}

QString beschreibung(const QWidget *fenster, const char *kindname)
{
    return QAccessible::queryAccessibleInterface(kind<QWidget>(fenster, kindname))->text(QAccessible::Description);
}

void klicken(QWidget *fenster, const char *knopf)
{
    QTest::mouseClick(kind<QWidget>(fenster, knopf), Qt::LeftButton);
}

// Keys on a closed list, which has the focus then, as a person types them.
void tasten(QWidget *fenster, const char *liste, std::initializer_list<Qt::Key> folge)
{
    auto *ziel = kind<QComboBox>(fenster, liste);
    ziel->setFocus(Qt::TabFocusReason);
    for (const Qt::Key taste : folge)
        QTest::keyClick(ziel, taste);
}

// A game of one's own rule, D- in the upper left list, D+ below it and I to the
// right, step by step; each step's announcements in the table below.
const std::vector<std::function<void(QWidget *)>> EigenesSpiel{
    [](QWidget *f) { klicken(f, "SRColorButton1"); },
    [](QWidget *f) { klicken(f, "Button1"); },
    [](QWidget *f) { tasten(f, "ComboBox3", {Qt::Key_End}); },
    [](QWidget *f) { tasten(f, "ComboBox1", {Qt::Key_End, Qt::Key_Up}); },
    [](QWidget *f) { tasten(f, "ComboBox2", {Qt::Key_Home}); },
    [](QWidget *f) { klicken(f, "BitBtn1"); },
    [](QWidget *f) { klicken(f, "BitBtn1"); },
};

// The items of a list as they are said, where that differs from how they read.
QString gesagt(const QString &eintrag)
{
    return eintrag == u"D+"_s ? u"D plus"_s : eintrag == u"D-"_s ? u"D minus"_s : eintrag;
}

} // namespace

class VorlesenTest : public QObject
{
    Q_OBJECT

public:
    VorlesenTest() { OberflaecheEinrichten(); }

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(Mithoeren);
        VorleserLaeuft(true);
        QVERIFY(QAccessible::isActive());
    }

    void init()
    {
        VorleserLaeuft(true);
        gehoert.clear();
    }

    // Each step of a game is told once, in words a listener understands.
    void ansagenImEigenenSpiel_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QStringList>("gesagt");
        QTest::newRow("Programm starten") << 0 << QStringList{OptionenTasten};
        QTest::newRow("Selbst Vorgeben") << 1 << QStringList{EigeneEingabe};
        QTest::newRow("D- chosen on the closed list") << 2 << QStringList{u"Quadrant null eins, D minus"_s};
        QTest::newRow("D- and D+ by End and Up")
            << 3 << QStringList{u"Quadrant null null, D minus"_s, u"Quadrant null null, D plus"_s};
        QTest::newRow("the last list chosen") << 4 << QStringList{u"Quadrant eins null, I"_s, Bestaetigen};
        QTest::newRow("OK draws the figure") << 5 << QStringList{Warten, EigeneFigur, Start};
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // The mode buttons come on after the status text, and their keys with them.
        QTest::newRow("OK back to the options") << 6 << QStringList{Optionen, Tasten};
#else
        // The window takes the focus, and a reader reads its description.
        QTest::newRow("OK back to the options") << 6 << QStringList{};
#endif
    }

    void ansagenImEigenenSpiel()
    {
        QFETCH(int, schritt);
        QFETCH(QStringList, gesagt);
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        for (int i = 0; i < schritt; ++i)
            EigenesSpiel[std::size_t(i)](&f);
        gehoert.clear();
        EigenesSpiel[std::size_t(schritt)](&f);
        // Joined, so that a failure shows what was said.
        QCOMPARE(gehoert.join(u" | "_s), gesagt.join(u" | "_s));
    }

    // Once the own figure is drawn, each control read again tells where the
    // game stands: the lists their choices, the drawing area and the status
    // bar the figure.
    void namenNachDerEigenenFigur_data()
    {
        QTest::addColumn<QByteArray>("kindname");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("text");
        QTest::newRow("upper left list") << "ComboBox3"_ba << int(QAccessible::Name) << u"Quadrant null eins, D minus"_s;
        QTest::newRow("lower left list") << "ComboBox1"_ba << int(QAccessible::Name) << u"Quadrant null null, D plus"_s;
        QTest::newRow("lower right list") << "ComboBox2"_ba << int(QAccessible::Name) << u"Quadrant eins null, I"_s;
        QTest::newRow("drawing area") << "PaintBox1"_ba << int(QAccessible::Description) << EigeneFigur;
        QTest::newRow("status bar") << "Panel2"_ba << int(QAccessible::Name) << Start + u' ' + EigeneFigur;
    }

    void namenNachDerEigenenFigur()
    {
        QFETCH(QByteArray, kindname);
        QFETCH(int, art);
        QFETCH(QString, text);
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        for (std::size_t i = 0; i < 6; ++i)
            EigenesSpiel[i](&f);
        QCOMPARE(QAccessible::queryAccessibleInterface(kind<QWidget>(&f, kindname.constData()))->text(QAccessible::Text(art)), text);
    }

    // The computer's figure, the guess and the reveal are told with the rule
    // in spoken words; the figure's own words come from the engine's tests.
    void computerspiel()
    {
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        klicken(&f, "SRColorButton1");
        gehoert.clear();
        klicken(&f, "Button2");
        QCOMPARE(gehoert.size(), 3);
        QCOMPARE(gehoert[0], Warten);
        QVERIFY2(gehoert[1].startsWith(u"Schwarz gezeichnet, die Figur des Computers. Das Viertel "_s),
                 qPrintable(gehoert[1]));
        QCOMPARE(gehoert[2], Vermuten);
        QCOMPARE(beschreibung(&f, "PaintBox1"), gehoert[1]);

        tasten(&f, "ComboBox3", {Qt::Key_Home});
        tasten(&f, "ComboBox1", {Qt::Key_Home});
        tasten(&f, "ComboBox2", {Qt::Key_Home});
        gehoert.clear();
        klicken(&f, "BitBtn1");
        QCOMPARE(gehoert.size(), 3);
        QCOMPARE(gehoert[0], Warten);
        QVERIFY2(gehoert[1].startsWith(u"Ihre Vermutung gelb darüber gezeichnet. "_s), qPrintable(gehoert[1]));
        QVERIFY2(gehoert[1].contains(u" Die Figur Ihrer Vermutung. Das Viertel rechts oben bleibt leer."_s),
                 qPrintable(gehoert[1]));
        QCOMPARE(gehoert[2], Anzeigen);
        const QString vermutung = gehoert[1];

        gehoert.clear();
        klicken(&f, "BitBtn1");
        // The rule as the squares show it, said as a listener hears it.
        const QString regel = u"Die Bildungsvorschrift des Computers ist Quadrant null eins %1, Quadrant null null %2 "
                              u"und Quadrant eins null %3."_s.arg(gesagt(kind<QLabel>(&f, "Label1")->text()),
                                                                 gesagt(kind<QLabel>(&f, "Label2")->text()),
                                                                 gesagt(kind<QLabel>(&f, "Label4")->text()));
        QCOMPARE(gehoert, (QStringList{Aufgedeckt, regel}));
        QCOMPARE(beschreibung(&f, "PaintBox1"), vermutung + u' ' + regel);
        QCOMPARE(name(&f, "Panel2"), Aufgedeckt + u' ' + vermutung + u' ' + regel);
    }

    // While a reader runs, Qt's bridge hands on an Alt press held back for it
    // as an event sent again, after the shortcut it began was carried out:
    // that one leaves the menu bar closed and the focus where it is. With no
    // reader, nothing is held back, and nothing passed over.
    void altNachKuerzel_data()
    {
        QTest::addColumn<bool>("vorleser");
        QTest::addColumn<bool>("menueleiste");
        QTest::newRow("handed on by the bridge") << true << false;
        QTest::newRow("sent again, with no reader") << false << true;
    }

    void altNachKuerzel()
    {
        QFETCH(bool, vorleser);
        QFETCH(bool, menueleiste);
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        klicken(&f, "SRColorButton1");
        klicken(&f, "Button1");
        auto *liste = kind<QComboBox>(&f, "ComboBox3");
        liste->setFocus(Qt::TabFocusReason);
        VorleserLaeuft(vorleser);
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(liste, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(liste, &los);
        QCOMPARE(kind<QMenuBar>(&f, "MainMenu1")->activeAction() != nullptr, menueleiste);
        QCOMPARE(liste->hasFocus(), !menueleiste);
    }
};

QTEST_MAIN(VorlesenTest)
#include "test_vorlesen.moc"
