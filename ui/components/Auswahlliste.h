// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QComboBox;
class QObject;

// A choice-only list as the window has it:
// - the mouse wheel changes it only while it has the focus, as the wheel
//   goes to the focused control on the platform the design comes from; a
//   wheel turned over it passes on, and neither focuses nor changes it;
// - a list that is off keeps the toolkit's greyed text, in a grey dark enough
//   to read, as the lists show the user's guess beside the computer's rule;
// - its open popup has items of the design's height where the font fits in
//   it, so the popup covers no more of the window than it must.
void AlsAuswahllisteEinrichten(QComboBox *liste);

// Runs the handler on each choice the user makes in the list, once: Qt 6.4
// reports one Return in the open popup twice while a screen reader listens.
// A choice of the item already shown changes nothing and runs nothing.
void BeiWahl(QComboBox *liste, QObject *kontext, std::function<void()> handler);
