// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/Geraeteraster.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <algorithm>
#include <optional>

namespace {

// The device pixels a rectangle covers: its corners rounded, as the widget's
// clip and the rasteriser's fills take them.
QRect Geraeteflaeche(const QTransform &geraet, const QRect &logisch)
{
    const QRectF flaeche = geraet.mapRect(QRectF(logisch));
    return QRect(QPoint(qRound(flaeche.left()), qRound(flaeche.top())),
                 QPoint(qRound(flaeche.right()) - 1, qRound(flaeche.bottom()) - 1));
}

// One of the base style's icons, made when it is first drawn or asked about.
class Bedarfssymbol : public QIconEngine
{
public:
    Bedarfssymbol(const QStyle *stil, QStyle::StandardPixmap art, const QWidget *widget)
        : m_stil(stil), m_art(art), m_widget(widget)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Symbol().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // Sizes here are the engine's own: at a pixel ratio of 1 the icon asks
    // its engine for just that size.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Symbol().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        return Symbol().pixmap(size, scale, mode, state);
#else
        // Before Qt 6.8 the size comes in device pixels, and an icon made of
        // pictures answers it as it answers pixmap().
        Q_UNUSED(scale);
        return pixmap(size, mode, state);
#endif
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Symbol().availableSizes(mode, state);
    }
    QString iconName() override { return Symbol().name(); }
    bool isNull() override { return Symbol().isNull(); }
    QIconEngine *clone() const override { return new Bedarfssymbol(*this); }

private:
    const QIcon &Symbol()
    {
        if (!m_symbol)
            m_symbol = m_stil ? m_stil->standardIcon(m_art, nullptr, m_widget) : QIcon();
        return *m_symbol;
    }

    QPointer<const QStyle> m_stil;
    QStyle::StandardPixmap m_art;
    QPointer<const QWidget> m_widget;
    std::optional<QIcon> m_symbol;
};

} // namespace

void AufGeraeteraster(QPainter &painter, const QRect &logisch)
{
    const QTransform geraet = painter.deviceTransform();
    const bool ganzzahlig = geraet.type() <= QTransform::TxTranslate && geraet.dx() == qRound(geraet.dx())
                            && geraet.dy() == qRound(geraet.dy());
    if (ganzzahlig || geraet.type() > QTransform::TxScale || logisch.isEmpty())
        return;
    const QRect flaeche = Geraeteflaeche(geraet, logisch);
    const int links = flaeche.left();
    const int oben = flaeche.top();
    const int rechts = flaeche.right();
    const int unten = flaeche.bottom();
    const qreal sx = logisch.width() > 1 ? qreal(rechts - links) / (logisch.width() - 1) : geraet.m11();
    const qreal sy = logisch.height() > 1 ? qreal(unten - oben) / (logisch.height() - 1) : geraet.m22();
    // A quarter pixel into each device pixel, so that rounding in the
    // rasteriser cannot tip a line onto its neighbour.
    constexpr qreal Versatz = 0.25;
    const QTransform ziel(sx, 0, 0, sy, links + Versatz - logisch.left() * sx, oben + Versatz - logisch.top() * sy);
    painter.setWorldTransform(ziel * geraet.inverted() * painter.worldTransform());
}

void GeraeterahmenZeichnen(QPainter &painter, const QRect &logisch, const QColor &farbe)
{
    const QTransform geraet = painter.deviceTransform();
    if (geraet.type() > QTransform::TxScale || logisch.isEmpty())
        return;
    const QRect r = Geraeteflaeche(geraet, logisch);
    const int dicke = std::max(1, int(std::min(geraet.m11(), geraet.m22())));
    painter.save();
    // Straight in device pixels.
    painter.setWorldTransform(geraet.inverted() * painter.worldTransform());
    painter.fillRect(r.left(), r.top(), r.width(), dicke, farbe);
    painter.fillRect(r.left(), r.bottom() + 1 - dicke, r.width(), dicke, farbe);
    painter.fillRect(r.left(), r.top(), dicke, r.height(), farbe);
    painter.fillRect(r.right() + 1 - dicke, r.top(), dicke, r.height(), farbe);
    painter.restore();
}

void Rasterstil::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    if (element == CE_ShapedFrame) {
        painter->save();
        AufGeraeteraster(*painter, option->rect);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QIcon Rasterstil::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    // Every menu bar makes its extension button, mostly never shown; its
    // icon, read through Qt's image plugins, is made when first drawn.
    if (!option
        && (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton))
        return QIcon(new Bedarfssymbol(baseStyle(), standardIcon, widget));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
