// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/Bedienung.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcutEvent>

#include <utility>

namespace {

class Sofortklick : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(ereignis)->isAmbiguous()) {
            static_cast<QAbstractButton *>(objekt)->click();
            return true;
        }
        return false;
    }
};

class ErstesZeigen : public QObject
{
public:
    ErstesZeigen(QWidget *widget, std::function<void()> tun) : QObject(widget), m_tun(std::move(tun)) {}

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show) {
            objekt->removeEventFilter(this);
            deleteLater();
            m_tun();
        }
        return false;
    }

private:
    std::function<void()> m_tun;
};

// Qt turns a second press soon after a click into a double click, which a
// button takes as another press.
class Doppelklicksperre : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override { return ereignis->type() == QEvent::MouseButtonDblClick; }
};

// Sees the keys the window's controls leave to it, as they travel up to the window.
class Escapesperre : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::KeyPress)
            return false;
        auto *taste = static_cast<QKeyEvent *>(ereignis);
        if (taste->key() != Qt::Key_Escape || taste->modifiers() != Qt::NoModifier)
            return false;
        taste->accept();
        return true;
    }
};

// Qt's own frames on Wayland (bradient in Qt 6.4, Adwaita in 6.8) draw the
// minimise and maximise boxes whatever the window's flags say, and a
// compositor may grant the maximise (GNOME 48 does): the window keeps its
// size, as the flags and its fixed size ask. Not needed once Qt's frames
// follow the flags.
class Maximiersperre : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::WindowStateChange) {
            auto *fenster = static_cast<QWidget *>(objekt);
            if (fenster->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
                fenster->setWindowState(fenster->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        }
        return false;
    }
};

class UmschaltF10 : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::ContextMenu)
            return MitErstemEintrag(static_cast<QWidget *>(objekt), static_cast<QContextMenuEvent *>(ereignis));
        if (ereignis->type() != QEvent::KeyPress)
            return false;
        auto *taste = static_cast<QKeyEvent *>(ereignis);
        if (taste->key() != Qt::Key_F10 || taste->modifiers() != Qt::ShiftModifier)
            return false;
        // Where Qt puts the menu of the Menu key: the middle of the cursor's rectangle.
        auto *widget = static_cast<QWidget *>(objekt);
        const QPoint lage = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menue(QContextMenuEvent::Keyboard, lage, widget->mapToGlobal(lage), Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &menue);
        return true;
    }

private:
    // Opened by a key, the menu of the widget's actions comes with its first
    // item highlighted, as a key user goes on from there: a screen reader
    // speaks that item, where an unhighlighted menu says nothing.
    static bool MitErstemEintrag(QWidget *widget, QContextMenuEvent *ereignis)
    {
        if (ereignis->reason() != QContextMenuEvent::Keyboard || widget->contextMenuPolicy() != Qt::ActionsContextMenu
            || widget->actions().isEmpty())
            return false;
        QMenu menue(widget);
        menue.addActions(widget->actions());
        QEventLoop schleife;
        QObject::connect(&menue, &QMenu::aboutToHide, &schleife, &QEventLoop::quit);
        menue.popup(ereignis->globalPos());
        menue.setActiveAction(widget->actions().constFirst());
        // As QMenu::exec waits, until the menu closes.
        schleife.exec();
        return true;
    }
};

} // namespace

void KontextmenueAufUmschaltF10(QWidget *widget)
{
    widget->installEventFilter(new UmschaltF10(widget));
}

void SofortKlicken(QAbstractButton *knopf)
{
    knopf->installEventFilter(new Sofortklick(knopf));
}

void DoppelklickOhneWirkung(QAbstractButton *knopf)
{
    knopf->installEventFilter(new Doppelklicksperre(knopf));
}

void EscapeOhneWirkung(QWidget *fenster)
{
    fenster->installEventFilter(new Escapesperre(fenster));
}

void FesterRahmen(QWidget *fenster, Qt::WindowType art)
{
    fenster->setWindowFlags(art | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint);
    fenster->installEventFilter(new Maximiersperre(fenster));
}

void BeimErstenZeigen(QWidget *widget, std::function<void()> tun)
{
    widget->installEventFilter(new ErstesZeigen(widget, std::move(tun)));
}
