// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QColor;
class QPainter;
class QRect;

// Where a logical pixel is not a whole number of device pixels, a line on a
// widget's edge can fall beside the device pixels the widget owns, and a
// one-pixel frame comes out open or with a strip of the face outside it.
// This maps the logical rectangle onto exactly the device pixels it covers:
// its first and last rows and columns land on the first and last device rows
// and columns. The painter's state is the caller's to save and restore.
void AufGeraeteraster(QPainter &painter, const QRect &logisch);

// A one-pixel frame along the edges of the device pixels a logical rectangle
// covers: as thick as a logical pixel holds whole device pixels, at least one,
// and the same on every edge.
void GeraeterahmenZeichnen(QPainter &painter, const QRect &logisch, const QColor &farbe);

// The platform style, with the frames of panels and boxes painted on the
// device pixel grid.
class Rasterstil : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
