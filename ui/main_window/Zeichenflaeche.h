// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Zeichnen.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <array>

// The drawing area. It keeps the figure in an image, so a figure survives
// being covered by another window, and repaints only what has changed. The
// image is made with the first pixel set: until then the area shows the
// window's background, and the window appears without waiting for it.
class Zeichenflaeche : public QWidget
{
    Q_OBJECT

public:
    explicit Zeichenflaeche(QWidget *parent = nullptr);

    void PixelSetzen(int spalte, int zeile, engine::Farbe farbe);
    // Hands the pixels set since the last call to the window system as one
    // repaint of the rectangle around them.
    void Auffrischen();
    // Back to the window's background.
    void Leeren();

    // How many pixels are black, per quarter of the area, by column digit * 2
    // + row digit. The area's ground is the design's light window colour, so
    // black is only what was set black.
    std::array<long, 4> SchwarzeJeViertel() const;
    // How many of them lie in the rectangle.
    long SchwarzeIn(const QRect &bereich) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Makes the image the area's size, keeping what it holds.
    void Anlegen();

    QImage m_bild;
    QRect m_geaendert;
};
