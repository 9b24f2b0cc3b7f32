// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/Fensterlage.h"

#include "x11/X11Rahmen.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

bool AufX() { return QGuiApplication::platformName() == u"xcb"; }

// Sizes and places the window as it is about to be mapped, and again each
// time the platform reports another frame than the one it was placed by.
class Zentrierer : public QObject
{
public:
    Zentrierer(QWidget *fenster, Zentrierung wann, const QWidget *ueber, Einpassen einpassen)
        : QObject(fenster), m_fenster(fenster), m_wann(wann), m_ueber(ueber), m_einpassen(std::move(einpassen))
    {
        fenster->installEventFilter(this);
        X11Rahmen::Erfragen(fenster);
        X11Rahmen::BeiNeuemRahmen(fenster, [this](const QMargins &rahmen) {
            m_genannt = rahmen;
            Einrahmen();
        });
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        QWindow *handle = m_fenster->windowHandle();
        const auto art = ereignis->type();
        // A spontaneous show is the window manager's, a window restored from an icon.
        const bool gezeigt = art == QEvent::Show && !ereignis->spontaneous();
        if (objekt == m_fenster && gezeigt && handle) {
            // The widget is shown before its native window, which exists by now.
            handle->installEventFilter(this);
        } else if (objekt == handle && gezeigt) {
            m_wachen = true;
            if (m_platziert && m_wann == Zentrierung::ErstesMal)
                return false;
            m_platziert = true;
            // Told by now, or else the frame of an earlier window. Elsewhere
            // the platform knows its frame (Wayland's Qt draws its own).
            m_rahmen = AufX() ? X11Rahmen::Genannt(m_fenster).value_or(QMargins()) : handle->frameMargins();
            m_genannt = m_rahmen;
            if (!m_rahmen.isNull())
                s_gesehen[Dialog()] = m_rahmen;
            else
                m_rahmen = Vermutet();
            Platzieren(false);
        } else if (objekt == handle && art == QEvent::Hide) {
            m_wachen = false;
        } else if (objekt == handle && (art == QEvent::Expose || art == QEvent::Move || art == QEvent::Resize)) {
            // Wayland's Qt knows the frame it draws once the window is shown,
            // or, where it asks the compositor first (KWin), once the answer
            // grows the window by it.
            if (!AufX())
                m_genannt = handle->frameMargins();
            Einrahmen();
        }
        return false;
    }

private:
    // The frames drawn so far in this run, for main windows and for dialogs:
    // the best guess for the next window of the kind while its own is not known.
    static inline QMargins s_gesehen[2];
    int Dialog() const { return m_fenster->windowType() == Qt::Dialog ? 1 : 0; }

    // For the run's first window of a kind: the frame drawn or told for one
    // of the other kind, the question at start-up placed by the main window's.
    QMargins Vermutet() const
    {
        if (const QMargins rahmen = s_gesehen[1 - Dialog()]; !rahmen.isNull())
            return rahmen;
        for (const QWidget *anderes : QApplication::topLevelWidgets())
            if (const auto rahmen = anderes != m_fenster ? X11Rahmen::Genannt(anderes) : std::nullopt; rahmen)
                return *rahmen;
        return {};
    }

    void Einrahmen()
    {
        if (!m_wachen || m_genannt.isNull())
            return;
        // Elsewhere than on X the frame does not change once known.
        m_wachen = AufX();
        s_gesehen[Dialog()] = m_genannt;
        if (m_genannt != m_rahmen) {
            m_rahmen = m_genannt;
            Platzieren(true);
        }
    }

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
        const QRect bezug = m_ueber ? bezugsfenster->windowHandle()->frameGeometry() : frei;
        const QSize aussen = groesse.grownBy(m_rahmen);
        const QPoint ecke(std::max(bezug.left() + (bezug.width() - aussen.width()) / 2, frei.left()),
                          std::max(bezug.top() + (bezug.height() - aussen.height()) / 2, frei.top()));
        if (gerahmt) {
            // Moved and resized in one go: a resize of its own would move
            // the window to where Qt last saw it first.
            if (groesse != m_fenster->size()) {
                m_fenster->setMinimumSize(0, 0);
                m_fenster->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            }
            // openbox 3.6: moved by the client's corner (static gravity) once
            // mapped, the frame stands 20 px above its place for some ms.
            if (X11Rahmen::Fensterverwalter() == u"Openbox") {
                m_fenster->resize(groesse);
                m_fenster->windowHandle()->setFramePosition(ecke);
            } else {
                m_fenster->setGeometry(QRect(ecke + QPoint(m_rahmen.left(), m_rahmen.top()), groesse));
            }
            if (layout)
                layout->activate();
        } else {
            // By the frame's corner: the window manager puts the corner of
            // whatever frame it draws there, so the title bar is on the
            // desktop even where the frame was not known.
            m_fenster->windowHandle()->setFramePosition(ecke);
        }
    }

    QWidget *m_fenster;
    Zentrierung m_wann;
    QPointer<const QWidget> m_ueber;
    Einpassen m_einpassen;
    // The frame placed by, and the last one the platform told.
    QMargins m_rahmen, m_genannt;
    bool m_platziert = false;
    bool m_wachen = false;
};

} // namespace

void BeimZeigenZentrieren(QWidget *fenster, Zentrierung wann, const QWidget *ueber, Einpassen einpassen)
{
    new Zentrierer(fenster, wann, ueber, std::move(einpassen));
}
