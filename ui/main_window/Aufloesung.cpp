// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The layouts for the screen resolutions: the last step of FormCreate.
#include "main_window/Unit1.h"

#include "components/BFSMonitor.h"
#include "components/Designschrift.h"
#include "components/Meldung.h"
#include "ui_Unit1.h"

#include <QLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The layout tables place the panels in the client area that the old
// platform's frame, caption and menu bar left of the outer window size.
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
    m_aussengroesse.setWidth(aussen);
    ui->Clientbereich->setFixedWidth(aussen - Rahmenbreite);
}

void TForm1::setFensterHoehe(int aussen)
{
    m_aussengroesse.setHeight(aussen);
    ui->Clientbereich->setFixedHeight(aussen - Rahmenhoehe);
}

void TForm1::Einpassen(const QMargins &rahmen, const QRect &frei)
{
    // The table's outer size, frame, caption and menu bar included, as far
    // as the free area holds it. The status panel keeps its box whole: in
    // the large layout it gives up only the empty part below the box.
    layout()->activate();
    const int menue = height() - ui->Clientbereich->height();
    const int statusbox = ui->Panel2->y() + ui->RichEdit1->geometry().bottom() + ui->RichEdit1->y() + 1;
    QSize innen = m_aussengroesse.boundedTo(frei.size()).shrunkBy(rahmen) - QSize(0, menue);
    innen.setHeight(std::max(innen.height(), statusbox));
    // xfwm4 4.18: a frame filling the free area both ways is put a border off its place.
    if (innen.grownBy(rahmen).width() >= frei.width() && innen.grownBy(rahmen).height() + menue >= frei.height())
        innen.rwidth() -= 1;
    // The panels that reach the client area's right or lower edge keep reaching it.
    const QRect vorher(QPoint(), ui->Clientbereich->size());
    const QRect nachher(QPoint(), innen);
    for (QWidget *panel : {ui->Panel1, ui->Panel2}) {
        QRect lage = panel->geometry();
        if (lage.right() == vorher.right())
            lage.setRight(nachher.right());
        if (lage.bottom() == vorher.bottom())
            lage.setBottom(nachher.bottom());
        panel->setGeometry(lage);
    }
    ui->Clientbereich->setFixedSize(innen);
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
    setWidth(ui->Panel1, 504);
    setHeight(ui->Panel1, 512);
    setWidth(ui->Panel2, 1016);
    setHeight(ui->Panel2, 210);
    setLeft(ui->Panel3, 112);
    setTop(ui->Panel3, 88);
    setLeft(ui->Panel4, 252);
    setTop(ui->Panel4, 109);
    setLeft(ui->Panel5, 112);
    setTop(ui->Panel5, 249);
    setLeft(ui->Panel6, 252);
    setTop(ui->Panel6, 249);
    setLeft(ui->BitBtn1, 213);
    setTop(ui->BitBtn1, 471);
    setLeft(ui->Button1, 113);
    setTop(ui->Button1, 16);
    setLeft(ui->Button2, 265);
    setTop(ui->Button2, 16);
}

void TForm1::KleinesLayout()
{
    Stufenzahl = 8;
    setFensterBreite(640);
    setFensterHoehe(480);
    setWidth(ui->SRGradient1, 256);
    setHeight(ui->SRGradient1, 256);
    setFontPoints(ui->BFSLabelGradient1, 9);
    setFontPoints(ui->BFSLabelGradient2, 8);
    setFontPoints(ui->BFSLabelGradient3, 8);
    // The titles' new places centre them on the smaller area, as the design's
    // did for its fonts; with the stand-in fonts the widths differ, so centre
    // them instead of taking the design's left edges.
    TitelAusrichten(128);
    setWidth(ui->PaintBox1, 256);
    setHeight(ui->PaintBox1, 256);
    setWidth(ui->Panel1, 376);
    setHeight(ui->Panel1, 434);
    setLeft(ui->Panel1, 256);
    setTop(ui->Panel1, 0);
    setWidth(ui->Panel2, 256);
    setHeight(ui->Panel2, 178);
    setLeft(ui->Panel2, 0);
    setTop(ui->Panel2, 256);
    setLeft(ui->RichEdit1, 4);
    setWidth(ui->RichEdit1, 248);
    setHeight(ui->RichEdit1, 60);
    setTop(ui->SRColorButton1, 224);
    setLeft(ui->SRColorButton1, 63);
    // Top 416 and height 25 reach 7 pixels below Panel1, which cuts them off.
    setLeft(ui->BitBtn1, 144);
    setTop(ui->BitBtn1, 416);
    setLeft(ui->Button1, 52);
    setTop(ui->Button1, 16);
    setLeft(ui->Button2, 196);
    setTop(ui->Button2, 16);
    setLeft(ui->Panel3, 48);
    setTop(ui->Panel3, 64);
    setLeft(ui->Panel4, 188);
    setTop(ui->Panel4, 85);
    setLeft(ui->Panel5, 48);
    setTop(ui->Panel5, 225);
    setLeft(ui->Panel6, 188);
    setTop(ui->Panel6, 225);
}

void TForm1::GeringeAufloesungErfragen()
{
    AufloesungAbgelehnt = false;
    // Asked before any window of the program is shown, so the box stands
    // alone, placed by the frame told for the main window.
    const bool trotzdem = Meldung::JaNein(
        nullptr, u"Zu geringe Auflösung"_s,
        u"Das Programm wurde für Auflösungen ab 800x600 geschrieben. Trotzdem ausführen ?"_s);
    if (!trotzdem) {
        AufloesungAbgelehnt = true;
        close();
    }
}
