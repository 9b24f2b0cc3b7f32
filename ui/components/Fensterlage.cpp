// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/Fensterlage.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

struct Freigeben
{
    void operator()(void *antwort) const { std::free(antwort); }
};
template <typename T>
using Antwort = std::unique_ptr<T, Freigeben>;

xcb_atom_t Atom(xcb_connection_t *x, const char *name)
{
    const Antwort<xcb_intern_atom_reply_t> antwort(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, false, uint16_t(std::strlen(name)), name), nullptr));
    return antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Antwort<xcb_get_property_reply_t> Eigenschaft(xcb_connection_t *x, xcb_window_t fenster, xcb_atom_t name,
                                              xcb_atom_t typ, uint32_t laenge)
{
    return Antwort<xcb_get_property_reply_t>(
        xcb_get_property_reply(x, xcb_get_property(x, false, fenster, name, typ, 0, laenge), nullptr));
}

bool Unterstuetzt(xcb_connection_t *x, xcb_window_t wurzel, xcb_atom_t merkmal)
{
    const auto liste = Eigenschaft(x, wurzel, Atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
    if (!liste || liste->format != 32)
        return false;
    const auto *anfang = static_cast<const xcb_atom_t *>(xcb_get_property_value(liste.get()));
    const auto *ende = anfang + xcb_get_property_value_length(liste.get()) / 4;
    return std::find(anfang, ende, merkmal) != ende;
}

// The X server's connection; none off X. The offscreen platform answers for
// X as well, with no connection.
xcb_connection_t *Verbindung()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != u"xcb")
        return nullptr;
    return x11->connection();
}

// Whether an announced frame can be the one drawn: a title band one or two
// pixels high above the side border holds no caption, and a window manager
// that guesses its frame from its theme can get it that wrong.
bool Glaubhaft(const QMargins &rahmen)
{
    const int titel = rahmen.top() - std::max(rahmen.left(), rahmen.right());
    return titel <= 0 || titel > 2;
}

// _NET_FRAME_EXTENTS of an X window once the window manager has set it, or
// nothing by then.
std::optional<QMargins> Ausmasse(xcb_connection_t *x, xcb_window_t id, int wartezeit, qreal faktor)
{
    const xcb_atom_t ausmasse = Atom(x, "_NET_FRAME_EXTENTS");
    const QDeadlineTimer frist(wartezeit);
    do {
        const auto wert = Eigenschaft(x, id, ausmasse, XCB_ATOM_CARDINAL, 4);
        if (wert && wert->format == 32 && xcb_get_property_value_length(wert.get()) == 16) {
            // Left, right, top, bottom, in the screen's own pixels.
            const auto *r = static_cast<const uint32_t *>(xcb_get_property_value(wert.get()));
            return QMarginsF(r[0] / faktor, r[2] / faktor, r[1] / faktor, r[3] / faktor).toMargins();
        }
        QThread::msleep(2);
    } while (!frist.hasExpired());
    return std::nullopt;
}

// The frame the window manager draws for a window like vorbild, read from a
// stand-in that carries the hints the frame depends on (a window of fixed
// size has no grips, a dialog's frame may differ) and asks to start as an
// icon: the window manager frames it without ever mapping the frame, and it
// is gone again at once. Kept off the task bar, so nothing shows at all.
std::optional<QMargins> RahmenEinesStellvertreters(xcb_connection_t *x, xcb_window_t wurzel, xcb_window_t vorbild,
                                                   const QWidget *fenster)
{
    const xcb_window_t stellvertreter = xcb_generate_id(x);
    const QSize groesse = fenster->size() * fenster->devicePixelRatioF();
    xcb_create_window(x, XCB_COPY_FROM_PARENT, stellvertreter, wurzel, 0, 0, uint16_t(std::max(groesse.width(), 1)),
                      uint16_t(std::max(groesse.height(), 1)), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    for (const char *name : {"WM_NORMAL_HINTS", "WM_CLASS", "WM_TRANSIENT_FOR", "_NET_WM_WINDOW_TYPE",
                             "_MOTIF_WM_HINTS"}) {
        const xcb_atom_t atom = Atom(x, name);
        const auto wert = Eigenschaft(x, vorbild, atom, XCB_GET_PROPERTY_TYPE_ANY, 1024);
        if (wert && wert->type != XCB_ATOM_NONE)
            xcb_change_property(x, XCB_PROP_MODE_REPLACE, stellvertreter, atom, wert->type, wert->format,
                                uint32_t(xcb_get_property_value_length(wert.get()) / (wert->format / 8)),
                                xcb_get_property_value(wert.get()));
    }
    // The native window is not shown yet, so its transient parent is not set.
    if (const QWindow *handle = fenster->windowHandle(); handle && handle->transientParent()) {
        const auto eltern = xcb_window_t(handle->transientParent()->winId());
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, stellvertreter, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                            32, 1, &eltern);
    }
    // Flags: the initial state is given; the state: iconic.
    const uint32_t hinweise[9] = {2, 0, 3, 0, 0, 0, 0, 0, 0};
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, stellvertreter, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9,
                        hinweise);
    const xcb_atom_t zustaende[2] = {Atom(x, "_NET_WM_STATE_SKIP_TASKBAR"), Atom(x, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, stellvertreter, Atom(x, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2,
                        zustaende);
    xcb_map_window(x, stellvertreter);
    xcb_flush(x);
    const auto rahmen = Ausmasse(x, stellvertreter, 200, fenster->devicePixelRatioF());
    xcb_destroy_window(x, stellvertreter);
    xcb_flush(x);
    return rahmen;
}

// The frame the window manager is going to give a window not yet mapped, as
// it answers _NET_REQUEST_FRAME_EXTENTS; none without X or a window manager
// that answers. The answer comes within a few milliseconds. Some window
// managers answer without listing the request among what they support
// (xfwm4), so those are asked too, and waited for briefly. One that lists it
// and gives no answer (fluxbox answers only for windows it manages) or an
// answer that cannot be drawn shows its real frame on a stand-in.
QMargins AngekuendigterRahmen(QWidget *fenster)
{
    xcb_connection_t *x = Verbindung();
    if (!x)
        return {};
    const auto id = xcb_window_t(fenster->winId());
    const Antwort<xcb_query_tree_reply_t> baum(xcb_query_tree_reply(x, xcb_query_tree(x, id), nullptr));
    const xcb_atom_t anfrage = Atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    if (!baum)
        return {};
    int wartezeit = 500;
    const bool unterstuetzt = Unterstuetzt(x, baum->root, anfrage);
    if (!unterstuetzt) {
        const auto verwalter = Eigenschaft(x, baum->root, Atom(x, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
        if (!verwalter || verwalter->value_len == 0)
            return {};
        wartezeit = 100;
    }
    // Gone until the window manager answers, so an old answer is not read as new.
    xcb_delete_property(x, id, Atom(x, "_NET_FRAME_EXTENTS"));
    xcb_client_message_event_t nachricht{};
    nachricht.response_type = XCB_CLIENT_MESSAGE;
    nachricht.format = 32;
    nachricht.window = id;
    nachricht.type = anfrage;
    xcb_send_event(x, false, baum->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&nachricht));
    xcb_flush(x);
    const auto angekuendigt = Ausmasse(x, id, wartezeit, fenster->devicePixelRatioF());
    if (angekuendigt && Glaubhaft(*angekuendigt))
        return *angekuendigt;
    if (!unterstuetzt && !angekuendigt)
        return {};
    return RahmenEinesStellvertreters(x, baum->root, id, fenster).value_or(angekuendigt.value_or(QMargins()));
}

void Platzieren(QWidget *fenster, const QWidget *ueber)
{
    const QMargins rahmen = AngekuendigterRahmen(fenster);
    const QWidget *bezugsfenster = ueber ? ueber->window() : fenster;
    const QScreen *bildschirm = bezugsfenster->screen();
    if (!bildschirm)
        return;
    const QRect desktop = bildschirm->availableGeometry();
    const QRect bezug = ueber ? bezugsfenster->frameGeometry() : desktop;
    const QSize aussen = fenster->size().grownBy(rahmen);
    if (aussen.width() > desktop.width() || aussen.height() > desktop.height()) {
        // Nothing is gained by centring a frame that does not fit, and the
        // window manager would push the caption off the screen to make it
        // fit. Placed by the frame's corner, which holds whatever frame the
        // window manager draws.
        fenster->setGeometry(QRect(desktop.topLeft(), fenster->size()));
        if (QWindow *handle = fenster->windowHandle())
            handle->setFramePosition(desktop.topLeft());
        return;
    }
    const QPoint ecke(std::max(bezug.left() + (bezug.width() - aussen.width()) / 2, desktop.left()),
                      std::max(bezug.top() + (bezug.height() - aussen.height()) / 2, desktop.top()));
    // Placed by its inner corner, where the announced frame puts it.
    fenster->setGeometry(QRect(ecke + QPoint(rahmen.left(), rahmen.top()), fenster->size()));
}

// Where the frame's corner stands, as the X server has it, once the window
// manager shows the framed window; nothing before: while it builds the frame
// it may hold it at the client's first place. Qt's own record can lag
// behind: at the first expose it may still hold the place asked for.
std::optional<QPoint> GerahmteEcke(QWidget *fenster)
{
    xcb_connection_t *x = Verbindung();
    if (!x)
        return fenster->frameGeometry().topLeft();
    const auto id = xcb_window_t(fenster->winId());
    const Antwort<xcb_query_tree_reply_t> baum(xcb_query_tree_reply(x, xcb_query_tree(x, id), nullptr));
    const Antwort<xcb_get_window_attributes_reply_t> art(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, id), nullptr));
    if (!baum || baum->parent == baum->root || !art || art->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::nullopt;
    const Antwort<xcb_translate_coordinates_reply_t> ort(
        xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, id, baum->root, 0, 0), nullptr));
    const qreal faktor = fenster->devicePixelRatioF();
    const auto rahmen = Ausmasse(x, id, 0, faktor);
    if (!ort || !rahmen)
        return std::nullopt;
    return QPointF(ort->dst_x / faktor, ort->dst_y / faktor).toPoint() - QPoint(rahmen->left(), rahmen->top());
}

// A window manager that announces a frame other than the one it draws can
// leave the caption above the desktop: once the frame is drawn, it is
// brought down onto the desktop. False while the window is not framed yet.
bool TitelErreichbarHalten(QWidget *fenster)
{
    const QScreen *bildschirm = fenster->screen();
    const auto ecke = GerahmteEcke(fenster);
    if (!bildschirm || !ecke)
        return !!bildschirm;
    const QRect desktop = bildschirm->availableGeometry();
    // fluxbox tells its frame a pixel or two off what it draws, and a title
    // bar that far over the edge is still there to grab.
    const int spiel = 2;
    if (ecke->x() < desktop.left() - spiel || ecke->y() < desktop.top() - spiel)
        fenster->move(std::max(ecke->x(), desktop.left()), std::max(ecke->y(), desktop.top()));
    return true;
}

// Places its window as the window system is about to map it, when its size is
// final: a message box takes its size only in its own show event.
class Zentrierer : public QObject
{
public:
    Zentrierer(QWidget *fenster, Zentrierung wann, const QWidget *ueber)
        : QObject(fenster), m_fenster(fenster), m_wann(wann), m_ueber(ueber)
    {
        fenster->installEventFilter(this);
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
            m_platziert = m_wann == Zentrierung::ErstesMal;
            m_wachen = true;
            Platzieren(m_fenster, m_ueber);
        } else if (m_wachen && (art == QEvent::Expose || art == QEvent::Move)
                   && m_fenster->frameGeometry() != m_fenster->geometry()) {
            // The frame is drawn and known.
            if (TitelErreichbarHalten(m_fenster)) {
                m_wachen = false;
                if (handle)
                    handle->removeEventFilter(this);
            }
        }
        return false;
    }

private:
    QWidget *m_fenster;
    Zentrierung m_wann;
    QPointer<const QWidget> m_ueber;
    bool m_platziert = false;
    bool m_wachen = false;
};

} // namespace

void BeimZeigenZentrieren(QWidget *fenster, Zentrierung wann, const QWidget *ueber)
{
    new Zentrierer(fenster, wann, ueber);
}
