// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// On X11: whenever the window manager names a window of the program active
// that a modal window blocks, the modal window asks for the activation, so
// that the keys go where the user sees the question. Elsewhere it does nothing.
#ifdef QUADRELWERK_X11
void ModaleAktivierungHalten();
#else
inline void ModaleAktivierungHalten() {}
#endif
