// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/Vorleser.h"

#include "Beschreibung.h"
#include "components/Bedienung.h"
#include "components/Zugaenglichkeit.h"
#include "main_window/Zeichenflaeche.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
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
    // An image holding the figure in pieces.
    m_figurteile = new Figurteile(flaeche);
    m_ansagen = new Ansagen(statusleiste);
    flaeche->setAccessibleDescription(KeineFigur);
    abdeckung->installEventFilter(this);
    fenster->installEventFilter(this);
    for (QAbstractButton *knopf : fenster->findChildren<QAbstractButton *>())
        if (knopf->text().contains(u'&'))
            m_knoepfe.push_back(knopf);
    for (std::size_t i = 0; i < quadranten.size(); ++i) {
        QComboBox *liste = quadranten[i].liste;
        m_listennamen[i] = liste->accessibleName();
        // The name says which quadrant, not where it lies on the screen.
        liste->setAccessibleDescription(liste->toolTip() + u", für das Viertel "_s
                                        + Text(engine::Lagewort(quadranten[i].eintrag)) + u'.');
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
    StatusleisteBenennen();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Read with the window's title when the window gets the focus. Where Qt
    // announces, the window carries none: Orca 48 presents a window by its
    // title alone, and would speak each new description of the window that
    // holds the focus besides the announcement.
    m_fenster->setAccessibleDescription(MitTasten(text));
    // Orca 43 reads the description of the window that has just taken the
    // focus from a hidden control; announced besides, the text came twice.
    // Should a control take the focus on (a mode's first list), the window
    // is not read, and the text is announced then.
    if (std::exchange(m_fokusUebernommen, false)) {
        m_genannteTasten = MitTasten({});
        m_zurueckgehalten = text;
        return;
    }
#endif
    if (m_fenster->hasFocus()) {
        m_genannteTasten = MitTasten({});
        Sprechen(MitTasten(text));
    } else {
        Sprechen(text);
    }
}

QString Vorleser::MitTasten(const QString &status) const
{
    QStringList tasten;
    for (const QAbstractButton *knopf : m_knoepfe) {
        if (!knopf->isVisibleTo(m_fenster) || !knopf->isEnabled())
            continue;
        const QString text = knopf->text();
        tasten << u"Alt+"_s + text.at(text.indexOf(u'&') + 1).toUpper() + u", "_s
                      + QString(text).remove(u'&').trimmed();
    }
    if (tasten.isEmpty())
        return status;
    const QString genannt = u"Tasten: "_s + tasten.join(u"; "_s) + u'.';
    return status.isEmpty() ? genannt : status + u' ' + genannt;
}

void Vorleser::TastenNennen()
{
    // The buttons of a screen are enabled after its status text, when the
    // screen comes back: their keys follow it.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    m_fenster->setAccessibleDescription(MitTasten(m_status));
#endif
    const QString tasten = MitTasten({});
    if (!m_fenster->hasFocus() || tasten == m_genannteTasten)
        return;
    m_genannteTasten = tasten;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!tasten.isEmpty())
        Sprechen(tasten);
#endif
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
        // Told as the computer's is, so that a listener learns what each
        // transformation does to the figure.
        text = u"Schwarz gezeichnet, die Figur der Bildungsvorschrift %1. "_s.arg(Vorschrifttext(vorschrift))
               + Text(engine::Figurbeschreibung(vorschrift));
        break;
    case Figur::DesComputers:
        text = u"Schwarz gezeichnet, die Figur des Computers. "_s + Text(engine::Figurbeschreibung(vorschrift));
        break;
    case Figur::Vermutung:
        text = u"Ihre Vermutung gelb darüber gezeichnet. "_s + Text(engine::SchwarzBleibt(m_flaeche->SchwarzeJeViertel()))
               + u" Die Figur Ihrer Vermutung. "_s + Text(engine::Figurbeschreibung(vorschrift));
        break;
    }
    m_figurteile->Gezeichnet(figur, vorschrift);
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
        else if (objekt == m_quadranten[i].liste && ereignis->type() == QEvent::KeyPress) {
            m_ausDemPopup[i] = false;
            // A letter on the closed list chooses by the hidden popup's
            // selection, which Orca 43 and 48 present as an open list ("List
            // with 8 items", the item) before the choice is announced: the
            // popup's list moves quietly, and the choice is heard once.
            QComboBox *liste = m_quadranten[i].liste;
            const auto *taste = static_cast<QKeyEvent *>(ereignis);
            if (!liste->view()->isVisible() && !taste->text().isEmpty() && taste->text().at(0).isPrint()
                && !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
                const QSignalBlocker still(liste->view()->selectionModel());
                return static_cast<QObject *>(liste)->event(ereignis);
            }
        }
        else if (objekt == m_quadranten[i].liste && ereignis->type() == QEvent::FocusOut)
            NameUebernehmen(i);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A reader that presents the window by its title alone, as Orca 48 does,
    // hears the first status text once the window is first activated: shown
    // before, nobody listened.
    if (objekt == m_fenster && ereignis->type() == QEvent::WindowActivate && !std::exchange(m_aktiviert, true)) {
        m_genannteTasten = MitTasten({});
        Sprechen(MitTasten(m_status));
    }
#else
    if (objekt == m_fenster && ereignis->type() == QEvent::FocusIn) {
        m_fokusUebernommen = static_cast<QFocusEvent *>(ereignis)->reason() == Qt::OtherFocusReason;
        m_zurueckgehalten.clear();
    } else if (objekt == m_fenster && ereignis->type() == QEvent::FocusOut) {
        m_fokusUebernommen = false;
        if (!m_zurueckgehalten.isEmpty())
            Sprechen(std::exchange(m_zurueckgehalten, {}));
    }
#endif
    // Covered, the area shows no figure, whatever its image still holds.
    if (objekt == m_abdeckung && ereignis->type() == QEvent::Show) {
        m_flaeche->setAccessibleDescription(KeineFigur);
        m_figurteile->Leeren();
        StatusleisteBenennen();
        TastenNennen();
    }
    return QObject::eventFilter(objekt, ereignis);
}
