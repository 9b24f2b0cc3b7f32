// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/BFSMonitor.h"

#include <QGuiApplication>
#include <QScreen>

TBFSMonitor::TBFSMonitor(QObject *parent) : QObject(parent)
{
    // The whole screen, not what the panels leave of it.
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    m_actualRes = bildschirm ? Aufloesungstext(bildschirm->geometry().height()) : QString();
}

QString TBFSMonitor::Aufloesungstext(int hoehe)
{
    switch (hoehe) {
    case 480: return QStringLiteral("640x480 pixels");
    case 600: return QStringLiteral("800x600 pixels");
    case 768: return QStringLiteral("1024x768 pixels");
    default: return {};
    }
}
