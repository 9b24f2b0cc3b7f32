// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/Zeichenflaeche.h"

#include <QPaintEvent>
#include <QPainter>

Zeichenflaeche::Zeichenflaeche(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Zeichenflaeche::PixelSetzen(int spalte, int zeile, engine::Farbe farbe)
{
    if (!m_bild.valid(spalte, zeile))
        return;
    // The engine's colours are 0x00BBGGRR.
    m_bild.setPixel(spalte, zeile, qRgb(int(farbe & 0xFF), int((farbe >> 8) & 0xFF), int((farbe >> 16) & 0xFF)));
    m_geaendert |= QRect(spalte, zeile, 1, 1);
}

void Zeichenflaeche::Auffrischen()
{
    if (m_geaendert.isEmpty())
        return;
    update(m_geaendert);
    m_geaendert = {};
}

void Zeichenflaeche::Leeren()
{
    m_bild.fill(palette().color(QPalette::Window));
    m_geaendert = {};
    update();
}

void Zeichenflaeche::resizeEvent(QResizeEvent *event)
{
    QImage neu(size(), QImage::Format_RGB32);
    neu.fill(palette().color(QPalette::Window));
    if (!m_bild.isNull()) {
        QPainter painter(&neu);
        painter.drawImage(0, 0, m_bild);
    }
    m_bild = neu;
    QWidget::resizeEvent(event);
}

void Zeichenflaeche::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_bild, event->rect());
}
