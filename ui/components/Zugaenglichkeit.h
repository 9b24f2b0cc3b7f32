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
// Besides, while a screen reader runs, each control that becomes visible or
// hidden is told as such: Qt reports it showing or not, never visible or not,
// and a reader keeps what it read of a control once; Orca's flat review would
// pass over each control hidden when Orca first looked at the window.
void Einrichten();

// While a screen reader runs, the window's menu bar passes over an Alt press
// that Qt's bridge hands on alone: the bridge holds back each key press for
// the reader and hands it on once the reader has answered, when a shortcut
// such as a button's Alt+S has been carried out already, and the Alt press
// would open the menu bar on its release, away from the shortcut's control.
// The Alt press as typed still opens the menu bar.
void AltNachKuerzelUebergehen(QWidget *fenster);

// The widget is reported in this role (a panel as a pane, not as a frame).
void RolleGeben(QWidget *widget, QAccessible::Role rolle);

// The list keeps its accessible name whatever item it shows: on this
// platform Qt names a combo box by its current text.
void NamenBehalten(QComboBox *liste);

// While a window modal for it is shown, the window takes no input: it is
// reported disabled then, as a disabled window would be.
void GesperrtAlsAusMelden(QWidget *fenster);

} // namespace Zugaenglichkeit

// Speaks texts one after another without the focus moving, each once, as it
// is, through a notification: a child of the parent widget, which must have a
// role given above, not drawn and with no place on the screen. Orca 48 passes
// over an event that follows one of the same kind from the program within a
// tenth of a second, unless it comes from a notification, the focus or text.
class Ansagen : public QObject
{
public:
    explicit Ansagen(QWidget *eltern);

    void Sprechen(const QString &text);

private:
    static QObject *Ansage(QWidget *eltern);

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QObject *m_ansage;
#else
    // Qt 6.4 has no announcement event: each text is the name of a
    // notification shown, one of a few in turn, as a text spoken right after
    // another one would change the name before the reader has read the first.
    std::array<QObject *, 8> m_ansagen{};
    std::size_t m_naechste = 0;
#endif
};
