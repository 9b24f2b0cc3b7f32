// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/Zugaenglichkeit.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QKeyEvent>
#include <QVariantMap>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char Rollenmerkmal[] = "quadrelwerk_rolle";
constexpr char Namensmerkmal[] = "quadrelwerk_name_behalten";
constexpr char Sperrmerkmal[] = "quadrelwerk_gesperrt";

// A notification is a plain object holding its text under this property.
constexpr char Ansagemerkmal[] = "quadrelwerk_ansage";

QList<QObject *> Ansagenliste(const QObject *eltern)
{
    QList<QObject *> ansagen;
    for (QObject *kind : eltern->children())
        if (kind->property(Ansagemerkmal).isValid())
            ansagen << kind;
    return ansagen;
}

// A widget in a role of our choosing, with its notifications as children
// after its child widgets.
class Rollenwidget : public QAccessibleWidget
{
public:
    Rollenwidget(QWidget *widget, QAccessible::Role rolle) : QAccessibleWidget(widget, rolle) {}

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(Ansagenliste(object()).size());
    }

    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const QList<QObject *> ansagen = Ansagenliste(object());
        return index - widgets < ansagen.size() ? QAccessible::queryAccessibleInterface(ansagen[index - widgets])
                                                : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        if (kind) {
            const int ansage = int(Ansagenliste(object()).indexOf(kind->object()));
            if (ansage >= 0)
                return QAccessibleWidget::childCount() + ansage;
        }
        return QAccessibleWidget::indexOfChild(kind);
    }
};

class Ansageschnittstelle : public QAccessibleObject
{
public:
    explicit Ansageschnittstelle(QObject *ansage) : QAccessibleObject(ansage) {}

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }

    QString text(QAccessible::Text art) const override
    {
        return art == QAccessible::Name ? object()->property(Ansagemerkmal).toString() : QString();
    }

    QAccessible::State state() const override
    {
        // Not on the screen, so that flat review and the status bar's
        // reading pass over it.
        QAccessible::State zustand;
        zustand.invisible = true;
        return zustand;
    }
};

// Qt's own combo box interface, but named by the list's accessible name; its
// one child is the list of items the popup shows.
class BenannteListe : public QAccessibleWidget
{
public:
    explicit BenannteListe(QComboBox *liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {}

    QComboBox *liste() const { return static_cast<QComboBox *>(widget()); }

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Value || (art == QAccessible::Name && liste()->accessibleName().isEmpty()))
            return liste()->currentText();
        return QAccessibleWidget::text(art);
    }

    int childCount() const override { return 1; }

    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(liste()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        return kind && kind->object() == liste()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.expandable = true;
        zustand.expanded = liste()->view()->isVisible();
        return zustand;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &aktion) override
    {
        if (aktion != showMenuAction() && aktion != pressAction())
            return QAccessibleWidget::doAction(aktion);
        if (liste()->view()->isVisible())
            liste()->hidePopup();
        else
            liste()->showPopup();
    }
};

// A top-level window, disabled to a screen reader while a modal window blocks it.
class SperrbaresFenster : public QAccessibleWidget
{
public:
    explicit SperrbaresFenster(QWidget *fenster) : QAccessibleWidget(fenster, QAccessible::Window) {}

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        if (widget()->property(Sperrmerkmal).toBool())
            zustand.disabled = true;
        return zustand;
    }
};

// Notes on its window when a modal window blocks it and lets it go.
class Sperrwaechter : public QObject
{
public:
    explicit Sperrwaechter(QWidget *fenster) : QObject(fenster) { fenster->installEventFilter(this); }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        const auto art = ereignis->type();
        if (art == QEvent::WindowBlocked || art == QEvent::WindowUnblocked) {
            objekt->setProperty(Sperrmerkmal, art == QEvent::WindowBlocked);
            QAccessible::State geaendert;
            geaendert.disabled = true;
            QAccessibleStateChangeEvent meldung(objekt, geaendert);
            QAccessible::updateAccessibility(&meldung);
        }
        return false;
    }
};

// An event filter on the program for as long as a screen reader runs, which
// Qt tells as it starts and ends. It goes with its parent.
class Vorlesefilter : public QObject, public QAccessible::ActivationObserver
{
public:
    explicit Vorlesefilter(QObject *eltern) : QObject(eltern)
    {
        QAccessible::installActivationObserver(this);
        accessibilityActiveChanged(QAccessible::isActive());
    }
    ~Vorlesefilter() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool aktiv) override
    {
        if (aktiv)
            QCoreApplication::instance()->installEventFilter(this);
        else
            QCoreApplication::instance()->removeEventFilter(this);
    }
};

// A control shown or hidden with its window or panel, as a screen reader
// reads it: visible or not. Qt 6.4's and 6.8's AT-SPI bridges tell a show or
// hide as "showing" alone, and have no public way to send an event: this goes
// out on the connection they name "a11y", as from the application they
// registered. Delete once Qt's bridge tells "visible" as well.
void SichtbarkeitSenden(QWidget *widget, bool sichtbar)
{
    const QDBusConnection bus(u"a11y"_s);
    if (!bus.isConnected())
        return;
    QAccessibleInterface *schnittstelle = QAccessible::queryAccessibleInterface(widget);
    if (!schnittstelle)
        return;
    QDBusMessage ereignis = QDBusMessage::createSignal(
        u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(schnittstelle)),
        u"org.a11y.atspi.Event.Object"_s, u"StateChanged"_s);
    // What changed, whether it holds now, a number and a value unused here,
    // and the object's properties, none: of the two forms at-spi2 takes, the
    // one Qt 6.8 sends itself.
    ereignis << u"visible"_s << int(sichtbar) << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariantMap();
    bus.send(ereignis);
}

// Watches the program's controls being shown and hidden.
class Sichtbarkeitswaechter : public Vorlesefilter
{
public:
    using Vorlesefilter::Vorlesefilter;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        const auto art = ereignis->type();
        // A spontaneous show or hide comes with a window minimized or
        // restored, and nothing changes for its controls. A window tells a
        // reader of itself by its own events.
        if ((art == QEvent::Show || art == QEvent::Hide) && !ereignis->spontaneous() && objekt->isWidgetType()
            && !static_cast<QWidget *>(objekt)->isWindow())
            SichtbarkeitSenden(static_cast<QWidget *>(objekt), art == QEvent::Show);
        return false;
    }
};

// Qt 6.4's and 6.8's AT-SPI bridges hand on a key press held back for the
// reader as an event sent again, not typed: such an Alt press is passed over
// before the window's menu bar takes it from the shortcut check that precedes
// the press. Delete once Qt hands on no key press whose shortcut it carried out.
class Altfilter : public Vorlesefilter
{
public:
    // The window is its parent. Watched at the program's level, where a typed
    // press still comes in as typed, before Qt hands it on to the focused control.
    using Vorlesefilter::Vorlesefilter;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::ShortcutOverride || ereignis->spontaneous() || !objekt->isWidgetType()
            || static_cast<QWidget *>(objekt)->window() != parent())
            return false;
        const int taste = static_cast<QKeyEvent *>(ereignis)->key();
        return taste == Qt::Key_Alt || taste == Qt::Key_Meta;
    }
};

QAccessibleInterface *Fabrik(const QString &klasse, QObject *objekt)
{
    // Asked once for each class from the object's own up to QObject: answer
    // for the object's own class, before Qt's factory answers for a base.
    if (!objekt || klasse != QLatin1StringView(objekt->metaObject()->className()))
        return nullptr;
    if (objekt->property(Ansagemerkmal).isValid())
        return new Ansageschnittstelle(objekt);
    auto *widget = qobject_cast<QWidget *>(objekt);
    if (!widget)
        return nullptr;
    if (auto *liste = qobject_cast<QComboBox *>(widget); liste && liste->property(Namensmerkmal).toBool())
        return new BenannteListe(liste);
    if (const QVariant rolle = widget->property(Rollenmerkmal); rolle.isValid())
        return new Rollenwidget(widget, QAccessible::Role(rolle.toInt()));
    if (widget->property(Sperrmerkmal).isValid())
        return new SperrbaresFenster(widget);
    return nullptr;
}

// Qt makes a widget's interface as soon as anything about it changes, setting
// its accessible name in the generated form among them; one made before it
// was marked is dropped, and the next question makes it anew.
void Vergessen(QWidget *widget)
{
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
}

} // namespace

namespace Zugaenglichkeit {

void Einrichten()
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Fabrik);
        new Sichtbarkeitswaechter(QCoreApplication::instance());
        return true;
    }();
    Q_UNUSED(eingerichtet);
}

void AltNachKuerzelUebergehen(QWidget *fenster)
{
    new Altfilter(fenster);
}

void RolleGeben(QWidget *widget, QAccessible::Role rolle)
{
    widget->setProperty(Rollenmerkmal, int(rolle));
    Vergessen(widget);
}

void NamenBehalten(QComboBox *liste)
{
    liste->setProperty(Namensmerkmal, true);
    Vergessen(liste);
}

void GesperrtAlsAusMelden(QWidget *fenster)
{
    fenster->setProperty(Sperrmerkmal, false);
    new Sperrwaechter(fenster);
    Vergessen(fenster);
}

} // namespace Zugaenglichkeit

QObject *Ansagen::Ansage(QWidget *eltern)
{
    auto *ansage = new QObject(eltern);
    ansage->setProperty(Ansagemerkmal, QString());
    return ansage;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
Ansagen::Ansagen(QWidget *eltern) : QObject(eltern), m_ansage(Ansage(eltern)) {}

void Ansagen::Sprechen(const QString &text)
{
    // Qt's own announcement, which a reader speaks once, as it is.
    m_ansage->setProperty(Ansagemerkmal, text);
    QAccessibleAnnouncementEvent ansage(m_ansage, text);
    QAccessible::updateAccessibility(&ansage);
}
#else
Ansagen::Ansagen(QWidget *eltern) : QObject(eltern)
{
    for (QObject *&ansage : m_ansagen)
        ansage = Ansage(eltern);
}

void Ansagen::Sprechen(const QString &text)
{
    // The name changes, and the notification shows: Orca 43 speaks a
    // notification when it is shown, other readers when its name changes.
    QObject *ansage = m_ansagen[m_naechste];
    m_naechste = (m_naechste + 1) % m_ansagen.size();
    ansage->setProperty(Ansagemerkmal, text);
    QAccessibleEvent name(ansage, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent zeigen(ansage, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&zeigen);
}
#endif
