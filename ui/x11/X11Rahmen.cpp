// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11/X11Rahmen.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QLayout>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace X11Rahmen {
namespace {

struct Verbindung {
    xcb_connection_t *x = nullptr;
    xcb_atom_t motif = XCB_ATOM_NONE, anfrage = XCB_ATOM_NONE, ausmasse = XCB_ATOM_NONE;
};

// The X server's connection, none off the xcb platform, and the atoms spoken
// here, interned in one round trip when first needed.
const Verbindung &X()
{
    static const Verbindung verbindung = [] {
        Verbindung v;
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        v.x = x11 && QGuiApplication::platformName() == u"xcb" ? x11->connection() : nullptr;
        if (!v.x)
            return v;
        const char *namen[] = {"_MOTIF_WM_HINTS", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
        xcb_intern_atom_cookie_t anfragen[3];
        for (int i = 0; i < 3; ++i)
            anfragen[i] = xcb_intern_atom(v.x, false, uint16_t(std::strlen(namen[i])), namen[i]);
        const auto atom = [&](int i) {
            const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> antwort(
                xcb_intern_atom_reply(v.x, anfragen[i], nullptr), &std::free);
            return antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
        };
        v.motif = atom(0);
        v.anfrage = atom(1);
        v.ausmasse = atom(2);
        return v;
    }();
    return verbindung;
}

// Watches the X server's events for a new _NET_FRAME_EXTENTS of one window.
class Beobachter : public QObject, public QAbstractNativeEventFilter
{
public:
    Beobachter(QWidget *fenster, std::function<void(const QMargins &)> geaendert)
        : QObject(fenster), m_fenster(fenster), m_geaendert(std::move(geaendert))
    {
        qApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &, void *nachricht, qintptr *) override
    {
        const auto *e = static_cast<const xcb_property_notify_event_t *>(nachricht);
        // Looked at once Qt has handled the event, so that its record of the
        // window is not behind the X server's.
        if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && e->atom == X().ausmasse
            && e->state == XCB_PROPERTY_NEW_VALUE && e->window == xcb_window_t(m_fenster->internalWinId()))
            QMetaObject::invokeMethod(this, [this] {
                if (const auto rahmen = Genannt(m_fenster))
                    m_geaendert(*rahmen);
            }, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget *m_fenster;
    std::function<void(const QMargins &)> m_geaendert;
};

} // namespace

void Erfragen(QWidget *fenster)
{
    const auto &[x, motif, anfrage, ausmasse] = X();
    if (!x)
        return;
    // The frame depends on whether the window can be resized.
    if (fenster->layout())
        fenster->layout()->activate();
    // Placed by its frame's corner from the start: metacity 3.46 keeps the
    // gravity of the hints it saw with the question.
    if (!fenster->testAttribute(Qt::WA_WState_Created))
        fenster->move(fenster->pos());
    const auto id = xcb_window_t(fenster->winId());
    // Qt's own hints for a fixed window still offer resizing, and with it
    // maximising: flags (functions, decorations), functions (move, close),
    // decorations (border, title, menu), input mode, status.
    const uint32_t hinweise[5] = {1 | 2, 4 | 32, 2 | 8 | 16, 0, 0};
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, hinweise);
    xcb_client_message_event_t nachricht{};
    nachricht.response_type = XCB_CLIENT_MESSAGE;
    nachricht.format = 32;
    nachricht.window = id;
    nachricht.type = anfrage;
    xcb_send_event(x, false, xcb_setup_roots_iterator(xcb_get_setup(x)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&nachricht));
    xcb_flush(x);
}

std::optional<QMargins> Genannt(const QWidget *fenster)
{
    xcb_connection_t *x = X().x;
    if (!x || !fenster->internalWinId())
        return std::nullopt;
    const auto frage = xcb_get_property(x, false, xcb_window_t(fenster->internalWinId()), X().ausmasse,
                                        XCB_ATOM_CARDINAL, 0, 4);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> wert(
        xcb_get_property_reply(x, frage, nullptr), &std::free);
    if (!wert || wert->format != 32 || xcb_get_property_value_length(wert.get()) != 16)
        return std::nullopt;
    // Left, right, top, bottom, in the screen's own pixels.
    const auto *r = static_cast<const uint32_t *>(xcb_get_property_value(wert.get()));
    const qreal faktor = fenster->devicePixelRatioF();
    return QMarginsF(r[0] / faktor, r[2] / faktor, r[1] / faktor, r[3] / faktor).toMargins();
}

void BeiNeuemRahmen(QWidget *fenster, std::function<void(const QMargins &)> geaendert)
{
    if (X().x)
        new Beobachter(fenster, std::move(geaendert));
}

} // namespace X11Rahmen
