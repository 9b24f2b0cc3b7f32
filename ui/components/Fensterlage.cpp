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
#include <cstdlib>
#include <cstring>
#include <memory>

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

xcb_connection_t *Verbindung()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && AufX() ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t *x, const char *name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> antwort(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, false, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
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
    const xcb_atom_t motif = Atom(x, "_MOTIF_WM_HINTS");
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
    nachricht.type = Atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(x, false, xcb_setup_roots_iterator(xcb_get_setup(x)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&nachricht));
    xcb_flush(x);
}

// The window's _NET_FRAME_EXTENTS as the X server holds it now. Qt's own
// record of it is updated only once the event loop has seen the change.
QMargins Angekuendigt(QWidget *fenster)
{
    xcb_connection_t *x = Verbindung();
    if (!x)
        return {};
    const auto id = xcb_window_t(fenster->winId());
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> wert(
        xcb_get_property_reply(x, xcb_get_property(x, false, id, Atom(x, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL,
                                                   0, 4), nullptr), &std::free);
    if (!wert || wert->format != 32 || xcb_get_property_value_length(wert.get()) != 16)
        return {};
    // Left, right, top, bottom, in the screen's own pixels.
    const auto *r = static_cast<const uint32_t *>(xcb_get_property_value(wert.get()));
    const qreal faktor = fenster->devicePixelRatioF();
    return QMarginsF(r[0] / faktor, r[2] / faktor, r[1] / faktor, r[3] / faktor).toMargins();
}

// Where a shown window stands with its frame, the client's place read from
// the X server: Qt's record of it can lag behind a move the window manager made.
QRect Gerahmt(const QWidget *fenster)
{
    xcb_connection_t *x = Verbindung();
    const QWindow *handle = fenster->windowHandle();
    if (!x || !handle)
        return fenster->frameGeometry();
    const auto id = xcb_window_t(handle->winId());
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> ort(
        xcb_translate_coordinates_reply(
            x, xcb_translate_coordinates(x, id, xcb_setup_roots_iterator(xcb_get_setup(x)).data->root, 0, 0),
            nullptr),
        &std::free);
    if (!ort)
        return fenster->frameGeometry();
    const QMargins rahmen = handle->frameMargins();
    const QPoint innen = (QPointF(ort->dst_x, ort->dst_y) / fenster->devicePixelRatioF()).toPoint();
    return QRect(innen - QPoint(rahmen.left(), rahmen.top()), fenster->size().grownBy(rahmen));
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

// Quits a local event loop once the window manager has told the frame it is
// going to draw round a window.
class Ankuendigung : public QAbstractNativeEventFilter
{
public:
    Ankuendigung(xcb_window_t fenster, xcb_atom_t ausmasse, QEventLoop &schleife)
        : m_fenster(fenster), m_ausmasse(ausmasse), m_schleife(schleife)
    {
    }
    bool nativeEventFilter(const QByteArray &, void *nachricht, qintptr *) override
    {
        const auto *ereignis = static_cast<const xcb_property_notify_event_t *>(nachricht);
        if ((ereignis->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && ereignis->window == m_fenster
            && ereignis->atom == m_ausmasse)
            m_schleife.quit();
        return false;
    }

private:
    xcb_window_t m_fenster;
    xcb_atom_t m_ausmasse;
    QEventLoop &m_schleife;
};

// Sizes and places the window as it is about to be mapped, and once more when
// the frame the window manager draws differs from the one it was placed by.
class Zentrierer : public QObject
{
public:
    Zentrierer(QWidget *fenster, Zentrierung wann, const QWidget *ueber, Einpassen einpassen)
        : QObject(fenster), m_fenster(fenster), m_wann(wann), m_ueber(ueber), m_einpassen(std::move(einpassen))
    {
        fenster->installEventFilter(this);
        RahmenErfragen(fenster);
        Platzierte().removeAll(nullptr);
        Platzierte().append(fenster);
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
            FesteFunktionen(m_fenster);
            m_platziert = m_wann == Zentrierung::ErstesMal;
            // Wayland's Qt knows the frame it draws only once the window is shown.
            m_wachen = true;
            Platzieren(false);
        } else if (m_wachen && objekt == handle && (art == QEvent::Expose || art == QEvent::Move)
                   && !handle->frameMargins().isNull()) {
            // The frame is drawn and known.
            m_wachen = false;
            GesehenerRahmen(m_fenster->windowType() == Qt::Dialog) = handle->frameMargins();
            if (handle->frameMargins() != m_rahmen) {
                m_rahmen = handle->frameMargins();
                Platzieren(true);
            }
            if (m_platziert)
                handle->removeEventFilter(this);
        }
        return false;
    }

private:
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
        if (layout && !gerahmt)
            layout->activate();
        const QSize groesse = layout && gerahmt && m_einpassen ? layout->totalSizeHint() : m_fenster->size();
        // Wayland lets the compositor alone place a window.
        if (QGuiApplication::platformName().startsWith(u"wayland")) {
            if (layout && gerahmt)
                layout->activate();
            return;
        }
        const QRect bezug = m_ueber ? Gerahmt(bezugsfenster) : frei;
        const QSize aussen = groesse.grownBy(m_rahmen);
        const QPoint ecke(std::max(bezug.left() + (bezug.width() - aussen.width()) / 2, frei.left()),
                          std::max(bezug.top() + (bezug.height() - aussen.height()) / 2, frei.top()));
        if (gerahmt) {
            // Moved by as much as the corner is to move from where the window
            // manager put it: some tell their frame a pixel off what they draw.
            const QPoint innen = Gerahmt(m_fenster).topLeft() + QPoint(m_rahmen.left(), m_rahmen.top());
            m_fenster->setMinimumSize(0, 0);
            m_fenster->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            m_fenster->setGeometry(QRect(innen + ecke - m_ecke, groesse));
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
    QMargins m_rahmen;
    QPoint m_ecke;
    bool m_platziert = false;
    bool m_wachen = false;
};

} // namespace

void BeimZeigenZentrieren(QWidget *fenster, Zentrierung wann, const QWidget *ueber, Einpassen einpassen)
{
    new Zentrierer(fenster, wann, ueber, std::move(einpassen));
}

void RahmenAbwarten(QWidget *fenster)
{
    xcb_connection_t *x = Verbindung();
    if (!x || !Vermutet(fenster).isNull())
        return;
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> liste(
        xcb_get_property_reply(x, xcb_get_property(x, false, wurzel, Atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024),
                               nullptr),
        &std::free);
    if (!liste || liste->format != 32)
        return;
    const auto *anfang = static_cast<const xcb_atom_t *>(xcb_get_property_value(liste.get()));
    const auto *ende = anfang + xcb_get_property_value_length(liste.get()) / 4;
    if (std::find(anfang, ende, Atom(x, "_NET_REQUEST_FRAME_EXTENTS")) == ende)
        return;
    QEventLoop schleife;
    Ankuendigung filter(xcb_window_t(fenster->winId()), Atom(x, "_NET_FRAME_EXTENTS"), schleife);
    qApp->installNativeEventFilter(&filter);
    QTimer::singleShot(200, &schleife, &QEventLoop::quit);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    qApp->removeNativeEventFilter(&filter);
}
