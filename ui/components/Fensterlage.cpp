// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/components/Fensterlage.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void AufDesktopZentrieren(QWidget *fenster)
{
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    if (QLayout *layout = fenster->layout())
        layout->activate();
    const QRect desktop = bildschirm->availableGeometry();
    const QSize groesse = fenster->frameGeometry().size();
    const int links = desktop.left() + (desktop.width() - groesse.width()) / 2;
    const int oben = desktop.top() + (desktop.height() - groesse.height()) / 2;
    fenster->move(std::max(links, desktop.left()), std::max(oben, desktop.top()));
}
