// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the window colour a plain Qt program gets from the desktop, as
// "red,green,blue": the proof that a colour-scheme fixture reaches Qt.
#include <QGuiApplication>
#include <QPalette>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication anwendung(argc, argv);
    const QColor farbe = QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
    std::printf("%d,%d,%d\n", farbe.red(), farbe.green(), farbe.blue());
    return 0;
}
