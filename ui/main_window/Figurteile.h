// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Vorschrift.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <vector>

class Figurteil;
class Zeichenflaeche;

// What the drawing area shows, in pieces a screen reader walks as the
// area's accessible children: each figure, its quarters, their corners, each
// piece told in a sentence that says which figure and where it is, on the
// place of the area it speaks of. Flat review reads them row by row as they
// lie; a reader's object navigation goes into a piece and out of it. Nothing
// is drawn, and the area takes no focus.
class Figurteile : public QObject
{
    Q_OBJECT

public:
    explicit Figurteile(Zeichenflaeche *flaeche);
    ~Figurteile() override;

    enum class Figur { Eigene, DesComputers, Vermutung };
    // The figure of the rule is drawn. An own or the computer's figure is
    // what the area shows now; a guess joins the computer's figure, with
    // what is left black of it.
    void Gezeichnet(Figur figur, const engine::Vorschrift &vorschrift);
    // The area shows no figure.
    void Leeren();

    // The pieces the area holds, the whole of each figure first.
    const std::vector<Figurteil *> &Ganze() const { return m_ganze; }

private:
    void Hinzufuegen(Figurteil *teil);

    Zeichenflaeche *m_flaeche;
    std::vector<Figurteil *> m_ganze;
};
