// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/Vorleser.h"

#include "components/Bedienung.h"
#include "components/Zugaenglichkeit.h"
#include "main_window/Zeichenflaeche.h"

#include <QComboBox>
#include <QEvent>
#include <QMainWindow>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString KeineFigur = u"Keine Figur."_s;

QString Pixelzahl(int anzahl)
{
    return anzahl == 1 ? u"1 Pixel der Figur des Computers bleibt schwarz."_s
                       : u"%1 Pixel der Figur des Computers bleiben schwarz."_s.arg(anzahl);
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
    for (QWidget *feld : flaechen)
        Zugaenglichkeit::RolleGeben(feld, QAccessible::Pane);
    Zugaenglichkeit::RolleGeben(statusleiste, QAccessible::StatusBar);
    Zugaenglichkeit::RolleGeben(flaeche, QAccessible::Graphic);
    m_ansagen = new Ansagen(statusleiste);
    flaeche->setAccessibleDescription(KeineFigur);
    abdeckung->installEventFilter(this);
    for (const Quadrant &quadrant : quadranten) {
        QComboBox *liste = quadrant.liste;
        Zugaenglichkeit::NamenBehalten(liste);
        KontextmenueAufUmschaltF10(liste);
        // Connected before the window's own handlers, so the choice is
        // spoken before the status text it brings.
        connect(liste, &QComboBox::activated, this, [this, liste] {
            m_ansagen->Sprechen(liste->accessibleName() + u": "_s + liste->currentText());
        });
    }
}

void Vorleser::Status(const QString &text)
{
    if (text == m_fenster->accessibleDescription())
        return;
    m_fenster->setAccessibleDescription(text);
    m_statusleiste->setAccessibleName(text);
    m_ansagen->Sprechen(text);
}

QString Vorleser::Vorschrifttext(const engine::Vorschrift &vorschrift) const
{
    QStringList teile;
    for (const Quadrant &quadrant : m_quadranten)
        teile << quadrant.liste->accessibleName() + u": "_s
                     + QString::fromLatin1(engine::Symmetrietext(vorschrift[quadrant.eintrag]));
    return teile.join(u", "_s);
}

void Vorleser::Gezeichnet(Figur figur, const engine::Vorschrift &vorschrift)
{
    QString text;
    switch (figur) {
    case Figur::Eigene:
        text = u"Schwarz gezeichnet: die Figur der Bildungsvorschrift %1."_s.arg(Vorschrifttext(vorschrift));
        break;
    case Figur::DesComputers:
        text = u"Schwarz gezeichnet: die Figur des Computers, %1 Pixel. Ihre Bildungsvorschrift ist verborgen."_s.arg(
            m_flaeche->SchwarzePixel());
        break;
    case Figur::Vermutung:
        text = u"Ihre Vermutung gelb darüber gezeichnet: %1 Vermutete Bildungsvorschrift %2."_s.arg(
            Pixelzahl(m_flaeche->SchwarzePixel()), Vorschrifttext(vorschrift));
        break;
    }
    FlaecheBeschreiben(text, text);
}

void Vorleser::VorschriftAufgedeckt(const engine::Vorschrift &vorschrift)
{
    const QString text = u"Bildungsvorschrift des Computers: %1."_s.arg(Vorschrifttext(vorschrift));
    FlaecheBeschreiben(m_flaeche->accessibleDescription() + u' ' + text, text);
}

void Vorleser::FlaecheBeschreiben(const QString &beschreibung, const QString &gesprochen)
{
    m_flaeche->setAccessibleDescription(beschreibung);
    m_ansagen->Sprechen(gesprochen);
}

bool Vorleser::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Covered, the area shows no figure, whatever its image still holds.
    if (objekt == m_abdeckung && ereignis->type() == QEvent::Show)
        m_flaeche->setAccessibleDescription(KeineFigur);
    return QObject::eventFilter(objekt, ereignis);
}
