// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/Designschrift.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStringList>
#include <QWidget>

#include <cmath>

namespace Designschrift {

void ErsatzschriftenEinrichten()
{
    using namespace Qt::Literals::StringLiterals;
    QFont::insertSubstitutions(u"MS Sans Serif"_s, {u"Liberation Sans"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Arial"_s, {u"Liberation Sans"_s, u"DejaVu Sans"_s});
    // No heavier free face ships with Debian's base fonts; the windows ask
    // for the black weight and get the boldest the stand-in has.
    QFont::insertSubstitutions(u"Arial Black"_s, {u"Liberation Sans"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Times New Roman"_s, {u"Liberation Serif"_s, u"DejaVu Serif"_s});
    // The message boxes and menus are drawn in Qt's default face. With few
    // fonts installed, fontconfig can answer it with a fixed-width one (with
    // only the Liberation fonts, Liberation Mono); then they take the sans
    // stand-ins instead.
    QFont standard = QApplication::font();
    if (QFontInfo(standard).fixedPitch()) {
        standard.setFamilies({u"DejaVu Sans"_s, u"Liberation Sans"_s});
        QApplication::setFont(standard);
    }
}

int Pixel(double punkte)
{
    return int(std::lround(punkte * 96.0 / 72.0));
}

void Festlegen(QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QFont schrift = widget->font();
    bool geaendert = false;
    if (schrift.pointSizeF() > 0) {
        schrift.setPixelSize(Pixel(schrift.pointSizeF()));
        geaendert = true;
    }
    // Named by its stand-ins, the face is found at once; by a design face's
    // own name, which no system here has, Qt first asks fontconfig for the
    // nearest faces, a millisecond each at the window's first show.
    if (const QStringList ersatz = QFont::substitutes(schrift.family()); !ersatz.isEmpty()) {
        schrift.setFamilies(ersatz);
        geaendert = true;
    }
    // Only a change: a new font goes down to every child.
    if (geaendert)
        widget->setFont(schrift);
}

void Anwenden(QWidget *wurzel)
{
    Festlegen(wurzel);
    const auto kinder = wurzel->findChildren<QWidget *>();
    for (QWidget *kind : kinder)
        Festlegen(kind);
}

} // namespace Designschrift
