#pragma once

// What the window tests share: answering message boxes and reading pixels.

#include "ui/components/Designschrift.h"
#include "ui/main_window/Unit1.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <deque>
#include <functional>

// The window tests' base. The windows rely on the program entry's start-up
// step, which QtTest runs here before the application is made.
class Fenstertest : public QObject
{
public:
    static void initMain() { Designschrift::ErsatzschriftenEinrichten(); }
};

// The window's private state that tests set and read.
struct TestZugang
{
    static std::mt19937 &zufall(TForm1 &f) { return f.m_zufall; }
    static int zeichnungstiefe(const TForm1 &f) { return f.m_laufendeZeichnungen; }
};

// Answers the message boxes that come up, one answer each, in order, and
// notes what each asked and whether a drawing was running meanwhile.
class Antworten : public QObject
{
public:
    explicit Antworten(std::initializer_list<QMessageBox::StandardButton> antworten, TForm1 *fenster = nullptr)
        : m_offen(antworten), m_fenster(fenster)
    {
        connect(&m_takt, &QTimer::timeout, this, &Antworten::nachsehen);
        m_takt.start(0);
    }

    struct Frage
    {
        QString titel;
        QString text;
        QStringList knoepfe;
        bool waehrendZeichnung = false;
        QMessageBox::StandardButton vorgabe = QMessageBox::NoButton;
        bool ohneSymbol = false;
    };

    const std::vector<Frage> &fragen() const { return m_fragen; }
    bool alleBeantwortet() const { return m_offen.empty(); }
    // Runs when a box has been answered, still inside its caller.
    std::function<void()> danach;

private:
    void nachsehen()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || m_offen.empty() || box == m_zuletzt)
            return;
        m_zuletzt = box;
        Frage frage{box->windowTitle(), box->text(), {}, m_fenster && m_fenster->ZeichnetGerade(),
                    box->standardButton(box->defaultButton()), box->icon() == QMessageBox::NoIcon};
        for (QAbstractButton *knopf : box->buttons())
            frage.knoepfe << knopf->text();
        m_fragen.push_back(frage);
        const auto antwort = m_offen.front();
        m_offen.pop_front();
        box->button(antwort)->click();
        if (danach)
            danach();
    }

    std::deque<QMessageBox::StandardButton> m_offen;
    TForm1 *m_fenster;
    QPointer<QMessageBox> m_zuletzt;
    std::vector<Frage> m_fragen;
    QTimer m_takt;
};

inline long anzahl(const QImage &bild, QRgb gesucht)
{
    long n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += (bild.pixel(x, y) & 0xFFFFFF) == (gesucht & 0xFFFFFF);
    return n;
}

// The drawing area as it is on the screen.
inline QImage sichtbareFlaeche(TForm1 &fenster)
{
    // In logical pixels, also on a scaled screen.
    const QImage bild = fenster.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return bild.scaled(fenster.PaintBox1->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The text of the status box's second paragraph.
inline QString statuszeile(const TForm1 &fenster)
{
    return fenster.RichEdit1->document()->findBlockByNumber(1).text();
}

// The pixels the engine sets for a rule, as an image of the drawing area:
// white where it sets none.
inline QImage figur(const engine::Vorschrift &vorschrift, std::uint8_t stufenzahl)
{
    class Bild final : public engine::Zeichenziel
    {
    public:
        explicit Bild(int seite) : bild(seite, seite, QImage::Format_RGB32) { bild.fill(Qt::white); }
        void StatustextZeigen(int) override {}
        void AbdeckungVerbergen() override {}
        void PixelSetzen(int spalte, int zeile, engine::Farbe) override { bild.setPixel(spalte, zeile, qRgb(0, 0, 0)); }
        void EreignisseVerarbeiten() override {}
        QImage bild;
    };
    engine::Maskentabelle masken{};
    engine::Maske(masken);
    Bild ziel(1 << stufenzahl);
    engine::Zeichnen(vorschrift, stufenzahl, engine::Schwarz, masken, ziel);
    return ziel.bild;
}

// A seed under which the window's next random rule is the one given: the
// window draws its rule as three uniform numbers 0 to 7 from a Mersenne twister.
inline std::mt19937::result_type saatFuer(const engine::Vorschrift &vorschrift)
{
    for (std::mt19937::result_type saat = 1;; ++saat) {
        std::mt19937 zufall(saat);
        std::uniform_int_distribution<int> wurf(0, 7);
        if (wurf(zufall) == vorschrift[0] && wurf(zufall) == vorschrift[1] && wurf(zufall) == vorschrift[2])
            return saat;
    }
}

// A choice in a list as the user makes it: the list's own signal follows.
inline void waehle(QComboBox *liste, int index)
{
    liste->setCurrentIndex(index);
    emit liste->activated(index);
}

// The three lists set to a rule, entries 0, 1, 2 in (0;0), (0;1), (1;0).
inline void eintragen(TForm1 &f, const engine::Vorschrift &vorschrift)
{
    waehle(f.ComboBox1, vorschrift[0]);
    waehle(f.ComboBox3, vorschrift[1]);
    waehle(f.ComboBox2, vorschrift[2]);
}

// Drives a fresh window into one of the seven states through its controls.
inline void geheZu(TForm1 &f, const QString &zustand, const engine::Vorschrift &eigene,
                   const engine::Vorschrift &computer, const engine::Vorschrift &vermutung)
{
    using namespace Qt::Literals::StringLiterals;
    if (zustand == u"Start screen"_s)
        return;
    QTest::mouseClick(f.SRColorButton1, Qt::LeftButton);
    if (zustand == u"Option choice"_s)
        return;
    if (zustand.startsWith(u"Own"_s)) {
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        if (zustand == u"Own rule entry"_s)
            return;
        eintragen(f, eigene);
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        return;
    }
    TestZugang::zufall(f).seed(saatFuer(computer));
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    if (zustand == u"Guess entry"_s)
        return;
    eintragen(f, vermutung);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    if (zustand == u"Guess drawn"_s)
        return;
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
}

// Calls handle once for each modal window or popup menu that comes up, while
// it is open, so a test can look at it and close it.
class BeiModal : public QObject
{
public:
    explicit BeiModal(std::function<void(QWidget *)> handle) : m_handle(std::move(handle))
    {
        connect(&m_takt, &QTimer::timeout, this, [this] {
            QWidget *offen = QApplication::activePopupWidget();
            if (!offen)
                offen = QApplication::activeModalWidget();
            if (!offen || !offen->isVisible()) {
                m_zuletzt = nullptr; // the same menu may open again
                return;
            }
            if (offen == m_zuletzt)
                return;
            m_zuletzt = offen;
            ++anzahl;
            // From a timer of its own: a handler that opens the next modal
            // window blocks there, and this timer must go on looking meanwhile.
            QTimer::singleShot(0, offen, [this, offen] { m_handle(offen); });
        });
        m_takt.start(0);
    }
    int anzahl = 0;

private:
    std::function<void(QWidget *)> m_handle;
    QPointer<QWidget> m_zuletzt;
    QTimer m_takt;
};

// Shows a window and makes it the active one, as a person sees it.
[[nodiscard]] inline bool zeigenUndAktivieren(QWidget *fenster)
{
    fenster->show();
    if (!QTest::qWaitForWindowExposed(fenster))
        return false;
    fenster->activateWindow();
    return QTest::qWaitForWindowActive(fenster);
}

// What the platform does when the window manager asks a window to close
// (its close box, Alt+F4, the system menu): refused while a modal window
// blocks it, as on the desktop.
inline void fenstermanagerSchliesst(QWidget *fenster)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(fenster->windowHandle());
}
