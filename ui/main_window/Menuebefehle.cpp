// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar, the lists' context menu and the commands behind them.
#include "main_window/Unit1.h"

#include "components/Designschrift.h"
#include "components/Einstellungen.h"
#include "components/Meldung.h"
#include "components/bfsTAbout.h"
#include "secondary/Bilder.h"
#include "secondary/Unit2.h"
#include "ui_Unit1.h"

#include <QAction>

using namespace Qt::Literals::StringLiterals;

namespace {

QFont schrift(const QString &familie, int pixel, bool fett = false)
{
    QFont f(familie);
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

} // namespace

void TForm1::MenuesEinrichten()
{
    connect(ui->Beenden1, &QAction::triggered, this, [this] { Beenden1Click(ui->Beenden1); });
    connect(ui->bersichtberdieTransformationen1, &QAction::triggered, this,
            [this] { bersichtberdieTransformationen1Click(ui->bersichtberdieTransformationen1); });
    connect(ui->Info1, &QAction::triggered, this, [this] { Info1Click(ui->Info1); });

    // The lists' context menu: Qt builds it from the list's one action.
    Hilfe1 = new QAction(u"&Hilfe"_s, this);
    Hilfe1->setObjectName(u"Hilfe1"_s);
    connect(Hilfe1, &QAction::triggered, this, [this] { Hilfe1Click(Hilfe1); });
    for (QComboBox *liste : {ui->ComboBox1, ui->ComboBox2, ui->ComboBox3}) {
        liste->setContextMenuPolicy(Qt::ActionsContextMenu);
        liste->addAction(Hilfe1);
    }

    BFSTAbout1 = new TBFSTAbout(this);
    BFSTAbout1->Caption = u"Infos"_s;
    BFSTAbout1->NameProgram = u"Modifiziertes Quadrelwerk"_s;
    BFSTAbout1->Version = u"V1.0"_s;
    BFSTAbout1->Author = Einstellungen::Autor();
    BFSTAbout1->Email = Einstellungen::Kontakt();
    BFSTAbout1->HomePage = u"Home Page"_s;
    BFSTAbout1->Info = u"Das Modifizierte Quadrelwerk stellt das Sierpinski - Dreieck und seine Varianten dar. "
                       "Es basiert auf dem Quadrelwerk und vereint Genauigkeit und Geschwindigkeit."_s;
    BFSTAbout1->BtCloseCaption = u"&OK"_s;
    BFSTAbout1->Logo = Logobild();
    BFSTAbout1->LogoStretch = true;
    BFSTAbout1->LogoCenter = false;
    BFSTAbout1->FontProgram = schrift(u"Times New Roman"_s, 13, true);
    BFSTAbout1->FontProgram.setUnderline(true);
    BFSTAbout1->FontVersion = schrift(u"MS Sans Serif"_s, 11, true);
    BFSTAbout1->FontAuthor = schrift(u"MS Sans Serif"_s, 11);
    BFSTAbout1->FontEmail = schrift(u"MS Sans Serif"_s, 11);
    BFSTAbout1->FontHomePage = schrift(u"MS Sans Serif"_s, 11);
    BFSTAbout1->FontHomePageColor = QColor(0, 0, 255);
    BFSTAbout1->FontInformations = schrift(u"MS Sans Serif"_s, 11);
}

void TForm1::Hilfe1Click(QObject *)
{
    // What a listener needs besides: where each list lies, and how to hear the figure.
    Meldung::Hinweis(this, u"Hilfe"_s, u"Hier wählen Sie die Transformationen aus."_s,
                     u"Die Liste Quadrant null eins gilt für das Viertel links oben, null null für links unten, eins "
                     u"null für rechts unten. Die Zeichenfläche hält jede Figur in Teilen: ihre Viertel, darin deren "
                     u"Ecken. Mit Orca lesen Sie sie in der flachen Ansicht: Orcataste und Ziffernblock 7 an den "
                     u"Anfang, dann Ziffernblock 9 und 7 Zeile für Zeile."_s);
}

void TForm1::bersichtberdieTransformationen1Click(QObject *)
{
    // Made when first asked for, not at start-up: its picture and its faces
    // would hold back the main window's first appearance.
    if (!Form2)
        Form2 = new TForm2(this);
    // Modal for this window: while it is shown, this window takes no input,
    // and none of its commands can be given.
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::Info1Click(QObject *)
{
    BFSTAbout1->Execute(this);
}
