// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The layouts for the screen resolutions: the last step of FormCreate.
#include "ui/main_window/Unit1.h"

#include "ui/components/Designschrift.h"
#include "ui/main_window/Meldung.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The old platform's window frame took this much of the outer window size
// (caption and menu bar included); the client area is what remains.
constexpr int Rahmenbreite = 8;
constexpr int Rahmenhoehe = 46;

void setLeft(QWidget *w, int wert) { w->move(wert, w->y()); }
void setTop(QWidget *w, int wert) { w->move(w->x(), wert); }
void setWidth(QWidget *w, int wert) { w->resize(wert, w->height()); }
void setHeight(QWidget *w, int wert) { w->resize(w->width(), wert); }

void setFontPoints(QWidget *w, int punkte)
{
    QFont schrift = w->font();
    schrift.setPixelSize(Designschrift::Pixel(punkte));
    w->setFont(schrift);
}

} // namespace

void TForm1::setFensterBreite(int aussen)
{
    Clientbereich->setFixedWidth(aussen - Rahmenbreite);
}

void TForm1::setFensterHoehe(int aussen)
{
    Clientbereich->setFixedHeight(aussen - Rahmenhoehe);
}

void TForm1::AufloesungAnwenden()
{
    const QString aufloesung = BFSMonitor1->ActualRes();
    if (aufloesung == u"800x600 pixels"_s) {
        MittleresLayout();
    } else if (aufloesung == u"640x480 pixels"_s) {
        KleinesLayout();
        GeringeAufloesungErfragen();
    } else {
        GrossesLayout();
    }
}

void TForm1::MittleresLayout()
{
    Stufenzahl = 9;
    setFensterBreite(800);
    setFensterHoehe(600);
}

void TForm1::GrossesLayout()
{
    Stufenzahl = 9;
    setFensterBreite(1024);
    setFensterHoehe(768);
    setWidth(Panel1, 504);
    setHeight(Panel1, 512);
    setWidth(Panel2, 1016);
    setHeight(Panel2, 210);
    setLeft(Panel3, 112);
    setTop(Panel3, 88);
    setLeft(Panel4, 252);
    setTop(Panel4, 109);
    setLeft(Panel5, 112);
    setTop(Panel5, 249);
    setLeft(Panel6, 252);
    setTop(Panel6, 249);
    setLeft(BitBtn1, 213);
    setTop(BitBtn1, 471);
    setLeft(Button1, 113);
    setTop(Button1, 16);
    setLeft(Button2, 265);
    setTop(Button2, 16);
}

void TForm1::KleinesLayout()
{
    Stufenzahl = 8;
    setFensterBreite(640);
    setFensterHoehe(480);
    setWidth(SRGradient1, 256);
    setHeight(SRGradient1, 256);
    setFontPoints(BFSLabelGradient1, 9);
    setFontPoints(BFSLabelGradient2, 8);
    setFontPoints(BFSLabelGradient3, 8);
    // The titles' new places centre them on the smaller area, as the design's
    // did for its fonts; with the stand-in fonts the widths differ, so centre
    // them instead of taking the design's left edges.
    TitelAusrichten(128);
    setWidth(PaintBox1, 256);
    setHeight(PaintBox1, 256);
    setWidth(Panel1, 376);
    setHeight(Panel1, 434);
    setLeft(Panel1, 256);
    setTop(Panel1, 0);
    setWidth(Panel2, 256);
    setHeight(Panel2, 178);
    setLeft(Panel2, 0);
    setTop(Panel2, 256);
    setLeft(RichEdit1, 4);
    setWidth(RichEdit1, 248);
    setHeight(RichEdit1, 60);
    setTop(SRColorButton1, 224);
    setLeft(SRColorButton1, 63);
    // Top 416 and height 25 reach 7 pixels below Panel1, which cuts them off.
    setLeft(BitBtn1, 144);
    setTop(BitBtn1, 416);
    setLeft(Button1, 52);
    setTop(Button1, 16);
    setLeft(Button2, 196);
    setTop(Button2, 16);
    setLeft(Panel3, 48);
    setTop(Panel3, 64);
    setLeft(Panel4, 188);
    setTop(Panel4, 85);
    setLeft(Panel5, 48);
    setTop(Panel5, 225);
    setLeft(Panel6, 188);
    setTop(Panel6, 225);
}

void TForm1::GeringeAufloesungErfragen()
{
    AufloesungAbgelehnt = false;
    // Asked before any window of the program is shown, so the box stands alone.
    const bool trotzdem = Meldung::JaNein(
        nullptr, u"Zu geringe Auflösung"_s,
        u"Das Programm wurde für Auflösungen ab 800x600 geschrieben. Trotzdem ausführen ?"_s);
    if (!trotzdem) {
        AufloesungAbgelehnt = true;
        close();
    }
}
