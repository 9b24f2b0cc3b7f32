// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/Zeichenflaeche.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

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
    m_bild.setPixel(spalte, zeile, qRgb(int(farbe & 0xFF), int((farbe >> 8) & 0xFF), int((farbe >> 16) & 0xFF)));
    m_geaendert |= QRect(spalte, zeile, 1, 1);
    m_schwarz[std::size_t(zeile) * std::size_t(m_bild.width()) + std::size_t(spalte)] = farbe == engine::Schwarz;
}

std::array<long, 4> Zeichenflaeche::SchwarzeJeViertel() const
{
    std::array<long, 4> anzahl{};
    const int breite = m_bild.width();
    const int hoehe = m_bild.height();
    for (int zeile = 0; zeile < hoehe; ++zeile)
        for (int spalte = 0; spalte < breite; ++spalte)
            if (m_schwarz[std::size_t(zeile) * std::size_t(breite) + std::size_t(spalte)])
                ++anzahl[std::size_t(spalte >= breite / 2) * 2 + std::size_t(zeile < hoehe / 2)];
    return anzahl;
}

long Zeichenflaeche::SchwarzeIn(const QRect &bereich) const
{
    const QRect teil = bereich & m_bild.rect();
    long anzahl = 0;
    for (int zeile = teil.top(); zeile <= teil.bottom(); ++zeile)
        for (int spalte = teil.left(); spalte <= teil.right(); ++spalte)
            anzahl += m_schwarz[std::size_t(zeile) * std::size_t(m_bild.width()) + std::size_t(spalte)];
    return anzahl;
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
    std::fill(m_schwarz.begin(), m_schwarz.end(), false);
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
        painter.drawImage(0, 0, m_bild);
    }
    std::vector<bool> schwarz(std::size_t(neu.width()) * std::size_t(neu.height()), false);
    for (int zeile = 0; zeile < std::min(neu.height(), m_bild.height()); ++zeile)
        for (int spalte = 0; spalte < std::min(neu.width(), m_bild.width()); ++spalte)
            schwarz[std::size_t(zeile) * std::size_t(neu.width()) + std::size_t(spalte)] =
                m_schwarz[std::size_t(zeile) * std::size_t(m_bild.width()) + std::size_t(spalte)];
    m_schwarz = std::move(schwarz);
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
