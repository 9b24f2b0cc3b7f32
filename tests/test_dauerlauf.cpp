// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A long random but reproducible run of everything a person can do, also in
// the middle of drawings, with the program's invariants checked after every
// action. QUADRELWERK_DAUERLAUF_AKTIONEN and QUADRELWERK_DAUERLAUF_SAAT set
// its length and seed; a failure prints the seed and the actions. The windows
// serve their events by a count of level steps (their setting
// QUADRELWERK_DIENSTRHYTHMUS), so that a seed replays the same run on any
// machine and under any load; the run prints a digest of its actions and
// states to show it.
#include "Hilfsmittel.h"
#ifdef QUADRELWERK_PLATTFORMSCHLIESSEN
#include "Plattformschliessen.h"
#endif

#include "components/bfsCxAbout.h"
#include "secondary/Unit2.h"

#include <QAbstractItemView>
#include <QCryptographicHash>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

QString name(Stand z)
{
    return QString::fromLatin1(Zustaende[std::size_t(z)].name);
}

// The window manager's close request (close box, Alt+F4, system menu), by
// the platform's own way where the build has it: only that way lets Qt's own
// handling of a request during a close show.
void fensterSchliessenLassen(QWidget *fenster)
{
#ifdef QUADRELWERK_PLATTFORMSCHLIESSEN
    plattformSchliesst(fenster);
#else
    fenstermanagerSchliesst(fenster);
#endif
}

// One action takes the sequence one step on at most: the start button, a
// mode button, or OK.
bool einSchritt(Stand von, Stand nach)
{
    if (von == nach)
        return true;
    if (von == Stand::Start)
        return nach == Stand::Wahl;
    if (von == Stand::Wahl)
        return nach == Stand::EigeneEingabe || nach == Stand::Rateeingabe;
    return Zustaende[std::size_t(von)].nachOk == nach;
}

int umgebungszahl(const char *variable, int vorgabe)
{
    bool ok = false;
    const int wert = qEnvironmentVariableIntValue(variable, &ok);
    return ok ? wert : vorgabe;
}

} // namespace

class TestDauerlauf : public Fenstertest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everySequenceOfActionsKeepsTheInvariants();

private:
    void neuerLauf();
    void handeln(bool mittenImZeichnen);
    void modalBeantworten(QWidget *offen);
    QString pruefen();
    QString kurzbeschreibung() const;
    Stand zustand() const;
    void notiere(const QString &aktion);
    int wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_zufall); }
    void tippe(Qt::Key taste, Qt::KeyboardModifiers mods = {});

    std::unique_ptr<Testfenster> m_fenster;
    std::mt19937 m_zufall;
    // The same generator as the window's: the computer's rules, as the test expects them.
    std::mt19937 m_regelzufall;
    engine::Vorschrift m_computerregel{};
    QStringList m_protokoll;
    QCryptographicHash m_pruefsumme{QCryptographicHash::Sha256};
    QString m_fehler;
    bool m_jaGesagt = false;
    // The clicks OK took in the last action.
    int m_okKlicks = 0;
    int m_jaMitten = 0;
    int m_nachJaMitten = 0;
    int m_mittenAktionen = 0;
    int m_laeufe = 0;
    int m_zeichnungen = 0;
    Stand m_vorher = Stand::Start;
};

void TestDauerlauf::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    // Some 460 services a drawing, each at the same level step in every run.
    qputenv("QUADRELWERK_DIENSTRHYTHMUS", "2048");
}

void TestDauerlauf::notiere(const QString &aktion)
{
    m_protokoll << aktion;
    m_pruefsumme.addData(aktion.toUtf8());
    m_pruefsumme.addData(QByteArrayView("\n"));
}

// The state after an action, for the log.
QString TestDauerlauf::kurzbeschreibung() const
{
    const Testfenster &f = *m_fenster;
    const auto n = std::find(Statustexte.begin(), Statustexte.end(), statuszeile(f)) - Statustexte.begin();
    return u"      -> %1, status %2, lists %3/%4/%5, focus %6%7"_s.arg(name(zustand()))
        .arg(n)
        .arg(f.ComboBox1->currentIndex())
        .arg(f.ComboBox3->currentIndex())
        .arg(f.ComboBox2->currentIndex())
        .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"none"_s)
        .arg(f.ZeichnetGerade() ? u", drawing"_s : QString());
}

void TestDauerlauf::neuerLauf()
{
    m_fenster.reset();
    const auto saat = std::uint32_t(m_zufall());
    m_fenster = std::make_unique<Testfenster>(saat);
    connect(m_fenster->BitBtn1, &QAbstractButton::clicked, this, [this] { ++m_okKlicks; });
    m_regelzufall.seed(saat);
    m_fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenster.get()));
    m_fenster->activateWindow();
    m_jaGesagt = false;
    m_vorher = Stand::Start;
    ++m_laeufe;
    notiere(u"-- new window"_s);
}

// Keys go where a person's keys go: the focus widget of the active window.
void TestDauerlauf::tippe(Qt::Key taste, Qt::KeyboardModifiers mods)
{
    if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget() && m_fenster->bedienbar()
        && !m_fenster->isActiveWindow())
        m_fenster->activateWindow(); // a person clicks into the window first
    QWidget *ziel = QApplication::focusWidget();
    if (!ziel)
        ziel = QApplication::activeWindow() ? QApplication::activeWindow() : m_fenster.get();
    QTest::keyClick(ziel, taste, mods);
}

void TestDauerlauf::modalBeantworten(QWidget *offen)
{
    if (auto *box = qobject_cast<QMessageBox *>(offen)) {
        if (box->button(QMessageBox::Yes)) {
            // The window manager's close meanwhile must not end the program.
            if (wuerfel(4) == 0) {
                notiere(u"  close box of the main window"_s);
                fensterSchliessenLassen(m_fenster.get());
                if (!box->isVisible() || !m_fenster->isVisible())
                    m_fehler = u"a close request ended the exit question unanswered"_s;
                if (!box->isVisible())
                    return;
            }
            // Mid-drawing Yes comes often: what follows it is where faults hide.
            const bool ja = wuerfel(m_fenster->ZeichnetGerade() ? 2 : 15) == 0;
            notiere(ja ? u"  answer Yes"_s : u"  answer No"_s);
            if (ja) {
                m_jaGesagt = true;
                m_jaMitten += m_fenster->ZeichnetGerade();
            }
            box->button(ja ? QMessageBox::Yes : QMessageBox::No)->click();
        } else {
            notiere(u"  OK"_s);
            box->button(QMessageBox::Ok)->click();
        }
    } else if (auto *info = qobject_cast<TbfsCxAbout *>(offen)) {
        if (wuerfel(3) == 0) {
            notiere(u"  about: Escape"_s);
            QTest::keyClick(info, Qt::Key_Escape);
            if (!info->isVisible())
                m_fehler = u"Escape closed the about box"_s;
        }
        switch (wuerfel(4)) {
        case 0: notiere(u"  about: click OK"_s); QTest::mouseClick(kind<QPushButton>(info, "BtClose"), Qt::LeftButton); break;
        case 1: notiere(u"  about: Enter"_s); QTest::keyClick(info, Qt::Key_Return); break;
        case 2: notiere(u"  about: Alt+O"_s); QTest::keyClick(info, Qt::Key_O, Qt::AltModifier); break;
        default: notiere(u"  about: close box"_s); fensterSchliessenLassen(info); break;
        }
    } else if (auto *menue = qobject_cast<QMenu *>(offen)) {
        // The lists' context menu: its help, or away; a menu of the bar: away.
        const bool hilfe = menue->actions().contains(kind<QAction>(m_fenster.get(), "Hilfe1")) && wuerfel(3) != 0;
        notiere(hilfe ? u"  menu: H"_s : u"  menu: Escape"_s);
        QTest::keyClick(menue, hilfe ? Qt::Key_H : Qt::Key_Escape);
    } else if (offen->inherits("QComboBoxPrivateContainer")) {
        const int schritte = wuerfel(4);
        notiere(u"  list popup: %1 down, Enter"_s.arg(schritte));
        auto *ansicht = offen->findChild<QAbstractItemView *>();
        for (int i = 0; i < schritte; ++i)
            QTest::keyClick(ansicht, Qt::Key_Down);
        QTest::keyClick(ansicht, Qt::Key_Return);
        // Enter on no item leaves the list open; then it goes with Escape.
        if (offen->isVisible()) {
            notiere(u"  list popup: Escape"_s);
            QTest::keyClick(ansicht, Qt::Key_Escape);
        }
    } else {
        notiere(u"  close %1"_s.arg(QString::fromLatin1(offen->metaObject()->className())));
        offen->close();
    }
}

void TestDauerlauf::handeln(bool mittenImZeichnen)
{
    Testfenster &f = *m_fenster;
    const QString vor = mittenImZeichnen ? u"mid-drawing: "_s : QString();
    const std::array<QComboBox *, 3> listen{f.ComboBox1, f.ComboBox2, f.ComboBox3};
    if (mittenImZeichnen && m_jaGesagt)
        ++m_nachJaMitten;
    // Over a drawing, a person often opens a window: the exit question, the
    // overview, the about box. Sequences of them, a Yes among them, are
    // where a confirmed exit can get lost.
    if (mittenImZeichnen && wuerfel(2) == 0) {
        const int weg = wuerfel(4);
        notiere(vor + std::array{u"Ctrl+B"_s, u"Ctrl+T"_s, u"Ctrl+I"_s, u"close box of the main window"_s}[std::size_t(weg)]);
        if (weg == 3)
            fensterSchliessenLassen(&f);
        else
            tippe(std::array{Qt::Key_B, Qt::Key_T, Qt::Key_I}[std::size_t(weg)], Qt::ControlModifier);
        return;
    }
    switch (wuerfel(19)) {
    case 17:
    case 18: {
        // Straight on towards the next drawing, as a player does: most
        // actions of a person are not random, and drawings are where the
        // windows over them meet.
        notiere(vor + u"play on"_s);
        if (f.SRColorButton1->isVisible()) {
            QTest::mouseClick(f.SRColorButton1, Qt::LeftButton);
        } else if (f.Button1->isVisible() && f.Button1->isEnabled()) {
            QTest::mouseClick(wuerfel(2) == 0 ? f.Button1 : f.Button2, Qt::LeftButton);
        } else if (f.BitBtn1->isVisible()) {
            for (QComboBox *liste : listen)
                if (liste->isVisible() && liste->isEnabled() && liste->currentIndex() < 0)
                    waehle(liste, wuerfel(8));
            if (f.BitBtn1->isEnabled())
                QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        }
        break;
    }
    case 0:
    case 1: {
        // A click on any shown control of the main window, enabled or not.
        const std::array<QWidget *, 8> ziele{f.SRColorButton1, f.Button1, f.Button2, f.BitBtn1,
                                             f.BitBtn1, f.Panel3, f.PaintBox1, f.RichEdit1};
        QWidget *ziel = ziele[std::size_t(wuerfel(8))];
        notiere(vor + u"click "_s + ziel->objectName());
        if (ziel->isVisible())
            QTest::mouseClick(ziel, Qt::LeftButton);
        break;
    }
    case 2:
    case 3: {
        QComboBox *liste = listen[std::size_t(wuerfel(3))];
        const int eintrag = wuerfel(8);
        notiere(vor + u"choose %1 in %2"_s.arg(eintrag).arg(liste->objectName()));
        if (liste->isVisible() && liste->isEnabled())
            waehle(liste, eintrag);
        break;
    }
    case 4: {
        QComboBox *liste = listen[std::size_t(wuerfel(3))];
        notiere(vor + u"open "_s + liste->objectName());
        if (liste->isVisible())
            QTest::mouseClick(liste, Qt::LeftButton);
        break;
    }
    case 5: {
        const Qt::Key taste = std::array{Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End}[std::size_t(wuerfel(4))];
        notiere(vor + u"key %1"_s.arg(QKeySequence(taste).toString()));
        tippe(taste);
        break;
    }
    case 6: notiere(vor + u"Enter"_s); tippe(Qt::Key_Return); break;
    case 7: notiere(vor + u"Tab"_s); tippe(Qt::Key_Tab); break;
    case 8: notiere(vor + u"Escape"_s); tippe(Qt::Key_Escape); break;
    case 9: {
        const Qt::Key taste = std::array{Qt::Key_P, Qt::Key_S, Qt::Key_L, Qt::Key_O}[std::size_t(wuerfel(4))];
        const bool alt = wuerfel(4) != 0;
        notiere(vor + (alt ? u"Alt+"_s : QString()) + QKeySequence(taste).toString());
        tippe(taste, alt ? Qt::AltModifier : Qt::NoModifier);
        break;
    }
    case 10:
    case 11: {
        const Qt::Key taste = std::array{Qt::Key_B, Qt::Key_T, Qt::Key_I}[std::size_t(wuerfel(3))];
        notiere(vor + u"Ctrl+"_s + QKeySequence(taste).toString());
        tippe(taste, Qt::ControlModifier);
        break;
    }
    case 12: {
        const int weg = wuerfel(3);
        notiere(vor + std::array{u"menu Datei > Beenden"_s, u"menu Hilfe > Transformationen"_s,
                                 u"menu Hilfe > Info"_s}[std::size_t(weg)]);
        tippe(weg == 0 ? Qt::Key_D : Qt::Key_H, Qt::AltModifier);
        if (QMenu *menue = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            QTest::keyClick(menue, std::array{Qt::Key_B, Qt::Key_T, Qt::Key_I}[std::size_t(weg)]);
        break;
    }
    case 13: {
        QComboBox *liste = listen[std::size_t(wuerfel(3))];
        notiere(vor + u"right-click "_s + liste->objectName());
        if (liste->isVisible()) {
            rechtsklick(liste);
        }
        break;
    }
    case 14: notiere(vor + u"close box of the main window"_s); fensterSchliessenLassen(&f); break;
    default: {
        // The overview window, if it is open.
        const int weg = wuerfel(5);
        notiere(vor + std::array{u"overview: OK"_s, u"overview: Enter"_s, u"overview: Escape"_s,
                                 u"overview: close box"_s, u"overview: reject"_s}[std::size_t(weg)]);
        if (!uebersichtOffen(f))
            break;
        TForm2 &u = *uebersicht(f);
        switch (weg) {
        case 0: QTest::mouseClick(kind<QPushButton>(&u, "BitBtn1"), Qt::LeftButton); break;
        case 1: QTest::keyClick(kind<QPushButton>(&u, "BitBtn1"), Qt::Key_Return); break;
        case 2:
            QTest::keyClick(&u, Qt::Key_Escape);
            if (!u.isVisible())
                m_fehler = u"Escape closed the overview"_s;
            break;
        case 3: fensterSchliessenLassen(&u); break;
        default: u.reject(); break;
        }
    }
    }
}

// The state as the window shows it: a rule is entered while the lists are on,
// over the cover in a game of one's own; a guess is drawn in yellow; the
// computer's rule shown has a status text of its own.
Stand TestDauerlauf::zustand() const
{
    const Testfenster &f = *m_fenster;
    if (f.SRColorButton1->isVisibleTo(&f))
        return Stand::Start;
    if (!f.Panel3->isVisibleTo(&f))
        return Stand::Wahl;
    if (f.ComboBox1->isEnabledTo(&f))
        return f.SRGradient1->isVisibleTo(&f) ? Stand::EigeneEingabe : Stand::Rateeingabe;
    if (anzahl(sichtbareFlaeche(f), qRgb(255, 255, 0)) == 0)
        return Stand::EigeneGezeichnet;
    return statuszeile(f) == Statustexte[8] ? Stand::RegelGezeigt : Stand::RateGezeichnet;
}

QString TestDauerlauf::pruefen()
{
    if (!m_fehler.isEmpty())
        return m_fehler;
    Testfenster &f = *m_fenster;
    if (f.bedienbar() == uebersichtOffen(f))
        return u"the main window takes input while the overview is open, or takes none without it"_s;
    const Stand z = zustand();
    if (!einSchritt(m_vorher, z))
        return u"%1 came straight after %2"_s.arg(name(z), name(m_vorher));
    // What a state keeps for OK shows in where its click leads.
    if (m_okKlicks > 0 && (m_okKlicks > 1 || Zustaende[std::size_t(m_vorher)].nachOk != z))
        return u"%1 clicks on OK in %2 led to %3"_s.arg(m_okKlicks).arg(name(m_vorher), name(z));
    // Each game of the computer draws the window's next rule.
    if (z == Stand::Rateeingabe && m_vorher != Stand::Rateeingabe) {
        std::uniform_int_distribution<int> wurf(0, 7);
        for (std::size_t eintrag = 0; eintrag < 3; ++eintrag)
            m_computerregel[eintrag] = engine::Symmetriecode(wurf(m_regelzufall));
    }
    if (const QString abweichung = zustandsabweichung(f, z, m_computerregel); !abweichung.isEmpty())
        return abweichung;
    if (z != m_vorher && (z == Stand::EigeneGezeichnet || z == Stand::Rateeingabe || z == Stand::RateGezeichnet))
        ++m_zeichnungen;
    m_vorher = z;
    return {};
}

void TestDauerlauf::everySequenceOfActionsKeepsTheInvariants()
{
    const int aktionen = umgebungszahl("QUADRELWERK_DAUERLAUF_AKTIONEN", 3000);
    const auto saat = std::mt19937::result_type(umgebungszahl("QUADRELWERK_DAUERLAUF_SAAT", 20001216));
    m_zufall.seed(saat);
    neuerLauf();

    BeiModal antworten([this](QWidget *offen) { modalBeantworten(offen); });
    // Fires at the event services of the drawings: actions in mid-drawing.
    QTimer mittendrin;
    connect(&mittendrin, &QTimer::timeout, this, [this] {
        if (!m_fenster || !m_fenster->ZeichnetGerade() || QApplication::activeModalWidget()
            || QApplication::activePopupWidget())
            return;
        // A drawing started inside this one would have put its own end's
        // text in the place of the waiting text.
        if (statuszeile(*m_fenster) != Statustexte[engine::Wartestatus])
            m_fehler = u"a drawing started inside another"_s;
        if (m_mittenAktionen < 4 && wuerfel(2) == 0) {
            ++m_mittenAktionen;
            handeln(true);
            notiere(kurzbeschreibung());
        }
    });
    mittendrin.start(0);

    const auto scheitern = [&](const QString &grund) {
        const QStringList letzte = m_protokoll.mid(std::max<qsizetype>(0, m_protokoll.size() - 80));
        // Past QtTest's limit on messages, so straight to stderr.
        std::fprintf(stderr, "seed %lu, digest %s - last actions:\n%s\n", static_cast<unsigned long>(saat),
                     m_pruefsumme.result().toHex().left(16).constData(), qPrintable(letzte.join(u'\n')));
        QTest::qFail(qPrintable(grund), __FILE__, __LINE__);
    };

    for (int i = 0; i < aktionen; ++i) {
        m_mittenAktionen = 0;
        m_okKlicks = 0;
        handeln(false);
        // An open list or menu takes all input: a person deals with it first.
        while (QWidget *offen = QApplication::activePopupWidget()) {
            if (!verborgenAbwarten(offen))
                return scheitern(u"a %1 stays open"_s.arg(QString::fromLatin1(offen->metaObject()->className())));
        }
        QCoreApplication::processEvents();
        notiere(kurzbeschreibung());
        if (!m_fenster->isVisible()) {
            if (!m_jaGesagt)
                return scheitern(u"the window closed without a Yes"_s);
            if (m_fenster->ZeichnetGerade())
                return scheitern(u"the window closed in the middle of a drawing"_s);
            if (uebersichtOffen(*m_fenster))
                return scheitern(u"the overview stayed open after the end"_s);
            neuerLauf();
            continue;
        }
        // A Yes ends the program at once, or, mid-drawing, once the drawing
        // and its handler are done: both are over when an action returns.
        if (m_jaGesagt)
            return scheitern(u"a Yes did not end the program"_s);
        if (const QString fehler = pruefen(); !fehler.isEmpty())
            return scheitern(fehler);
    }
    std::printf("soak, seed %lu: %d actions, %d windows, %d drawings, %d exits confirmed mid-drawing, "
                "%d actions after them in the same drawing, digest %s\n",
                static_cast<unsigned long>(saat), aktionen, m_laeufe, m_zeichnungen, m_jaMitten, m_nachJaMitten,
                m_pruefsumme.result().toHex().left(16).constData());
}

QTEST_MAIN(TestDauerlauf)
#include "test_dauerlauf.moc"
