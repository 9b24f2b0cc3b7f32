// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/bfsLabelGrad.h"

#include "components/Geraeteraster.h"

#include <QPainter>

TBFSLabelGradient::TBFSLabelGradient(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBFSLabelGradient::setColor(const QColor &farbe)
{
    m_color = farbe;
    update();
}

void TBFSLabelGradient::setColorBorder(const QColor &farbe)
{
    m_colorBorder = farbe;
    update();
}

QSize TBFSLabelGradient::sizeHint() const
{
    const QFontMetrics metrik(font());
    return {metrik.horizontalAdvance(text()), metrik.height()};
}

QSize TBFSLabelGradient::minimumSizeHint() const
{
    return sizeHint();
}

void TBFSLabelGradient::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Face and frame on the device pixels the label owns, so that the frame
    // stays closed with nothing of the face outside it at any scale.
    painter.save();
    AufGeraeteraster(painter, rect());
    const int hoehe = height();
    for (int i = 0; i < 256; ++i) {
        // Band i covers rows i * H / 256 to (i + 1) * H / 256, rounded.
        const int oben = (2 * i * hoehe + 256) / 512;
        const int unten = (2 * (i + 1) * hoehe + 256) / 512;
        if (unten > oben) {
            const auto anteil = [i](int wert) { return wert * (255 - i) / 255; };
            painter.fillRect(0, oben, width(), unten - oben,
                             QColor(anteil(m_color.red()), anteil(m_color.green()), anteil(m_color.blue())));
        }
    }
    painter.restore();
    GeraeterahmenZeichnen(painter, rect(), m_colorBorder);

    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text());
}
