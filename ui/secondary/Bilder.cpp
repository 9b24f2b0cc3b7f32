// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "secondary/Bilder.h"

#include "Vorschrift.h"

#include <QPainter>

namespace {

const QColor Weiss(255, 255, 255);
const QColor Grau(128, 128, 128);
const QColor Schwarz(0, 0, 0);
const QColor Rot(255, 0, 0);

constexpr int Seite = 99;
constexpr int Mitte = 48;
// Left edges of the eight figures, in the order of the codes.
constexpr int FigurLinks[8] = {0, 124, 250, 374, 502, 626, 752, 876};

enum class Quadrant { ObenLinks, ObenRechts, UntenLinks, UntenRechts };
enum class Zeichen { Keines, Drehpfeil, Waagerechte, Senkrechte, SteigendeDiagonale, FallendeDiagonale };

struct Figur
{
    Quadrant weiss; // where the transformation carries the empty upper right quadrant
    Zeichen zeichen;
};

// In the order of the codes I, R90, R180, R270, H, V, D+, D-.
constexpr Figur Figuren[8] = {
    {Quadrant::ObenRechts, Zeichen::Keines},         {Quadrant::ObenLinks, Zeichen::Drehpfeil},
    {Quadrant::UntenLinks, Zeichen::Drehpfeil},      {Quadrant::UntenRechts, Zeichen::Drehpfeil},
    {Quadrant::UntenRechts, Zeichen::Waagerechte},   {Quadrant::ObenLinks, Zeichen::Senkrechte},
    {Quadrant::ObenRechts, Zeichen::SteigendeDiagonale}, {Quadrant::UntenLinks, Zeichen::FallendeDiagonale},
};

QRect quadrantRechteck(Quadrant q)
{
    // Up to the outline (rows and columns 0 and Seite - 1) and the cross
    // (Mitte): the right and lower quadrants are two pixels wider.
    const bool links = q == Quadrant::ObenLinks || q == Quadrant::UntenLinks;
    const bool oben = q == Quadrant::ObenLinks || q == Quadrant::ObenRechts;
    const int vorne = Mitte - 1;
    const int hinten = Seite - 2 - Mitte;
    return {links ? 1 : Mitte + 1, oben ? 1 : Mitte + 1, links ? vorne : hinten, oben ? vorne : hinten};
}

void quadrat(QPainter &p, const Figur &figur)
{
    for (Quadrant q : {Quadrant::ObenLinks, Quadrant::ObenRechts, Quadrant::UntenLinks, Quadrant::UntenRechts})
        p.fillRect(quadrantRechteck(q), q == figur.weiss ? Weiss : Grau);
    p.fillRect(0, 0, Seite, 1, Schwarz);
    p.fillRect(0, Seite - 1, Seite, 1, Schwarz);
    p.fillRect(0, 0, 1, Seite, Schwarz);
    p.fillRect(Seite - 1, 0, 1, Seite, Schwarz);
    p.fillRect(0, Mitte, Seite, 1, Schwarz);
    p.fillRect(Mitte, 0, 1, Seite, Schwarz);
}

void zeichen(QPainter &p, Zeichen art)
{
    p.setPen(QPen(Rot, 0));
    switch (art) {
    case Zeichen::Keines:
        break;
    case Zeichen::Waagerechte:
        p.drawLine(0, Mitte, Seite - 1, Mitte);
        break;
    case Zeichen::Senkrechte:
        p.drawLine(Mitte, 0, Mitte, Seite - 1);
        break;
    case Zeichen::SteigendeDiagonale:
        p.drawLine(0, Seite - 1, Seite - 1, 0);
        break;
    case Zeichen::FallendeDiagonale:
        p.drawLine(0, 0, Seite - 1, Seite - 1);
        break;
    case Zeichen::Drehpfeil:
        // About four fifths of a circle round (45, 50), counterclockwise from
        // (31, 19) down the left, under the centre and up to the tip at
        // (70, 26), whose head points up and to the left.
        p.drawArc(QRect(45 - 34, 50 - 34, 68, 68), 114 * 16, 290 * 16);
        p.drawLine(70, 26, 73, 26);
        p.drawLine(70, 26, 70, 29);
        break;
    }
}

// The code in bold capitals on rows 108 to 119, "+" and "-" raised beside the D.
void beschriftung(QPainter &p, int links, std::string_view code)
{
    QFont schrift(QStringLiteral("Arial"));
    schrift.setBold(true);
    schrift.setStyleStrategy(QFont::NoAntialias);
    schrift.setPixelSize(17);
    const QFontMetrics metrik(schrift);
    const bool hochgestellt = code.size() == 2 && (code[1] == '+' || code[1] == '-');
    const QString grundtext = QString::fromLatin1(hochgestellt ? code.substr(0, 1) : code);

    QFont klein = schrift;
    klein.setPixelSize(14);
    const QFontMetrics kleinMetrik(klein);
    const QString hochtext = hochgestellt ? QString(QChar::fromLatin1(code[1])) : QString();
    const int breite = metrik.horizontalAdvance(grundtext) + (hochgestellt ? kleinMetrik.horizontalAdvance(hochtext) : 0);

    // The capitals' tops on row 108 and their baseline below row 119.
    const int grundlinie = 108 - metrik.tightBoundingRect(QStringLiteral("D")).top();
    const int x = links + (Seite - breite) / 2;
    p.setPen(Schwarz);
    p.setFont(schrift);
    p.drawText(x, grundlinie, grundtext);
    if (hochgestellt) {
        p.setFont(klein);
        // The plus reaches up to row 104; the minus stands on the same baseline.
        const int hoch = 104 - kleinMetrik.tightBoundingRect(QStringLiteral("+")).top();
        p.drawText(x + metrik.horizontalAdvance(grundtext), hoch, hochtext);
    }
}

} // namespace

QImage Uebersichtsbild()
{
    QImage bild(975, 125, QImage::Format_RGB32);
    bild.fill(Weiss);
    QPainter p(&bild);
    for (int code = 0; code < 8; ++code) {
        const int links = FigurLinks[code];
        p.save();
        p.translate(links, 0);
        quadrat(p, Figuren[code]);
        zeichen(p, Figuren[code].zeichen);
        p.restore();
        beschriftung(p, links, engine::Symmetrietexte[std::size_t(code)]);
    }
    return bild;
}

QImage Logobild()
{
    // Made once: the program's icon and the about box share it.
    static const QImage logo = [] {
        QImage bild(128, 128, QImage::Format_RGB32);
        for (int zeile = 0; zeile < 128; ++zeile) {
            const int y = 127 - zeile;
            auto *punkte = reinterpret_cast<QRgb *>(bild.scanLine(zeile));
            for (int x = 0; x < 128; ++x)
                punkte[x] = (x & y) == 0 ? qRgb(0, 0, 0) : qRgb(191, 191, 191);
        }
        return bild;
    }();
    return logo;
}
