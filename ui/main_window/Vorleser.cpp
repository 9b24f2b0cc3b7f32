// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/Vorleser.h"

#include "Beschreibung.h"
#include "components/Bedienung.h"
#include "components/Zugaenglichkeit.h"
#include "main_window/Zeichenflaeche.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QStringList>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString KeineFigur = u"Keine Figur."_s;

// An item as it is said: a reader says "D+" as "D plus", but "D-" as "D".
QString Hoerwort(engine::Symmetriecode code)
{
    switch (code) {
    case 6: return u"D plus"_s;
    case 7: return u"D minus"_s;
    default: return QString::fromLatin1(engine::Symmetrietext(code));
    }
}

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

Vorleser::Vorleser(QMainWindow *fenster, const QList<QWidget *> &flaechen, QWidget *statusleiste,
                   Zeichenflaeche *flaeche, QWidget *abdeckung, const Quadranten &quadranten)
    : QObject(fenster), m_fenster(fenster), m_statusleiste(statusleiste), m_flaeche(flaeche), m_abdeckung(abdeckung),
      m_quadranten(quadranten)
{
    Zugaenglichkeit::Einrichten();
    // The overview is modal for this window and blocks it.
    Zugaenglichkeit::GesperrtAlsAusMelden(fenster);
    Zugaenglichkeit::AltNachKuerzelUebergehen(fenster);
    for (QWidget *feld : flaechen)
        Zugaenglichkeit::RolleGeben(feld, QAccessible::Pane);
    Zugaenglichkeit::RolleGeben(statusleiste, QAccessible::StatusBar);
    Zugaenglichkeit::RolleGeben(flaeche, QAccessible::Graphic);
    m_ansagen = new Ansagen(statusleiste);
    flaeche->setAccessibleDescription(KeineFigur);
    abdeckung->installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    fenster->installEventFilter(this);
#endif
    for (std::size_t i = 0; i < quadranten.size(); ++i) {
        QComboBox *liste = quadranten[i].liste;
        m_listennamen[i] = liste->accessibleName();
        Zugaenglichkeit::NamenBehalten(liste);
        KontextmenueAufUmschaltF10(liste);
        BeimErstenZeigen(liste, [this, liste, i] {
            m_popups[i] = liste->view()->window();
            m_popups[i]->installEventFilter(this);
        });
        liste->installEventFilter(this);
        // Set to no choice by the program: the name and the popup's list say
        // so too, so that no item of the last game reads as chosen.
        connect(liste, &QComboBox::currentIndexChanged, this, [this, liste, i](int index) {
            if (index >= 0)
                return;
            m_neuerName[i].clear();
            liste->setAccessibleName(m_listennamen[i]);
            // A list never shown has no popup, nor any choice in it.
            if (QItemSelectionModel *auswahl = m_popups[i] ? liste->view()->selectionModel() : nullptr) {
                // Quietly: told of it, the closed popup's list would report
                // its items to a reader, which then takes the list's focus
                // for old news.
                const QSignalBlocker still(auswahl);
                auswahl->clearSelection();
                auswahl->clearCurrentIndex();
            }
        });
    }
}

void Vorleser::Status(const QString &text)
{
    if (text == m_status)
        return;
    m_status = text;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Read with the window's title when the window gets the focus. Where Qt
    // announces, the window carries none: Orca 48 presents a window by its
    // title alone, and would speak each new description of the window that
    // holds the focus besides the announcement.
    m_fenster->setAccessibleDescription(text);
#endif
    StatusleisteBenennen();
    Sprechen(text);
}

void Vorleser::Gewaehlt(QComboBox *liste)
{
    for (std::size_t i = 0; i < m_quadranten.size(); ++i) {
        if (m_quadranten[i].liste != liste)
            continue;
        const int index = liste->currentIndex();
        const QString name =
            index < 0 ? m_listennamen[i] : m_listennamen[i] + u", "_s + Hoerwort(engine::Symmetriecode(index));
        if (std::exchange(m_ausDemPopup[i], false)) {
            // Chosen in the open popup, the focus comes back to the list, and
            // a reader reads it by its new name.
            liste->setAccessibleName(name);
            m_neuerName[i].clear();
        } else {
            // Chosen on the closed list: spoken, and the name changes once the
            // focus leaves, as a reader would speak the new name of the
            // focused list besides.
            m_neuerName[i] = name;
            if (!liste->hasFocus())
                NameUebernehmen(i);
            Sprechen(name);
        }
    }
}

void Vorleser::NameUebernehmen(std::size_t i)
{
    if (m_neuerName[i].isEmpty())
        return;
    m_quadranten[i].liste->setAccessibleName(m_neuerName[i]);
    m_neuerName[i].clear();
}

QString Vorleser::Vorschrifttext(const engine::Vorschrift &vorschrift) const
{
    QStringList teile;
    for (std::size_t i = 0; i < m_quadranten.size(); ++i)
        teile << m_listennamen[i] + u' ' + Hoerwort(vorschrift[m_quadranten[i].eintrag]);
    const QString letzter = teile.takeLast();
    return teile.join(u", "_s) + u" und "_s + letzter;
}

void Vorleser::Gezeichnet(Figur figur, const engine::Vorschrift &vorschrift)
{
    QString text;
    switch (figur) {
    case Figur::Eigene:
        text = u"Schwarz gezeichnet, die Figur der Bildungsvorschrift %1."_s.arg(Vorschrifttext(vorschrift));
        break;
    case Figur::DesComputers:
        text = u"Schwarz gezeichnet, die Figur des Computers. "_s + Text(engine::Figurbeschreibung(vorschrift));
        break;
    case Figur::Vermutung:
        text = u"Ihre Vermutung gelb darüber gezeichnet. "_s + Text(engine::SchwarzBleibt(m_flaeche->SchwarzeJeViertel()))
               + u" Die Figur Ihrer Vermutung. "_s + Text(engine::Figurbeschreibung(vorschrift));
        break;
    }
    FlaecheBeschreiben(text, text);
}

void Vorleser::VorschriftAufgedeckt(const engine::Vorschrift &vorschrift)
{
    const QString text = u"Die Bildungsvorschrift des Computers ist %1."_s.arg(Vorschrifttext(vorschrift));
    FlaecheBeschreiben(m_flaeche->accessibleDescription() + u' ' + text, text);
}

void Vorleser::FlaecheBeschreiben(const QString &beschreibung, const QString &gesprochen)
{
    m_flaeche->setAccessibleDescription(beschreibung);
    StatusleisteBenennen();
    Sprechen(gesprochen);
}

void Vorleser::StatusleisteBenennen()
{
    // A reader's command to read the status bar brings the status text back,
    // and what the drawing area shows, which takes no focus.
    const QString figur = m_flaeche->accessibleDescription();
    m_statusleiste->setAccessibleName(figur == KeineFigur ? m_status : m_status + u' ' + figur);
}

void Vorleser::Sprechen(const QString &text)
{
    m_ansagen->Sprechen(text);
}

bool Vorleser::eventFilter(QObject *objekt, QEvent *ereignis)
{
    for (std::size_t i = 0; i < m_quadranten.size(); ++i) {
        if (objekt == m_popups[i] && ereignis->type() == QEvent::Hide)
            m_ausDemPopup[i] = true;
        // Keys on the closed list choose there.
        else if (objekt == m_quadranten[i].liste && ereignis->type() == QEvent::KeyPress)
            m_ausDemPopup[i] = false;
        else if (objekt == m_quadranten[i].liste && ereignis->type() == QEvent::FocusOut)
            NameUebernehmen(i);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A reader that presents the window by its title alone, as Orca 48 does,
    // hears the first status text once the window is first activated: shown
    // before, nobody listened.
    if (objekt == m_fenster && ereignis->type() == QEvent::WindowActivate && !std::exchange(m_aktiviert, true))
        Sprechen(m_status);
#endif
    // Covered, the area shows no figure, whatever its image still holds.
    if (objekt == m_abdeckung && ereignis->type() == QEvent::Show) {
        m_flaeche->setAccessibleDescription(KeineFigur);
        StatusleisteBenennen();
    }
    return QObject::eventFilter(objekt, ereignis);
}
