// Every way of closing the main window, in every situation, answered Yes and No.
#include "Hilfsmittel.h"

#include "ui/components/bfsCxAbout.h"
#include "ui/secondary/Unit2.h"

#include <QMenu>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestSchliessen : public Fenstertest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCloseInEverySituation_data();
    void everyCloseInEverySituation();
};

void TestSchliessen::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

namespace {

void schliessen(TForm1 &f, const QString &weg)
{
    if (weg == u"close box"_s) {
        fenstermanagerSchliesst(&f);
    } else if (weg == u"Ctrl+B"_s) {
        QTest::keyClick(&f, Qt::Key_B, Qt::ControlModifier);
    } else {
        QTest::keyClick(&f, Qt::Key_D, Qt::AltModifier);
        if (auto *menue = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            QTest::keyClick(menue, Qt::Key_B);
    }
}

} // namespace

void TestSchliessen::everyCloseInEverySituation_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("lage");
    QTest::addColumn<bool>("ja");
    for (const char *weg : {"close box", "Ctrl+B", "Datei > Beenden"})
        for (const char *lage : {"Start screen", "Option choice", "Own rule entry", "Own fractal drawn", "Guess entry",
                                 "Guess drawn", "Computer rule shown", "during a drawing", "overview open",
                                 "about box open"})
            for (bool ja : {true, false})
                QTest::addRow("%s, %s, %s", weg, lage, ja ? "Yes" : "No")
                    << QString::fromLatin1(weg) << QString::fromLatin1(lage) << ja;
}

// Idle, a close asks and Yes closes; mid-drawing, Yes closes once the drawing
// is done; with the overview or the about box open, the main window takes no
// close at all.
void TestSchliessen::everyCloseInEverySituation()
{
    QFETCH(QString, weg);
    QFETCH(QString, lage);
    QFETCH(bool, ja);
    TForm1 f;
    TForm2 uebersicht(&f);
    f.Form2 = &uebersicht;
    QVERIFY(zeigenUndAktivieren(&f));

    const bool ruhend = lage != u"during a drawing"_s && lage != u"overview open"_s && lage != u"about box open"_s;
    Antworten antworten({ja ? QMessageBox::Yes : QMessageBox::No}, &f);
    bool imInfo = false;
    BeiModal info([&](QWidget *offen) {
        if (auto *dialog = qobject_cast<TbfsCxAbout *>(offen)) {
            imInfo = true;
            schliessen(f, weg);
            fenstermanagerSchliesst(&f);
            QVERIFY(dialog->isVisible());
            dialog->BtClose->click();
        }
    });

    if (ruhend) {
        geheZu(f, lage, {1, 5, 7, 0}, {4, 0, 2, 0}, {6, 3, 0, 0});
        schliessen(f, weg);
    } else if (lage == u"during a drawing"_s) {
        geheZu(f, u"Own rule entry"_s, {}, {}, {});
        eintragen(f, {3, 3, 3, 0});
        QTimer::singleShot(0, &f, [&] { schliessen(f, weg); });
        f.BitBtn1->click();
        // The handler has run to its end, the figure complete.
        QCOMPARE(anzahl(f.PaintBox1->Bild(), qRgb(0, 0, 0)), 19683L);
        QCOMPARE(statuszeile(f), f.Statustexte[0]);
        QVERIFY(f.isVisible());
        QCOMPARE(antworten.fragen().size(), std::size_t(1));
        QVERIFY(antworten.fragen()[0].waehrendZeichnung);
    } else if (lage == u"overview open"_s) {
        f.bersichtberdieTransformationen1->trigger();
        schliessen(f, weg);
        fenstermanagerSchliesst(&f);
    } else {
        f.Info1->trigger();
        QVERIFY(imInfo);
    }

    const bool gefragt = ruhend || lage == u"during a drawing"_s;
    QCOMPARE(antworten.fragen().size(), std::size_t(gefragt ? 1 : 0));
    if (gefragt)
        QCOMPARE(antworten.fragen()[0].titel, u"Ende ?"_s);
    if (gefragt && ja)
        QTRY_VERIFY(!f.isVisible());
    else
        QVERIFY(f.isVisible());
    QVERIFY(!f.ZeichnetGerade());
}

QTEST_MAIN(TestSchliessen)
#include "test_schliessen.moc"
