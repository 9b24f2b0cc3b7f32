// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A panel filled with a vertical colour ramp of 256 horizontal bands, from
// StartColor at the top to EndColor at the bottom.
class TSRGradient : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor StartColor READ StartColor WRITE setStartColor)
    Q_PROPERTY(QColor EndColor READ EndColor WRITE setEndColor)

public:
    explicit TSRGradient(QWidget *parent = nullptr);

    QColor StartColor() const { return m_startColor; }
    void setStartColor(const QColor &farbe);
    QColor EndColor() const { return m_endColor; }
    void setEndColor(const QColor &farbe);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Colour of band i (0 at the top); each step adds a 256th of the span, so
    // the last band reaches EndColor.
    QColor Bandfarbe(int i) const;

    QColor m_startColor = QColor(0, 0, 128);
    QColor m_endColor = Qt::white;
};
