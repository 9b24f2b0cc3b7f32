// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/SRGrad.h"

#include <QPainter>
#include <QPaintEvent>

TSRGradient::TSRGradient(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSRGradient::setStartColor(const QColor &farbe)
{
    m_startColor = farbe;
    update();
}

void TSRGradient::setEndColor(const QColor &farbe)
{
    m_endColor = farbe;
    update();
}

QColor TSRGradient::Bandfarbe(int i) const
{
    const auto schritt = [i](int anfang, int ende) { return anfang + i * (ende - anfang + 1) / 256; };
    return QColor(schritt(m_startColor.red(), m_endColor.red()),
                  schritt(m_startColor.green(), m_endColor.green()),
                  schritt(m_startColor.blue(), m_endColor.blue()));
}

void TSRGradient::paintEvent(QPaintEvent *event)
{
    // Band i covers the rows from i * height / 256 up to the next band's;
    // only the bands within the repainted part are filled.
    QPainter painter(this);
    const QRect teil = event->rect();
    const int hoehe = height();
    for (int i = 0; i < 256; ++i) {
        const int oben = i * hoehe / 256;
        const int unten = (i + 1) * hoehe / 256;
        const QRect band = QRect(0, oben, width(), unten - oben) & teil;
        if (!band.isEmpty())
            painter.fillRect(band, Bandfarbe(i));
    }
}
