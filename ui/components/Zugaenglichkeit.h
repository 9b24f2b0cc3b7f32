// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <array>

class QComboBox;
class QWidget;

namespace Zugaenglichkeit {

// Lets the interfaces below replace Qt's own for the widgets marked with
// them; Qt asks the factory installed last first. Must run before a screen
// reader first asks for a marked widget, as Qt keeps what it made then.
// Besides, while a screen reader runs:
// - each control that becomes visible or hidden is told as such: Qt reports
//   it showing or not, never visible or not, and a reader keeps what it read
//   of a control once; Orca's flat review would pass over each control hidden
//   when Orca first looked at the window;
// - Qt's bridge holds back each key press for the reader and hands it on once
//   the reader has answered, when a shortcut such as a button's Alt+S has been
//   carried out already. The Alt press handed on alone would open the menu bar
//   on its release, where the focus of the shortcut's control was meant to
//   stay: it is passed over, while the Alt press as typed still opens the menu
//   bar alone.
void Einrichten();

// The widget is reported in this role (a panel as a pane, not as a frame).
void RolleGeben(QWidget *widget, QAccessible::Role rolle);

// The list keeps its accessible name whatever item it shows: on this
// platform Qt names a combo box by its current text.
void NamenBehalten(QComboBox *liste);

// While a window modal for it is shown, the window takes no input: it is
// reported disabled then, as a disabled window would be.
void GesperrtAlsAusMelden(QWidget *fenster);

} // namespace Zugaenglichkeit

// A notification: what a screen reader speaks without the focus moving. Qt
// 6.4 has no announcement event, and its events say which object changed,
// not what it says now: the reader asks for the name once it gets to the
// event. The parent widget, which must have a role given above, holds it as a
// child; it is not drawn and has no place on the screen.
class Ansage : public QObject
{
    Q_OBJECT

public:
    explicit Ansage(QWidget *eltern);

    void Zeigen(const QString &text);
    const QString &Text() const { return m_text; }

private:
    QString m_text;
};

// Speaks texts one after another, each through the next of a few
// notifications in turn: a text spoken right after another one would
// otherwise change the name before the reader has read the first.
class Ansagen : public QObject
{
    Q_OBJECT

public:
    explicit Ansagen(QWidget *eltern);

    void Sprechen(const QString &text);

private:
    std::array<Ansage *, 8> m_ansagen{};
    std::size_t m_naechste = 0;
};
