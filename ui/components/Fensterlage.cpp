// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/Fensterlage.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLayout>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

bool AufX()
{
    return QGuiApplication::platformName() == u"xcb";
}

// The frames the window manager has drawn so far in this run, for main
// windows and for dialogs: the best guess for the next window of the kind
// while its own frame is not known yet.
QMargins &GesehenerRahmen(bool dialog)
{
    static QMargins rahmen[2];
    return rahmen[dialog ? 1 : 0];
}

// The windows placed here, whose frames the window manager has been asked for.
QList<QPointer<QWidget>> &Platzierte()
{
    static QList<QPointer<QWidget>> fenster;
    return fenster;
}

// An X server's reply, freed with it.
template <typename T>
std::unique_ptr<T, decltype(&std::free)> Antwort(T *antwort)
{
    return {antwort, &std::free};
}

xcb_connection_t *Verbindung()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && AufX() ? x11->connection() : nullptr;
}

xcb_window_t Wurzel(xcb_connection_t *x)
{
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

enum AtomName { MotifHinweise, Rahmenanfrage, Rahmenmasse, Unterstuetzt, AtomAnzahl };

// The X server's atoms for the names spoken here, interned in one round trip
// when first needed: each of its own would hold up the start.
xcb_atom_t Atom(xcb_connection_t *x, AtomName name)
{
    static const std::array<xcb_atom_t, AtomAnzahl> atome = [x] {
        const std::array<const char *, AtomAnzahl> namen{"_MOTIF_WM_HINTS", "_NET_REQUEST_FRAME_EXTENTS",
                                                         "_NET_FRAME_EXTENTS", "_NET_SUPPORTED"};
        std::array<xcb_intern_atom_cookie_t, AtomAnzahl> anfragen{};
        for (std::size_t i = 0; i < namen.size(); ++i)
            anfragen[i] = xcb_intern_atom(x, false, uint16_t(std::strlen(namen[i])), namen[i]);
        std::array<xcb_atom_t, AtomAnzahl> ergebnis{};
        for (std::size_t i = 0; i < namen.size(); ++i) {
            const auto antwort = Antwort(xcb_intern_atom_reply(x, anfragen[i], nullptr));
            ergebnis[i] = antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return ergebnis;
    }();
    return atome[name];
}

// Whether the window manager has handled the question for a window's frame,
// told the frame or not. A window manager passes on the move of a window it
// does not manage and handles its requests in order, so a marker window
// moved after the question comes back once it has answered, or at once where
// it tells the frame only for a window it has mapped (Debian 12's fluxbox).
// The marker is never shown; it is not the program's own window, whose
// geometry a configuration passed on late would take back to what it was
// before the window was shown. Asked with the question, so that the answer
// comes while the rest of the window is built; kept with the window until
// it is shown.
class Rueckmeldung : public QObject, public QAbstractNativeEventFilter
{
public:
    Rueckmeldung(QWidget *fenster, xcb_connection_t *x)
        : QObject(fenster), m_x(x), m_fenster(xcb_window_t(fenster->winId())), m_ausmasse(Atom(x, Rahmenmasse)),
          m_marke(xcb_generate_id(x)),
          m_liste(xcb_get_property(x, false, Wurzel(x), Atom(x, Unterstuetzt), XCB_ATOM_ATOM, 0, 1024))
    {
        const uint32_t ereignisse = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(x, 0, m_marke, Wurzel(x), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &ereignisse);
        xcb_configure_window(x, m_marke, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, Ziel);
        xcb_flush(x);
        qApp->installNativeEventFilter(this);
    }
    ~Rueckmeldung() override
    {
        Erledigt();
        if (!m_gelesen)
            xcb_discard_reply(m_x, m_liste.sequence);
    }

    // Whether the window manager says it tells the frame of a window it has
    // not mapped yet (kwin_x11 does not).
    bool Angeboten()
    {
        if (!m_gelesen) {
            m_gelesen = true;
            const auto liste = Antwort(xcb_get_property_reply(m_x, m_liste, nullptr));
            if (liste && liste->format == 32) {
                const auto *anfang = static_cast<const xcb_atom_t *>(xcb_get_property_value(liste.get()));
                const auto *ende = anfang + xcb_get_property_value_length(liste.get()) / 4;
                m_angeboten = std::find(anfang, ende, Atom(m_x, Rahmenanfrage)) != ende;
            }
        }
        return m_angeboten;
    }

    // Whether the window manager has passed the marker's move on by now, as
    // the X server tells, before the event loop has seen it.
    bool Zurueckgekommen()
    {
        if (!m_marke)
            return true;
        const auto lage = Antwort(xcb_get_geometry_reply(m_x, xcb_get_geometry(m_x, m_marke), nullptr));
        return lage && lage->x == Ziel[0] && lage->y == Ziel[1];
    }

    // With the event loop running; should the window manager be held up, the
    // window is not.
    void Abwarten()
    {
        if (!m_marke)
            return;
        QEventLoop schleife;
        m_schleife = &schleife;
        QTimer::singleShot(200, &schleife, &QEventLoop::quit);
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
        m_schleife = nullptr;
        Erledigt();
    }

    bool nativeEventFilter(const QByteArray &, void *nachricht, qintptr *) override
    {
        const auto *ereignis = static_cast<const xcb_generic_event_t *>(nachricht);
        bool erledigt = false;
        if (ereignis->response_type == XCB_PROPERTY_NOTIFY) {
            const auto *eigenschaft = reinterpret_cast<const xcb_property_notify_event_t *>(ereignis);
            erledigt = eigenschaft->window == m_fenster && eigenschaft->atom == m_ausmasse;
        } else if (ereignis->response_type == XCB_CONFIGURE_NOTIFY) {
            // The X server's own, for the move passed on.
            erledigt = reinterpret_cast<const xcb_configure_notify_event_t *>(ereignis)->window == m_marke;
        }
        if (erledigt)
            Erledigt();
        return false;
    }

private:
    // Where the marker is moved to, off the desktop.
    static constexpr int32_t Ziel[2] = {-2, -2};

    void Erledigt()
    {
        if (!m_marke)
            return;
        qApp->removeNativeEventFilter(this);
        xcb_destroy_window(m_x, m_marke);
        xcb_flush(m_x);
        m_marke = XCB_WINDOW_NONE;
        if (m_schleife)
            m_schleife->quit();
    }

    xcb_connection_t *m_x;
    xcb_window_t m_fenster;
    xcb_atom_t m_ausmasse;
    xcb_window_t m_marke;
    xcb_get_property_cookie_t m_liste;
    bool m_gelesen = false;
    bool m_angeboten = false;
    QEventLoop *m_schleife = nullptr;
};

// The question of a window not shown yet that may be waited for: the first
// of the run's, or the one waited for.
QPointer<Rueckmeldung> &Offen()
{
    static QPointer<Rueckmeldung> rueckmeldung;
    return rueckmeldung;
}

Rueckmeldung *OffenFuer(const QWidget *fenster)
{
    return Offen() && Offen()->parent() == fenster ? Offen().data() : nullptr;
}

// Asks the window manager for a title bar with the system menu and the close
// box alone, and for moving and closing as the only functions: the windows
// keep their size, and minimising one of them would hide the whole program.
// Qt's own Motif hints for these flags still offer minimising and maximising.
void FesteFunktionen(QWidget *fenster)
{
    xcb_connection_t *x = Verbindung();
    if (!x)
        return;
    // Flags (functions and decorations given), functions (move, close),
    // decorations (border, title, menu), input mode, status.
    const uint32_t hinweise[5] = {1 | 2, 4 | 32, 2 | 8 | 16, 0, 0};
    const xcb_atom_t motif = Atom(x, MotifHinweise);
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, xcb_window_t(fenster->winId()), motif, motif, 32, 5, hinweise);
}

// Asks the window manager which frame it is going to draw round the window.
// The answer comes as the window's _NET_FRAME_EXTENTS; nobody waits for it:
// it is there by the time the window is shown, or the frame of an earlier
// window serves.
void RahmenErfragen(QWidget *fenster)
{
    xcb_connection_t *x = Verbindung();
    if (!x)
        return;
    // The frame depends on whether the window can be resized.
    if (fenster->layout())
        fenster->layout()->activate();
    // The window is placed by its frame's corner, and the window manager is
    // told so from the start: metacity can keep the gravity of the hints it
    // saw when asked for the frame, and put the window itself where its
    // frame was to go.
    if (!fenster->testAttribute(Qt::WA_WState_Created))
        fenster->move(fenster->pos());
    FesteFunktionen(fenster);
    xcb_client_message_event_t nachricht{};
    nachricht.response_type = XCB_CLIENT_MESSAGE;
    nachricht.format = 32;
    nachricht.window = xcb_window_t(fenster->winId());
    nachricht.type = Atom(x, Rahmenanfrage);
    xcb_send_event(x, false, Wurzel(x), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&nachricht));
    // The run's first window may wait for the answer before it is shown.
    if (Platzierte().isEmpty())
        Offen() = new Rueckmeldung(fenster, x);
    xcb_flush(x);
}

// The window's _NET_FRAME_EXTENTS as the X server holds it now, none while
// the window manager has not told it. Qt's own record of it is updated only
// once the event loop has seen the change.
std::optional<QMargins> Erzaehlt(const QWidget *fenster)
{
    xcb_connection_t *x = Verbindung();
    if (!x)
        return std::nullopt;
    const auto id = xcb_window_t(fenster->winId());
    const auto wert = Antwort(xcb_get_property_reply(
        x, xcb_get_property(x, false, id, Atom(x, Rahmenmasse), XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!wert || wert->format != 32 || xcb_get_property_value_length(wert.get()) != 16)
        return std::nullopt;
    // Left, right, top, bottom, in the screen's own pixels.
    const auto *r = static_cast<const uint32_t *>(xcb_get_property_value(wert.get()));
    const qreal faktor = fenster->devicePixelRatioF();
    return QMarginsF(r[0] / faktor, r[2] / faktor, r[1] / faktor, r[3] / faktor).toMargins();
}

// The frame told, null while none is.
QMargins Angekuendigt(const QWidget *fenster)
{
    return Erzaehlt(fenster).value_or(QMargins());
}

// Where a shown window's client area stands on the desktop, read from the X
// server: Qt's record of it can lag behind a move the window manager made.
std::optional<QPoint> Innen(const QWidget *fenster)
{
    xcb_connection_t *x = Verbindung();
    const QWindow *handle = fenster->windowHandle();
    if (!x || !handle)
        return std::nullopt;
    const auto ort = Antwort(xcb_translate_coordinates_reply(
        x, xcb_translate_coordinates(x, xcb_window_t(handle->winId()), Wurzel(x), 0, 0), nullptr));
    if (!ort)
        return std::nullopt;
    return (QPointF(ort->dst_x, ort->dst_y) / fenster->devicePixelRatioF()).toPoint();
}

// Where a shown window stands with its frame, as the X server has both now.
// Qt's own record of the frame is read once and kept, even where it was read
// before the window manager had told it.
QRect Gerahmt(const QWidget *fenster)
{
    const std::optional<QPoint> innen = Innen(fenster);
    if (!innen)
        return fenster->frameGeometry();
    QMargins rahmen = Angekuendigt(fenster);
    if (rahmen.isNull())
        rahmen = fenster->windowHandle()->frameMargins();
    return QRect(*innen - QPoint(rahmen.left(), rahmen.top()), fenster->size().grownBy(rahmen));
}

// The frame the window manager has told for the window, once the window is
// shown in it and the frame is as large as told: fluxbox tells the frame
// before it takes the window in, draws a grip round it until it has shown it,
// and draws it without one before it tells so; kwin_x11 maps its frame as a
// single pixel at the desktop's corner and tells the frame before it gives
// that window its size and place.
QMargins Umrahmt(const QWidget *fenster)
{
    const QMargins rahmen = Angekuendigt(fenster);
    xcb_connection_t *x = Verbindung();
    if (rahmen.isNull() || !x)
        return {};
    // The frame is the window's ancestor just below the root.
    const auto id = xcb_window_t(fenster->winId());
    xcb_window_t aussen = id;
    for (;;) {
        const auto baum = Antwort(xcb_query_tree_reply(x, xcb_query_tree(x, aussen), nullptr));
        if (!baum)
            return {};
        if (baum->parent == baum->root || baum->parent == XCB_WINDOW_NONE)
            break;
        aussen = baum->parent;
    }
    if (aussen == id)
        return {};
    const xcb_get_geometry_cookie_t geometrie = xcb_get_geometry(x, aussen);
    const auto zustand = Antwort(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, id), nullptr));
    const auto groesse = Antwort(xcb_get_geometry_reply(x, geometrie, nullptr));
    if (!groesse || !zustand || zustand->map_state != XCB_MAP_STATE_VIEWABLE)
        return {};
    // Frames can have invisible borders beyond the ones told (mutter), and
    // fluxbox draws its borders as the X window's own. A pixel is left for
    // rounding at a fractional scale.
    const int rand = 2 * groesse->border_width;
    const QSize gross(groesse->width + rand, groesse->height + rand);
    const QSize erwartet = fenster->size().grownBy(rahmen) * fenster->devicePixelRatioF() - QSize(1, 1);
    if (gross.width() < erwartet.width() || gross.height() < erwartet.height())
        return {};
    return rahmen;
}

// The frame to place a window by that is not framed yet: the one announced
// for it, else the one drawn round an earlier window of its kind, else the
// one announced or drawn for any other window.
QMargins Vermutet(QWidget *fenster)
{
    const bool dialog = fenster->windowType() == Qt::Dialog;
    for (const QMargins &rahmen : {Angekuendigt(fenster), GesehenerRahmen(dialog), GesehenerRahmen(!dialog)})
        if (!rahmen.isNull())
            return rahmen;
    for (QWidget *anderes : std::as_const(Platzierte()))
        if (const QMargins rahmen = anderes ? Angekuendigt(anderes) : QMargins(); !rahmen.isNull())
            return rahmen;
    return {};
}

// Sizes and places the window as it is about to be mapped, and once more when
// the frame the window manager draws differs from the one it was placed by.
// That frame is waited for by the X server's events for the window: the frame
// told (a PropertyNotify), and the window shown, given its place or its area
// exposed once the frame holds it.
class Zentrierer : public QObject, public QAbstractNativeEventFilter
{
public:
    Zentrierer(QWidget *fenster, Zentrierung wann, const QWidget *ueber, Einpassen einpassen)
        : QObject(fenster), m_fenster(fenster), m_wann(wann), m_ueber(ueber), m_einpassen(std::move(einpassen))
    {
        fenster->installEventFilter(this);
        RahmenErfragen(fenster);
        Platzierte().removeAll(nullptr);
        Platzierte().append(fenster);
        if (xcb_connection_t *x = Verbindung())
            m_ausmasse = Atom(x, Rahmenmasse);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        QWindow *handle = m_fenster->windowHandle();
        const auto art = ereignis->type();
        // A spontaneous show is the window manager's, a window restored from an icon.
        const bool gezeigt = art == QEvent::Show && !ereignis->spontaneous();
        if (objekt == m_fenster && gezeigt && handle && !m_platziert) {
            // The widget is shown before its native window, which exists by now.
            handle->installEventFilter(this);
        } else if (objekt == handle && gezeigt) {
            // Answered by now, or not to be answered before the window is mapped.
            // Elsewhere the platform knows its frame (Wayland's Qt draws its own).
            m_rahmen = AufX() ? Vermutet(m_fenster) : handle->frameMargins();
            delete OffenFuer(m_fenster);
            FesteFunktionen(m_fenster);
            m_platziert = m_wann == Zentrierung::ErstesMal;
            Platzieren(false);
            Wachen(true);
        } else if (objekt == handle && art == QEvent::Hide) {
            Wachen(false);
        } else if (m_wachen && !AufX() && objekt == handle
                   && (art == QEvent::Expose || art == QEvent::Move || art == QEvent::Resize)
                   && !handle->frameMargins().isNull()) {
            // Wayland's Qt knows the frame it draws once the window is shown,
            // or, where it asks the compositor first (KWin), once the answer
            // grows the window by it.
            RahmenBekannt(handle->frameMargins());
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray &, void *nachricht, qintptr *) override
    {
        const auto *ereignis = static_cast<const xcb_generic_event_t *>(nachricht);
        const auto id = xcb_window_t(m_fenster->winId());
        bool betrifft = false;
        switch (ereignis->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto *eigenschaft = reinterpret_cast<const xcb_property_notify_event_t *>(ereignis);
            betrifft = eigenschaft->window == id && eigenschaft->atom == m_ausmasse;
            break;
        }
        // Framed, the window is watched for a new frame alone.
        case XCB_CONFIGURE_NOTIFY:
            betrifft = !m_gerahmt && reinterpret_cast<const xcb_configure_notify_event_t *>(ereignis)->window == id;
            break;
        case XCB_EXPOSE:
            betrifft = !m_gerahmt && reinterpret_cast<const xcb_expose_event_t *>(ereignis)->window == id;
            break;
        case XCB_MAP_NOTIFY:
            betrifft = !m_gerahmt && reinterpret_cast<const xcb_map_notify_event_t *>(ereignis)->window == id;
            break;
        }
        // Looked at once Qt has handled the event, so that Qt's record of
        // the window is not behind what is done with it here.
        if (betrifft && !m_angesetzt) {
            m_angesetzt = true;
            QMetaObject::invokeMethod(this, &Zentrierer::RahmenPruefen, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // On X the frame is watched for in the X server's events; elsewhere the
    // platform tells it with the window's own.
    void Wachen(bool an)
    {
        if (an == m_wachen)
            return;
        m_wachen = an;
        m_gerahmt = false;
        if (!AufX())
            return;
        if (an)
            qApp->installNativeEventFilter(this);
        else
            qApp->removeNativeEventFilter(this);
    }

    void RahmenPruefen()
    {
        m_angesetzt = false;
        if (!m_wachen)
            return;
        if (const QMargins rahmen = Umrahmt(m_fenster); !rahmen.isNull())
            RahmenBekannt(rahmen);
    }

    // The frame drawn round the window is known. On X it is watched for as
    // long as the window is shown: fluxbox answers the request with the
    // frame of a window that can be resized, grip included, and draws the
    // one without it once it has read the window's hints.
    void RahmenBekannt(const QMargins &rahmen)
    {
        m_gerahmt = true;
        if (!AufX())
            Wachen(false);
        GesehenerRahmen(m_fenster->windowType() == Qt::Dialog) = rahmen;
        if (rahmen != m_rahmen) {
            m_rahmen = rahmen;
            Platzieren(true);
        }
        if (m_platziert)
            m_fenster->windowHandle()->removeEventFilter(this);
    }

    // Framed once already, the window is moved and resized in one go by its
    // client's place: Qt's record of where it stands can be behind, and a
    // resize of its own would move it there first.
    void Platzieren(bool gerahmt)
    {
        const QWidget *bezugsfenster = m_ueber ? m_ueber->window() : m_fenster;
        const QScreen *bildschirm = bezugsfenster->screen();
        if (!bildschirm)
            return;
        const QRect frei = bildschirm->availableGeometry();
        if (m_einpassen)
            m_einpassen(m_rahmen, frei);
        QLayout *layout = m_fenster->layout();
        // Wayland lets the compositor alone place a window: the layout sizes it.
        const bool wayland = QGuiApplication::platformName().startsWith(u"wayland");
        if (layout && (!gerahmt || wayland))
            layout->activate();
        if (wayland)
            return;
        const QSize groesse = layout && gerahmt && m_einpassen ? layout->totalSizeHint() : m_fenster->size();
        const QRect bezug = m_ueber ? Gerahmt(bezugsfenster) : frei;
        const QSize aussen = groesse.grownBy(m_rahmen);
        const QPoint ecke(std::max(bezug.left() + (bezug.width() - aussen.width()) / 2, frei.left()),
                          std::max(bezug.top() + (bezug.height() - aussen.height()) / 2, frei.top()));
        if (gerahmt) {
            // Moved by as much as the corner is to move from where the window
            // manager put it. Most put the corner where it was asked for, and
            // some tell their frame a pixel off what they draw: the corner is
            // taken to be there. One that told the frame late can have put
            // the window itself there (mutter), its frame's corner above it:
            // that corner is where the frame told puts it.
            const QPoint innen = Innen(m_fenster).value_or(m_fenster->pos());
            QPoint gestellt = innen - QPoint(m_rahmen.left(), m_rahmen.top());
            if ((gestellt - m_ecke).manhattanLength() <= 4)
                gestellt = m_ecke;
            m_fenster->setMinimumSize(0, 0);
            m_fenster->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            m_fenster->setGeometry(QRect(innen + ecke - gestellt, groesse));
            if (layout)
                layout->activate();
        } else {
            // By the frame's corner: the window manager puts the corner of
            // whatever frame it draws there, so the title bar is on the
            // desktop even where the frame was not known.
            m_fenster->windowHandle()->setFramePosition(ecke);
        }
        m_ecke = ecke;
    }

    QWidget *m_fenster;
    Zentrierung m_wann;
    QPointer<const QWidget> m_ueber;
    Einpassen m_einpassen;
    xcb_atom_t m_ausmasse = XCB_ATOM_NONE;
    QMargins m_rahmen;
    QPoint m_ecke;
    bool m_platziert = false;
    bool m_wachen = false;
    bool m_gerahmt = false;
    bool m_angesetzt = false;
};

} // namespace

void BeimZeigenZentrieren(QWidget *fenster, Zentrierung wann, const QWidget *ueber, Einpassen einpassen)
{
    new Zentrierer(fenster, wann, ueber, std::move(einpassen));
}

void RahmenAbwarten(QWidget *fenster)
{
    xcb_connection_t *x = Verbindung();
    if (!x)
        return;
    Rueckmeldung *rueckmeldung = OffenFuer(fenster);
    if (!rueckmeldung)
        Offen() = rueckmeldung = new Rueckmeldung(fenster, x);
    // Passed on by now: what the window manager tells of the frame before the
    // window is mapped is in. The event loop sees it only after the events
    // posted while the window was built.
    if (rueckmeldung->Zurueckgekommen())
        return;
    // Told already, if only as no frame at all: Debian 13's mutter tells an
    // empty frame for a window not mapped yet, and its own once it maps it.
    if (!Erzaehlt(fenster) && Vermutet(fenster).isNull() && rueckmeldung->Angeboten())
        rueckmeldung->Abwarten();
}
