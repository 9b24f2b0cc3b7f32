// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/Programm.h"

#include "components/Designfarben.h"
#include "components/Designschrift.h"
#include "components/Geraeteraster.h"
#include "main_window/Unit1.h"
#include "secondary/Bilder.h"
#include "x11/Modalaktivierung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

void OberflaecheEinrichten()
{
    Designschrift::ErsatzschriftenEinrichten();
    QApplication::setStyle(new Rasterstil);
    QApplication::setPalette(Designpalette());
    // The whole interface is German, whatever the system's language: so are
    // Qt's own texts (the message boxes' answers, "Strg" in the menus' keys,
    // the context menus of the lists and boxes). Once per application.
    if (qApp->findChild<QTranslator *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto *qtTexte = new QTranslator(qApp);
    if (qtTexte->load(QLocale(QLocale::German, QLocale::Germany), u"qtbase"_s, u"_"_s,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexte);
}

void ProgrammEinrichten()
{
    // The name the desktop shows for the program, and its menu entry and icon.
    QApplication::setApplicationName(QStringLiteral("Das Modifizierte Quadrelwerk"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.quadrelwerk.Quadrelwerk"));
    QApplication::setWindowIcon(QPixmap::fromImage(Logobild()));
    OberflaecheEinrichten();
    ModaleAktivierungHalten();
}

int Programmablauf()
{
    ProgrammEinrichten();

    TForm1 Form1;
    // Declined the low resolution: end before any window is shown.
    if (Form1.AufloesungWurdeAbgelehnt())
        return 0;
    // The application's title names its taskbar button, where a taskbar
    // reads the icon name (icewm); the others show the caption.
    Form1.setWindowIconText(QApplication::applicationName());
    Form1.show();

    return QApplication::exec();
}
