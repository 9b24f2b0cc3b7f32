// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QColor>

class QShortcut;

// A flat push button in a colour of its own, with a one-pixel outer border
// and a one-pixel bevel in two tints of the face. Both swap while it is held.
class TSRColorButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int ContrastHighlight READ ContrastHighlight WRITE setContrastHighlight)
    Q_PROPERTY(int ContrastShadow READ ContrastShadow WRITE setContrastShadow)

public:
    explicit TSRColorButton(QWidget *parent = nullptr);

    QColor Color() const { return m_color; }
    void setColor(const QColor &farbe);
    QColor BorderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &farbe);
    // In tenths: the highlight moves the face that far towards white, the
    // shadow that far towards black.
    int ContrastHighlight() const { return m_contrastHighlight; }
    void setContrastHighlight(int zehntel);
    int ContrastShadow() const { return m_contrastShadow; }
    void setContrastShadow(int zehntel);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buchstabentasteAnpassen();
    QColor Hellton() const;
    QColor Dunkelton() const;

    QColor m_color = Qt::blue;
    QColor m_borderColor = Qt::black;
    int m_contrastHighlight = 5;
    int m_contrastShadow = 6;
    // The accelerator letter without Alt: the old desktop let it click a
    // button whenever no control that takes letters had the focus.
    QShortcut *m_buchstabe = nullptr;
};
