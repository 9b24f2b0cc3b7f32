// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Vorschrift.h"
#include "main_window/Figurteile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

class Ansagen;
class QAbstractButton;
class QComboBox;
class QMainWindow;
class QWidget;
class Zeichenflaeche;

// What the main window tells a screen reader besides what Qt tells it: the
// status texts, the lists' choices and what the drawing area shows, each
// spoken once as it comes, none of it drawn. What is only heard is said in
// words: a reader spells out brackets, colons and a minus sign.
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

    // The status text, which the status box breaks after its first line (a
    // screen reader reads a text box's first line alone), is the window's
    // description and the status bar's name. A new one is spoken once.
    void Status(const QString &text);

    // The user chose an item of the list; its name now tells the choice.
    void Gewaehlt(QComboBox *liste);

    using Figur = Figurteile::Figur;
    // A drawing of the rule is done.
    void Gezeichnet(Figur figur, const engine::Vorschrift &vorschrift);
    void VorschriftAufgedeckt(const engine::Vorschrift &vorschrift);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QString Vorschrifttext(const engine::Vorschrift &vorschrift) const;
    void FlaecheBeschreiben(const QString &beschreibung, const QString &gesprochen);
    void StatusleisteBenennen();
    // The status text with the keys of the buttons the screen offers, where
    // no control holds the focus to tell them.
    QString MitTasten(const QString &status) const;
    void TastenNennen();
    void Sprechen(const QString &text);
    void NameUebernehmen(std::size_t liste);

    QMainWindow *m_fenster;
    QWidget *m_statusleiste;
    Zeichenflaeche *m_flaeche;
    QWidget *m_abdeckung;
    Quadranten m_quadranten;
    // The lists' names as the window description gives them, before a choice.
    std::array<QString, 3> m_listennamen;
    // Each list's popup has closed since the last key on the closed list.
    // A list's name with its choice, while the list keeps the focus.
    std::array<QString, 3> m_neuerName;
    QString m_status;
    std::vector<QAbstractButton *> m_knoepfe;
    // The keys told last with the status text.
    QString m_genannteTasten;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The window has taken the focus from a control since the last status text.
    bool m_fokusUebernommen = false;
    // The status text held back while the window had the focus.
    QString m_zurueckgehalten;
#endif
    std::array<QWidget *, 3> m_popups{};
    std::array<bool, 3> m_ausDemPopup{};
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    bool m_aktiviert = false;
#endif
    Ansagen *m_ansagen;
    Figurteile *m_figurteile;
};
