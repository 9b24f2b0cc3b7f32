// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vorleseran.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Switches accessibility on in the platform plugin itself, and does nothing where the platform
// offers no accessibility object.
void vorleserKommt()
{
    if (QPlatformAccessibility *zugang = QGuiApplicationPrivate::platformIntegration()->accessibility())
        zugang->setActive(true);
}
