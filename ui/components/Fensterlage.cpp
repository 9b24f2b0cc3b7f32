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

// The frame the window manager is going to give a window not yet mapped, as
// it answers _NET_REQUEST_FRAME_EXTENTS; none without X or a window manager
// that answers. The answer comes within a few milliseconds. Some window
// managers answer without listing the request among what they support
// (xfwm4), so those are asked too, and waited for briefly.
QMargins AngekuendigterRahmen(QWidget *fenster)
{
    // The offscreen platform answers for X as well, with no connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != u"xcb")
        return {};
    xcb_connection_t *x = x11->connection();
    if (!x)
        return {};
    const auto id = xcb_window_t(fenster->winId());
    const Antwort<xcb_query_tree_reply_t> baum(xcb_query_tree_reply(x, xcb_query_tree(x, id), nullptr));
    const xcb_atom_t anfrage = Atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    if (!baum)
        return {};
    int wartezeit = 500;
    if (!Unterstuetzt(x, baum->root, anfrage)) {
        const auto verwalter = Eigenschaft(x, baum->root, Atom(x, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
        if (!verwalter || verwalter->value_len == 0)
            return {};
        wartezeit = 100;
    }
    const xcb_atom_t ausmasse = Atom(x, "_NET_FRAME_EXTENTS");
    // Gone until the window manager answers, so an old answer is not read as new.
    xcb_delete_property(x, id, ausmasse);
    xcb_client_message_event_t nachricht{};
    nachricht.response_type = XCB_CLIENT_MESSAGE;
    nachricht.format = 32;
    nachricht.window = id;
    nachricht.type = anfrage;
    xcb_send_event(x, false, baum->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&nachricht));
    xcb_flush(x);
    const QDeadlineTimer frist(wartezeit);
    do {
        const auto wert = Eigenschaft(x, id, ausmasse, XCB_ATOM_CARDINAL, 4);
        if (wert && wert->format == 32 && xcb_get_property_value_length(wert.get()) == 16) {
            // Left, right, top, bottom, in the screen's own pixels.
            const auto *r = static_cast<const uint32_t *>(xcb_get_property_value(wert.get()));
            const qreal faktor = fenster->devicePixelRatioF();
            return QMarginsF(r[0] / faktor, r[2] / faktor, r[1] / faktor, r[3] / faktor).toMargins();
        }
        QThread::msleep(2);
    } while (!frist.hasExpired());
    return {};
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

// A window manager that announces a frame other than the one it draws
// (fluxbox tells a title bar one pixel high) can leave the caption above the
// desktop: once the frame is drawn, it is brought down onto the desktop.
void TitelErreichbarHalten(QWidget *fenster)
{
    const QScreen *bildschirm = fenster->screen();
    if (!bildschirm)
        return;
    const QRect desktop = bildschirm->availableGeometry();
    const QPoint ecke = fenster->frameGeometry().topLeft();
    const QPoint erreichbar(std::max(ecke.x(), desktop.left()), std::max(ecke.y(), desktop.top()));
    if (erreichbar != ecke)
        fenster->move(erreichbar);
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
            m_wachen = false;
            if (handle)
                handle->removeEventFilter(this);
            TitelErreichbarHalten(m_fenster);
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
