// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/SRColBtn.h"

#include "components/Bedienung.h"
#include "components/Geraeteraster.h"

#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QStyle>

// Paints a button in one face colour with a two-pixel bevel and makes the caption's mnemonic
// letter click it without Alt. The setters store a value and ask for a repaint; the bevel's light
// and dark tones are worked out from the face colour at each paint. Every show renews the letter's
// shortcut from the current caption.
TSRColorButton::TSRColorButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background, so paintEvent must cover the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SofortKlicken(this);
}

void TSRColorButton::setColor(const QColor &farbe)
{
    m_color = farbe;
    update();
}

void TSRColorButton::setBorderColor(const QColor &farbe)
{
    m_borderColor = farbe;
    update();
}

// In tenths of the way to white: 0 keeps the face colour, 10 gives white.
void TSRColorButton::setContrastHighlight(int zehntel)
{
    m_contrastHighlight = zehntel;
    update();
}

void TSRColorButton::setContrastShadow(int zehntel)
{
    m_contrastShadow = zehntel;
    update();
}

QColor TSRColorButton::Hellton() const
{
    // With 5 tenths a channel of 100 becomes 100 + 155 * 5 / 10 = 177, the fraction cut off.
    const auto heller = [this](int wert) { return wert + (255 - wert) * m_contrastHighlight / 10; };
    return QColor(heller(m_color.red()), heller(m_color.green()), heller(m_color.blue()));
}

QColor TSRColorButton::Dunkelton() const
{
    // With 3 tenths a channel of 100 becomes 100 * 7 / 10 = 70; 10 tenths give black.
    const auto dunkler = [this](int wert) { return wert * (10 - m_contrastShadow) / 10; };
    return QColor(dunkler(m_color.red()), dunkler(m_color.green()), dunkler(m_color.blue()));
}

QSize TSRColorButton::sizeHint() const
{
    const QFontMetrics metrik(font());
    return metrik.size(Qt::TextShowMnemonic, text()) + QSize(8, 8);
}

void TSRColorButton::showEvent(QShowEvent *event)
{
    // The caption is final by the time the button is first shown.
    buchstabentasteAnpassen();
    QAbstractButton::showEvent(event);
}

void TSRColorButton::buchstabentasteAnpassen()
{
    const QKeySequence mitAlt = QKeySequence::mnemonic(text());
    // For "&Neu" the mnemonic is Alt+N, and key() leaves the bare N; a caption without a mnemonic
    // gives an empty sequence, which clears the shortcut.
    const QKeySequence ohneAlt = mitAlt.isEmpty() ? QKeySequence() : QKeySequence(mitAlt[0].key());
    // Made once and then only given a new key, as a second shortcut on the same letter would make
    // it ambiguous.
    if (!m_buchstabe) {
        // A shortcut of this widget acts only while the button is shown and enabled.
        m_buchstabe = new QShortcut(this);
        connect(m_buchstabe, &QShortcut::activated, this, &QAbstractButton::click);
    }
    m_buchstabe->setKey(ohneAlt);
}

void TSRColorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect aussen = rect();
    // The bevel on the device pixels the button owns, whole at any scale.
    painter.save();
    AufGeraeteraster(painter, aussen);
    painter.fillRect(aussen, m_color);

    const bool gedrueckt = isDown();
    // The lower and right edges are painted last, so they own the top right and bottom left corner
    // pixels.
    const auto rahmen = [&painter](QRect r, const QColor &obenLinks, const QColor &untenRechts) {
        painter.fillRect(r.left(), r.top(), r.width(), 1, obenLinks);
        painter.fillRect(r.left(), r.top(), 1, r.height(), obenLinks);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, untenRechts);
        painter.fillRect(r.right(), r.top(), 1, r.height(), untenRechts);
    };
    const QColor hell = Hellton();
    const QColor dunkel = Dunkelton();
    // Pressed, the dark edges move to the top left and the button looks sunken.
    if (gedrueckt) {
        rahmen(aussen, m_borderColor, hell);
        rahmen(aussen.adjusted(1, 1, -1, -1), dunkel, hell);
    } else {
        rahmen(aussen, hell, m_borderColor);
        rahmen(aussen.adjusted(1, 1, -1, -1), hell, dunkel);
    }
    // Ends the grid mapping, so that the caption is drawn in ordinary widget coordinates.
    painter.restore();

    const QRect textfeld = gedrueckt ? aussen.translated(1, 1) : aussen;
    painter.setFont(font());
    style()->drawItemText(&painter, textfeld, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          text(), QPalette::ButtonText);
}
