// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Plattformschliessen.h"

#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

// Delivers the close request synchronously, so Qt has dealt with it by the time the call returns.
void plattformSchliesst(QWidget *fenster)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(fenster->windowHandle());
}
