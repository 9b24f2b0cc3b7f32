// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Centres a top-level window on the primary screen's desktop; an edge that
// would lie off the desktop is put at its left or top.
void AufDesktopZentrieren(QWidget *fenster);
