// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/Fensterlage.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The frame the window manager gave the last window it framed. Windows of the
// program look alike, so it is the best guess for a window not yet framed.
QMargins letzterRahmen;

QMargins Rahmen(const QWidget *fenster)
{
    const QRect innen = fenster->geometry();
    const QRect aussen = fenster->frameGeometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

void Zentrieren(QWidget *fenster, const QMargins &rahmen)
{
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect desktop = bildschirm->availableGeometry();
    const QSize groesse = fenster->size().grownBy(rahmen);
    const int links = desktop.left() + (desktop.width() - groesse.width()) / 2;
    const int oben = desktop.top() + (desktop.height() - groesse.height()) / 2;
    // move() places the frame's corner, wherever the frame is known.
    fenster->move(std::max(links, desktop.left()), std::max(oben, desktop.top()));
}

// Centres its window again once the window manager has framed it. The frame
// becomes known after the window is mapped, when the window manager moves the
// window into it; that is before the first paint reaches the screen.
class Rahmenwaechter : public QObject
{
public:
    static constexpr auto Name = "Rahmenwaechter";

    explicit Rahmenwaechter(QWidget *fenster) : QObject(fenster), m_fenster(fenster)
    {
        setObjectName(QLatin1StringView(Name));
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        const auto art = ereignis->type();
        QWindow *handle = m_fenster->windowHandle();
        // The window system's window hears of the frame too when the frame
        // comes without a move of the window (a window placed by its inner
        // corner), by its first exposure.
        if (objekt == m_fenster && art == QEvent::Show && handle)
            handle->installEventFilter(this);
        const bool fenster = objekt == m_fenster && (art == QEvent::Move || art == QEvent::Resize || art == QEvent::Show);
        const bool gezeigt = handle && objekt == handle && art == QEvent::Expose;
        if ((fenster || gezeigt) && m_fenster->isVisible()) {
            const QMargins rahmen = Rahmen(m_fenster);
            if (!rahmen.isNull()) {
                letzterRahmen = rahmen;
                m_fenster->removeEventFilter(this);
                if (handle)
                    handle->removeEventFilter(this);
                deleteLater();
                Zentrieren(m_fenster, rahmen);
            } else if (art == QEvent::Resize && !(handle && handle->isExposed())) {
                // Sized while being shown (a message box fits itself to its
                // text then), before it reaches the screen.
                Zentrieren(m_fenster, letzterRahmen);
            }
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QWidget *m_fenster;
};

} // namespace

void AufDesktopZentrieren(QWidget *fenster)
{
    if (QLayout *layout = fenster->layout())
        layout->activate();
    QMargins rahmen = fenster->isVisible() ? Rahmen(fenster) : QMargins();
    if (rahmen.isNull())
        rahmen = letzterRahmen;
    Zentrieren(fenster, rahmen);
    if (!fenster->isVisible() && !fenster->findChild<QObject *>(QLatin1StringView(Rahmenwaechter::Name), Qt::FindDirectChildrenOnly))
        new Rahmenwaechter(fenster);
}
