// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every way of closing the main window, in every situation, answered Yes and No.
#include "Hilfsmittel.h"
#include "Plattformschliessen.h"

#include "components/bfsCxAbout.h"
#include "secondary/Unit2.h"

#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

class TestSchliessen : public Fenstertest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCloseInEverySituation_data();
    void everyCloseInEverySituation();
    void aCloseWhileTheQuestionIsOpenDoesNotEnd_data();
    void aCloseWhileTheQuestionIsOpenDoesNotEnd();
};

void TestSchliessen::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

namespace {

void schliessen(Testfenster &f, const QString &weg)
{
    if (weg == u"close box"_s) {
        plattformSchliesst(&f);
    } else if (weg == u"Ctrl+B"_s) {
        QTest::keyClick(&f, Qt::Key_B, Qt::ControlModifier);
    } else {
        QTest::keyClick(&f, Qt::Key_D, Qt::AltModifier);
        if (auto *menue = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            QTest::keyClick(menue, Qt::Key_B);
    }
}

// What a No must leave as it was.
QStringList sichtbarerStand(const Testfenster &f)
{
    QStringList stand{statuszeile(f), f.Label1->text(), f.Label2->text(), f.Label4->text()};
    for (const QComboBox *liste : {f.ComboBox1, f.ComboBox2, f.ComboBox3})
        stand << QString::number(liste->currentIndex()) << QString::number(liste->isEnabled());
    for (const QWidget *control : std::initializer_list<const QWidget *>{f.SRColorButton1, f.Button1, f.Panel3, f.BitBtn1,
                                                                         f.SRGradient1})
        stand << QString::number(control->isVisible());
    stand << QString::number(f.BitBtn1->isEnabled());
    return stand;
}

} // namespace

void TestSchliessen::everyCloseInEverySituation_data()
{
    QTest::addColumn<QString>("weg");
    // The state the window is brought to, and what goes on in it.
    QTest::addColumn<Stand>("ausgang");
    QTest::addColumn<QString>("lage");
    QTest::addColumn<bool>("ja");
    std::vector<std::pair<Stand, QString>> lagen;
    for (std::size_t i = 0; i < Zustaende.size(); ++i)
        lagen.emplace_back(Stand(i), QString::fromLatin1(Zustaende[i].name));
    for (const char *lage : {"during a drawing", "during a drawing, then the overview",
                             "during a drawing, then the about box", "during a drawing, then the help",
                             "during a drawing, then a close again"})
        lagen.emplace_back(Stand::EigeneEingabe, QString::fromLatin1(lage));
    for (const char *lage : {"overview open", "about box open"})
        lagen.emplace_back(Stand::Start, QString::fromLatin1(lage));
    for (const char *weg : {"close box", "Ctrl+B", "Datei > Beenden"})
        for (const auto &[ausgang, lage] : lagen)
            for (bool ja : {true, false})
                QTest::addRow("%s, %s, %s", weg, qPrintable(lage), ja ? "Yes" : "No")
                    << QString::fromLatin1(weg) << ausgang << lage << ja;
}

// Idle, a close asks and Yes closes; mid-drawing, Yes ends the program once
// the drawing and its handler are done, whatever was opened meanwhile, and
// the next close asks again, as does one in the same drawing, which cannot
// take the Yes back; with the overview or the about box open, the
// main window takes no close at all.
void TestSchliessen::everyCloseInEverySituation()
{
    QFETCH(QString, weg);
    QFETCH(Stand, ausgang);
    QFETCH(QString, lage);
    QFETCH(bool, ja);
    Testfenster f;
    QVERIFY(zeigenUndAktivieren(&f));

    const bool zeichnend = lage.startsWith(u"during a drawing"_s);
    const bool ruhend = !zeichnend && lage != u"overview open"_s && lage != u"about box open"_s;
    const bool nochmals = lage.endsWith(u"a close again"_s);
    Antworten antworten({ja ? QMessageBox::Yes : QMessageBox::No, QMessageBox::No}, &f);
    bool imInfo = false;
    BeiModal info([&](QWidget *offen) {
        if (auto *dialog = qobject_cast<TbfsCxAbout *>(offen)) {
            imInfo = true;
            schliessen(f, weg);
            plattformSchliesst(&f);
            QVERIFY(dialog->isVisible());
            kind<QPushButton>(dialog, "BtClose")->click();
        }
    });

    if (ruhend) {
        geheZu(f, ausgang, {1, 5, 7, 0}, {6, 3, 0, 0});
        const QStringList vorher = sichtbarerStand(f);
        const QImage bildVorher = sichtbareFlaeche(f);
        schliessen(f, weg);
        if (!ja) {
            QCOMPARE(sichtbarerStand(f), vorher);
            QCOMPARE(sichtbareFlaeche(f), bildVorher);
            // Nor what the state keeps for OK.
            if (const std::optional<Stand> nachOk = Zustaende[std::size_t(ausgang)].nachOk) {
                if (ausgang == Stand::EigeneEingabe || ausgang == Stand::Rateeingabe)
                    eintragen(f, {6, 3, 0, 0});
                QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
                QCOMPARE(zustandsabweichung(f, *nachOk, computerregel(Standardsaat)), QString());
            }
        }
    } else if (zeichnend) {
        geheZu(f, ausgang, {}, {});
        eintragen(f, {3, 3, 3, 0});
        // What the user opens after answering, while the drawing goes on.
        const QString danach = lage.section(u", then "_s, 1);
        bool geoeffnet = false;
        antworten.danach = [&] {
            if (antworten.fragen().size() > 1)
                return;
            QTimer::singleShot(0, &f, [&] {
                geoeffnet = f.ZeichnetGerade();
                if (danach == u"the overview"_s) {
                    f.bersichtberdieTransformationen1->trigger();
                } else if (danach == u"the about box"_s) {
                    f.Info1->trigger();
                } else if (danach == u"the help"_s) {
                    // The lists are disabled while it draws: no help comes.
                    rechtsklick(f.ComboBox3);
                } else if (nochmals) {
                    f.close();
                }
            });
        };
        QTimer::singleShot(0, &f, [&] { schliessen(f, weg); });
        f.BitBtn1->click();
        // The handler has run to its end, the figure complete.
        QCOMPARE(anzahl(sichtbareFlaeche(f), qRgb(0, 0, 0)), 19683L);
        QCOMPARE(statuszeile(f), Statustexte[0]);
        QCOMPARE(antworten.fragen().size(), std::size_t(nochmals ? 2 : 1));
        for (const auto &frage : antworten.fragen())
            QVERIFY(frage.waehrendZeichnung);
        QVERIFY(geoeffnet);
        QCOMPARE(imInfo, danach == u"the about box"_s);
        QCOMPARE(uebersichtOffen(f), !ja && danach == u"the overview"_s);
        QCOMPARE(f.isVisible(), !ja);
        // No box is left open; the overview stays if the program goes on.
        QCOMPARE(QApplication::activeModalWidget(), uebersichtOffen(f) ? uebersicht(f) : nullptr);
    } else if (lage == u"overview open"_s) {
        f.bersichtberdieTransformationen1->trigger();
        schliessen(f, weg);
        plattformSchliesst(&f);
    } else {
        f.Info1->trigger();
        QVERIFY(imInfo);
    }

    const bool gefragt = ruhend || zeichnend;
    QCOMPARE(antworten.fragen().size(), std::size_t(gefragt ? (nochmals ? 2 : 1) : 0));
    for (const auto &frage : antworten.fragen()) {
        QCOMPARE(frage.titel, u"Ende ?"_s);
        QCOMPARE(frage.text, u"Wollen Sie das Programm wirklich beenden ?"_s);
        QCOMPARE(frage.vorgabe, QMessageBox::Yes);
        QVERIFY(frage.ohneSymbol);
        QCOMPARE(frage.knoepfe.size(), 2);
        QVERIFY(frage.knoepfe.contains(u"&Ja"_s) && frage.knoepfe.contains(u"&Nein"_s));
    }
    if (gefragt && ja)
        QVERIFY(!f.isVisible());
    else
        QVERIFY(f.isVisible());
    QVERIFY(!f.ZeichnetGerade());

    // Nothing of an answer outlives its close: the next request asks again.
    if (zeichnend) {
        if (uebersicht(f))
            uebersicht(f)->hide();
        QVERIFY(zeigenUndAktivieren(&f));
        Antworten nochmal({QMessageBox::No}, &f);
        plattformSchliesst(&f);
        QCOMPARE(nochmal.fragen().size(), std::size_t(1));
        QVERIFY(f.isVisible());
    }
}

void TestSchliessen::aCloseWhileTheQuestionIsOpenDoesNotEnd_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<Stand>("ausgang");
    QTest::addColumn<bool>("zeichnend");
    QTest::addColumn<bool>("ja");
    const std::array<std::tuple<const char *, Stand, bool>, 4> lagen{{{"start screen", Stand::Start, false},
                                                                      {"choosing", Stand::EigeneEingabe, false},
                                                                      {"drawing", Stand::EigeneEingabe, true},
                                                                      {"revealed", Stand::RegelGezeigt, false}}};
    for (const char *weg : {"close box", "Ctrl+B", "Datei > Beenden"})
        for (const auto &[lage, ausgang, zeichnend] : lagen)
            for (bool ja : {true, false})
                QTest::addRow("%s, %s, %s", weg, lage, ja ? "Yes" : "No")
                    << QString::fromLatin1(weg) << ausgang << zeichnend << ja;
}

// Only a Yes ends the program: the window manager's close requests (close
// box, system menu, Alt+F4, _NET_CLOSE_WINDOW all come as the platform's
// close) and the keys for the exit, sent while the question is open, are
// ignored whichever way the question came.
void TestSchliessen::aCloseWhileTheQuestionIsOpenDoesNotEnd()
{
    QFETCH(QString, weg);
    QFETCH(Stand, ausgang);
    QFETCH(bool, zeichnend);
    QFETCH(bool, ja);
    Testfenster f;
    QVERIFY(zeigenUndAktivieren(&f));
    geheZu(f, ausgang, {1, 5, 7, 0}, {6, 3, 0, 0});
    if (zeichnend)
        eintragen(f, {3, 3, 3, 0});
    // Whatever Qt would do on its own at the last window's close, it must not get to.
    QApplication::setQuitOnLastWindowClosed(true);
    const auto zurueck = qScopeGuard([] { QApplication::setQuitOnLastWindowClosed(false); });
    QSignalSpy letztes(qApp, &QGuiApplication::lastWindowClosed);

    int fragen = 0;
    // What the requests did, seen before the answer; the box is always
    // answered, so that a fault shows as a failure and not as a hang.
    QStringList befunde;
    BeiModal beantworten([&](QWidget *offen) {
        auto *box = qobject_cast<QMessageBox *>(offen);
        if (!box)
            return;
        ++fragen;
        plattformSchliesst(&f);
        QTest::keyClick(f.windowHandle(), Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(f.windowHandle(), Qt::Key_D, Qt::AltModifier);
        plattformSchliesst(&f);
        QCoreApplication::processEvents();
        if (!box->isVisible())
            befunde << u"the question went away unanswered"_s;
        if (!f.isVisible() || !f.windowHandle() || !f.windowHandle()->handle())
            befunde << u"the main window went away"_s;
        if (!letztes.isEmpty())
            befunde << u"the program was told its last window closed"_s;
        // The answer's own end of the program is not this test's.
        QApplication::setQuitOnLastWindowClosed(false);
        if (box->isVisible())
            box->button(ja ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    const QStringList vorher = sichtbarerStand(f);
    if (zeichnend) {
        QTimer::singleShot(0, &f, [&] { schliessen(f, weg); });
        f.BitBtn1->click();
        QCOMPARE(anzahl(sichtbareFlaeche(f), qRgb(0, 0, 0)), 19683L);
    } else {
        schliessen(f, weg);
    }
    QCoreApplication::processEvents();
    QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(u", "_s)));
    QCOMPARE(fragen, 1);
    QCOMPARE(f.isVisible(), !ja);
    QVERIFY(!f.ZeichnetGerade());
    if (!ja) {
        if (!zeichnend)
            QCOMPARE(sichtbarerStand(f), vorher);
        QCOMPARE(letztes.size(), 0);
        // And the next close asks again.
        plattformSchliesst(&f);
        QCOMPARE(fragen, 2);
    }
}

QTEST_MAIN(TestSchliessen)
#include "test_schliessen.moc"
