// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon, the logo the about box shows, in the sizes the
// desktop asks for, so that the picture has one source.
//   quadrelwerk_symbole FOLDER SIZE...   writes FOLDER/SIZE.png for each size
#include "secondary/Bilder.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    if (!ordner.mkpath(QStringLiteral(".")))
        return 1;
    const QImage logo = Logobild();
    for (int i = 2; i < argc; ++i) {
        const int seite = std::atoi(argv[i]);
        if (seite <= 0)
            return 2;
        // Smaller sizes blend the triangle's pixels; larger ones keep them sharp.
        const auto art = seite < logo.width() ? Qt::SmoothTransformation : Qt::FastTransformation;
        const QImage bild = logo.scaled(seite, seite, Qt::IgnoreAspectRatio, art);
        if (!bild.save(ordner.filePath(QString::number(seite) + QStringLiteral(".png"))))
            return 1;
    }
    return 0;
}
