// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/Zeichenflaeche.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

// Keeps the drawing in an off-screen image, so that repaints copy it and need no new drawing.
// Pixels go into the image at once and gather in a changed rectangle; nothing asks for a repaint
// until Auffrischen hands that rectangle to Qt. The image is created by the first pixel inside the
// widget and then follows its size.
Zeichenflaeche::Zeichenflaeche(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Zeichenflaeche::PixelSetzen(int spalte, int zeile, engine::Farbe farbe)
{
    if (!m_bild.valid(spalte, zeile)) {
        if (!m_bild.isNull() || !rect().contains(spalte, zeile))
            return;
        Anlegen();
    }
    // The engine's colours are 0x00BBGGRR.
    reinterpret_cast<QRgb *>(m_bild.scanLine(zeile))[spalte] =
        qRgb(int(farbe & 0xFF), int((farbe >> 8) & 0xFF), int((farbe >> 16) & 0xFF));
    m_geaendert |= QRect(spalte, zeile, 1, 1);
}

std::array<long, 4> Zeichenflaeche::SchwarzeJeViertel() const
{
    const int b = m_bild.width() / 2;
    const int h = m_bild.height() / 2;
    // The right and lower parts take the odd pixel: width 5 splits into 2 and 3, so each pixel
    // counts once.
    const int rechts = m_bild.width() - b;
    const int unten = m_bild.height() - h;
    // By column digit * 2 + row digit; row digit 1 is the upper half.
    return {SchwarzeIn({0, h, b, unten}), SchwarzeIn({0, 0, b, h}), SchwarzeIn({b, h, rechts, unten}),
            SchwarzeIn({b, 0, rechts, h})};
}

long Zeichenflaeche::SchwarzeIn(const QRect &bereich) const
{
    // Without an image the intersection is empty and the count stays 0.
    const QRect teil = bereich & m_bild.rect();
    long anzahl = 0;
    for (int zeile = teil.top(); zeile <= teil.bottom(); ++zeile) {
        const auto *pixel = reinterpret_cast<const QRgb *>(m_bild.constScanLine(zeile));
        anzahl += std::count(pixel + teil.left(), pixel + teil.right() + 1, qRgb(0, 0, 0));
    }
    return anzahl;
}

void Zeichenflaeche::Auffrischen()
{
    if (m_geaendert.isEmpty())
        return;
    // One bounding rectangle: pixels (2,3) and (10,8) repaint 9 by 6 pixels.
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
    // Nothing drawn yet, there is nothing to keep.
    if (!m_bild.isNull())
        Anlegen();
    QWidget::resizeEvent(event);
}

void Zeichenflaeche::Anlegen()
{
    QImage neu(size(), QImage::Format_RGB32);
    neu.fill(palette().color(QPalette::Window));
    if (!m_bild.isNull()) {
        QPainter painter(&neu);
        // Unscaled from the top left corner: shrinking cuts off the rest for good.
        painter.drawImage(0, 0, m_bild);
    }
    m_bild = neu;
}

void Zeichenflaeche::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_bild.isNull())
        painter.fillRect(event->rect(), palette().color(QPalette::Window));
    else
        painter.drawImage(event->rect(), m_bild, event->rect());
}
