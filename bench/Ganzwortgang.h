// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Zeichnen.h"

// The engine's walk by hand, as tight as it goes, for the engine's benchmark
// to stand beside: the same figure and services, each quadrant's map as a
// swap of the low bits and two inversions, digits by shifts, nothing read
// twice. In a unit of its own, so that its services are virtual calls as the
// engine's are, not calls the compiler sees through.
void Ganzwortgang(const engine::Vorschrift &vorschrift, int stufenzahl, engine::Zeichenziel &ziel);
