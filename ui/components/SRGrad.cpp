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
    m_puffer = {};
    update();
}

void TSRGradient::setEndColor(const QColor &farbe)
{
    m_endColor = farbe;
    m_puffer = {};
    update();
}

QColor TSRGradient::Bandfarbe(int i) const
{
    const auto schritt = [i](int anfang, int ende) { return anfang + i * (ende - anfang + 1) / 256; };
    return QColor(schritt(m_startColor.red(), m_endColor.red()),
                  schritt(m_startColor.green(), m_endColor.green()),
                  schritt(m_startColor.blue(), m_endColor.blue()));
}

void TSRGradient::resizeEvent(QResizeEvent *event)
{
    m_puffer = {};
    QWidget::resizeEvent(event);
}

void TSRGradient::pufferZeichnen()
{
    m_puffer = QPixmap(size());
    QPainter painter(&m_puffer);
    const int hoehe = height();
    for (int i = 0; i < 256; ++i) {
        const int oben = i * hoehe / 256;
        const int unten = (i + 1) * hoehe / 256;
        if (unten > oben)
            painter.fillRect(0, oben, width(), unten - oben, Bandfarbe(i));
    }
}

void TSRGradient::paintEvent(QPaintEvent *event)
{
    if (m_puffer.size() != size())
        pufferZeichnen();
    QPainter painter(this);
    painter.drawPixmap(event->rect(), m_puffer, event->rect());
}
