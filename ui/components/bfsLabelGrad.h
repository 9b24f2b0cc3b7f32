// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLabel>

// A caption on a vertical ramp from Color at the top to black at the bottom,
// framed by a one-pixel line in ColorBorder. Its size is its caption's.
class TBFSLabelGradient : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QColor ColorBorder READ ColorBorder WRITE setColorBorder)

public:
    explicit TBFSLabelGradient(QWidget *parent = nullptr);

    QColor Color() const { return m_color; }
    void setColor(const QColor &farbe);
    QColor ColorBorder() const { return m_colorBorder; }
    void setColorBorder(const QColor &farbe);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::blue;
    QColor m_colorBorder = Qt::red;
};
