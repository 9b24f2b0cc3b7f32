// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Vorschrift.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class Ansagen;
class QComboBox;
class QMainWindow;
class QWidget;
class Zeichenflaeche;

// What the main window tells a screen reader besides what Qt tells it: the
// status texts, the lists' choices and what the drawing area shows, each
// spoken as it comes, none of it drawn.
class Vorleser : public QObject
{
    Q_OBJECT

public:
    // A quadrant's list, named by the quadrant, and its entry in a rule.
    struct Quadrant
    {
        QComboBox *liste;
        std::size_t eintrag;
    };
    // In the window's order, the upper left quadrant first.
    using Quadranten = std::array<Quadrant, 3>;

    // The panes are the window's panels but the status bar; the cover is
    // what hides the drawing area between two figures.
    Vorleser(QMainWindow *fenster, const QList<QWidget *> &flaechen, QWidget *statusleiste, Zeichenflaeche *flaeche,
             QWidget *abdeckung, const Quadranten &quadranten);

    // The window's description and the status bar's name are the status
    // text, which the status box breaks after its first line: a screen
    // reader reads a text box's first line alone. A new one is spoken.
    void Status(const QString &text);

    enum class Figur { Eigene, DesComputers, Vermutung };
    // A drawing of the rule is done.
    void Gezeichnet(Figur figur, const engine::Vorschrift &vorschrift);
    void VorschriftAufgedeckt(const engine::Vorschrift &vorschrift);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QString Vorschrifttext(const engine::Vorschrift &vorschrift) const;
    void FlaecheBeschreiben(const QString &beschreibung, const QString &gesprochen);

    QMainWindow *m_fenster;
    QWidget *m_statusleiste;
    Zeichenflaeche *m_flaeche;
    QWidget *m_abdeckung;
    Quadranten m_quadranten;
    Ansagen *m_ansagen;
};
