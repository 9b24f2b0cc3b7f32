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
#include <iterator>

namespace X11Rahmen {
namespace {

// The X server's connection, none off the xcb platform, and the atoms spoken
// here, interned in one round trip when first needed.
struct Verbindung {
    xcb_connection_t *x = nullptr;
    xcb_window_t wurzel = XCB_WINDOW_NONE;
    xcb_atom_t motif = XCB_ATOM_NONE, anfrage = XCB_ATOM_NONE, ausmasse = XCB_ATOM_NONE;
    xcb_atom_t pruefung = XCB_ATOM_NONE, name = XCB_ATOM_NONE, utf8 = XCB_ATOM_NONE;
};

const Verbindung &X()
{
    static const Verbindung verbindung = [] {
        Verbindung v;
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || QGuiApplication::platformName() != u"xcb")
            return v;
        v.x = x11->connection();
        v.wurzel = xcb_setup_roots_iterator(xcb_get_setup(v.x)).data->root;
        const char *namen[] = {"_MOTIF_WM_HINTS", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS",
                               "_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME", "UTF8_STRING"};
        constexpr int anzahl = int(std::size(namen));
        xcb_intern_atom_cookie_t anfragen[anzahl];
        for (int i = 0; i < anzahl; ++i)
            anfragen[i] = xcb_intern_atom(v.x, false, uint16_t(std::strlen(namen[i])), namen[i]);
        xcb_atom_t *ziele[] = {&v.motif, &v.anfrage, &v.ausmasse, &v.pruefung, &v.name, &v.utf8};
        for (int i = 0; i < anzahl; ++i) {
            xcb_intern_atom_reply_t *antwort = xcb_intern_atom_reply(v.x, anfragen[i], nullptr);
            *ziele[i] = antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(antwort);
        }
        return v;
    }();
    return verbindung;
}

// Watches the X server's events for a new _NET_FRAME_EXTENTS of one window,
// told once the window manager has taken the window into its frame: before,
// it may still read the hints of a fit for those it maps the window by.
class Beobachter : public QObject, public QAbstractNativeEventFilter
{
public:
    Beobachter(QWidget *fenster, std::function<void(const QMargins &)> geaendert)
        : QObject(fenster), m_fenster(fenster), m_geaendert(std::move(geaendert)) {}

    bool nativeEventFilter(const QByteArray &, void *nachricht, qintptr *) override
    {
        const auto art = static_cast<const xcb_generic_event_t *>(nachricht)->response_type & 0x7f;
        const auto *p = static_cast<const xcb_property_notify_event_t *>(nachricht);
        const auto *r = static_cast<const xcb_reparent_notify_event_t *>(nachricht);
        const auto id = xcb_window_t(m_fenster->internalWinId());
        bool melden = art == XCB_PROPERTY_NOTIFY && m_aufgenommen && p->window == id && p->atom == X().ausmasse
                      && p->state == XCB_PROPERTY_NEW_VALUE;
        if (art == XCB_REPARENT_NOTIFY && r->window == id)
            melden = m_aufgenommen = r->parent != X().wurzel;
        // Looked at once Qt has handled the event, so that its record of the
        // window is not behind the X server's.
        if (melden)
            QMetaObject::invokeMethod(this, [this] {
                if (const auto rahmen = Genannt(m_fenster))
                    m_geaendert(*rahmen);
            }, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget *m_fenster;
    bool m_aufgenommen = false;
    std::function<void(const QMargins &)> m_geaendert;
};

} // namespace

QString Fensterverwalter()
{
    const Verbindung &v = X();
    if (!v.x)
        return {};
    const auto eigenschaft = [&v](xcb_window_t fenster, xcb_atom_t name, xcb_atom_t art) {
        xcb_get_property_reply_t *wert =
            xcb_get_property_reply(v.x, xcb_get_property(v.x, false, fenster, name, art, 0, 64), nullptr);
        QByteArray inhalt;
        if (wert)
            inhalt = QByteArray(static_cast<const char *>(xcb_get_property_value(wert)),
                                xcb_get_property_value_length(wert));
        std::free(wert);
        return inhalt;
    };
    const QByteArray pruefung = eigenschaft(v.wurzel, v.pruefung, XCB_ATOM_WINDOW);
    if (pruefung.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t wm;
    std::memcpy(&wm, pruefung.constData(), sizeof wm);
    return QString::fromUtf8(eigenschaft(wm, v.name, v.utf8));
}

void Erfragen(QWidget *fenster)
{
    const auto &[x, wurzel, motif, anfrage, ausmasse, pruefung, name, utf8] = X();
    if (!x)
        return;
    // The frame depends on whether the window can be resized.
    if (fenster->layout())
        fenster->layout()->activate();
    const auto id = xcb_window_t(fenster->winId());
    // Qt 6.4 and 6.8 xcb: the Motif hints of a fixed window offer resizing and maximising.
    // Flags (functions, decorations), functions (move, close), decorations
    // (border, title, menu), input mode, status.
    const uint32_t hinweise[5] = {1 | 2, 4 | 32, 2 | 8 | 16, 0, 0};
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, hinweise);
    const xcb_client_message_event_t nachricht{
        .response_type = XCB_CLIENT_MESSAGE, .format = 32, .sequence = 0, .window = id, .type = anfrage, .data = {}};
    xcb_send_event(x, false, wurzel, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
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
    xcb_get_property_reply_t *wert = xcb_get_property_reply(x, frage, nullptr);
    std::optional<QMargins> rahmen;
    if (wert && wert->format == 32 && xcb_get_property_value_length(wert) == 16) {
        // Left, right, top, bottom, in the screen's own pixels.
        const auto *r = static_cast<const uint32_t *>(xcb_get_property_value(wert));
        const qreal f = fenster->devicePixelRatioF();
        rahmen = QMarginsF(r[0] / f, r[2] / f, r[1] / f, r[3] / f).toMargins();
    }
    std::free(wert);
    return rahmen;
}

void BeiNeuemRahmen(QWidget *fenster, std::function<void(const QMargins &)> geaendert)
{
    if (X().x)
        qApp->installNativeEventFilter(new Beobachter(fenster, std::move(geaendert)));
}

} // namespace X11Rahmen
