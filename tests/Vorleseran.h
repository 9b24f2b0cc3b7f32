// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt hands its accessibility events on only while the platform says a screen
// reader listens, which on the offscreen platform only Qt's private entry
// point does: as if a reader had come.
void vorleserKommt();
