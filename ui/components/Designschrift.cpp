// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/Designschrift.h"

#include <QFont>
#include <QWidget>

#include <cmath>

namespace Designschrift {
namespace {

void inPixel(QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QFont schrift = widget->font();
    if (schrift.pointSizeF() > 0) {
        schrift.setPixelSize(Pixel(schrift.pointSizeF()));
        widget->setFont(schrift);
    }
}

} // namespace

void ErsatzschriftenEinrichten()
{
    using namespace Qt::Literals::StringLiterals;
    QFont::insertSubstitutions(u"MS Sans Serif"_s, {u"Liberation Sans"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Arial"_s, {u"Liberation Sans"_s, u"DejaVu Sans"_s});
    // No heavier free face ships with Debian's base fonts; the windows ask
    // for the black weight and get the boldest the stand-in has.
    QFont::insertSubstitutions(u"Arial Black"_s, {u"Liberation Sans"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Times New Roman"_s, {u"Liberation Serif"_s, u"DejaVu Serif"_s});
}

int Pixel(double punkte)
{
    return int(std::lround(punkte * 96.0 / 72.0));
}

void Anwenden(QWidget *wurzel)
{
    inPixel(wurzel);
    const auto kinder = wurzel->findChildren<QWidget *>();
    for (QWidget *kind : kinder)
        inPixel(kind);
}

} // namespace Designschrift
