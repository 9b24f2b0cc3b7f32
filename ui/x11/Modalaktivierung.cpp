// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11/Modalaktivierung.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

template<typename T>
std::unique_ptr<T, decltype(&std::free)> Antwort(T *antwort)
{
    return {antwort, &std::free};
}

// kwin_x11 5.27 and KWin 5.27's Xwayland, Qt 6.4: after a click on a blocked
// window KWin names it active and drops the modal window's request for the
// activation, and the keys go nowhere; the focused program hands the focus to
// its modal window itself, as ICCCM allows. Delete once KWin or Qt is fixed.
class Aktivierungswache : public QObject, public QAbstractNativeEventFilter
{
public:
    Aktivierungswache(xcb_connection_t *x, QObject *anwendung)
        : QObject(anwendung), m_x(x), m_wurzel(xcb_setup_roots_iterator(xcb_get_setup(x)).data->root)
    {
        static constexpr char name[] = "_NET_ACTIVE_WINDOW";
        const auto atom = Antwort(xcb_intern_atom_reply(x, xcb_intern_atom(x, false, sizeof name - 1, name), nullptr));
        m_aktiv = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        // Qt listens to the root window's properties already; kept as they are.
        const auto attribute =
            Antwort(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, m_wurzel), nullptr));
        const uint32_t maske = (attribute ? attribute->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(x, m_wurzel, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(x);
    }

    bool nativeEventFilter(const QByteArray &art, void *nachricht, qintptr *) override
    {
        if (art != "xcb_generic_event_t" || m_aktiv == XCB_ATOM_NONE)
            return false;
        const auto *ereignis = static_cast<const xcb_generic_event_t *>(nachricht);
        if ((ereignis->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *aenderung = reinterpret_cast<const xcb_property_notify_event_t *>(ereignis);
        if (aenderung->window != m_wurzel || aenderung->atom != m_aktiv)
            return false;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return false;
        const auto wert = Antwort(xcb_get_property_reply(
            m_x, xcb_get_property(m_x, false, m_wurzel, m_aktiv, XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (!wert || xcb_get_property_value_length(wert.get()) != sizeof(xcb_window_t))
            return false;
        const xcb_window_t aktiv = *static_cast<const xcb_window_t *>(xcb_get_property_value(wert.get()));
        for (QWidget *fenster : QApplication::topLevelWidgets()) {
            if (fenster != modal && fenster->isVisible() && fenster->internalWinId() == aktiv) {
                xcb_set_input_focus(m_x, XCB_INPUT_FOCUS_PARENT, xcb_window_t(modal->winId()), aenderung->time);
                xcb_flush(m_x);
                break;
            }
        }
        return false;
    }

private:
    xcb_connection_t *m_x;
    xcb_window_t m_wurzel;
    xcb_atom_t m_aktiv = XCB_ATOM_NONE;
};

} // namespace

void ModaleAktivierungHalten()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    // Once per application, for as long as it runs.
    static const QString name = QStringLiteral("Aktivierungswache");
    if (qGuiApp->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *wache = new Aktivierungswache(x11->connection(), qGuiApp);
    wache->setObjectName(name);
    qGuiApp->installNativeEventFilter(wache);
}
