// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// Message boxes as the program asks them: no icon, modal for the whole
// program, German captions.
namespace Meldung {

// Yes and No, Yes the default. True when the user answers Yes.
bool JaNein(QWidget *eltern, const QString &titel, const QString &text);

// A single OK; a screen reader reads the box's description besides the text.
void Hinweis(QWidget *eltern, const QString &titel, const QString &text, const QString &vorgelesen = {});

} // namespace Meldung
