// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

#include <functional>

class QAbstractButton;
class QWidget;

// Its accelerator clicks the button at once. Qt would animate the press and
// click 100 ms later, when the button may be hidden already and its click
// would run in a state it does not belong to.
void SofortKlicken(QAbstractButton *knopf);

// The second click of a double click does nothing: the first one's handler
// may have changed what the button means by the time the second one comes.
void DoppelklickOhneWirkung(QAbstractButton *knopf);

// Escape does nothing in the window: it has no cancel button.
void EscapeOhneWirkung(QWidget *fenster);

// A title bar with the close box alone, neither minimise nor maximise: the
// windows are laid out in fixed pixels and keep their size, also where a
// frame offers to maximise them nonetheless.
void FesterRahmen(QWidget *fenster, Qt::WindowType art);

// Shift+F10 opens the widget's context menu where the Menu key opens it, as
// elsewhere on this desktop; Qt knows the Menu key alone.
void KontextmenueAufUmschaltF10(QWidget *widget);

// Runs tun once, as the widget is first shown and before it is painted: for
// what a control hidden at start needs only once it is seen, so that the
// window does not wait for it to appear.
void BeimErstenZeigen(QWidget *widget, std::function<void()> tun);
