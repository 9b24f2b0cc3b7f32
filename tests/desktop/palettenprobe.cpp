// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the window colour a plain Qt widget program gets from the desktop, as
// "red,green,blue": the proof that a colour-scheme fixture reaches Qt. A
// widget program, as a dark GTK theme reaches Qt through the style's palette.
#include <QApplication>
#include <QPalette>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication anwendung(argc, argv);
    const QColor farbe = QApplication::palette().color(QPalette::Active, QPalette::Window);
    std::printf("%d,%d,%d\n", farbe.red(), farbe.green(), farbe.blue());
    return 0;
}
