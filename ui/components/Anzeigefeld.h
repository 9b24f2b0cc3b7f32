// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTextEdit;

// A text box that only shows: disabled, so it takes neither focus nor input,
// yet its text stays black on the button face instead of greying out.
void AlsAnzeigeEinrichten(QTextEdit *feld);
