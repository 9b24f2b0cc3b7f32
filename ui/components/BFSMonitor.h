// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

// Reports the primary screen's resolution as a text, in the logical pixels
// that window sizes are measured in, as the screen was when it was created.
class TBFSMonitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ActualRes READ ActualRes CONSTANT)

public:
    explicit TBFSMonitor(QObject *parent = nullptr);

    QString ActualRes() const { return m_actualRes; }

    // "640x480 pixels", "800x600 pixels" or "1024x768 pixels" by the height
    // alone; empty for any other height.
    static QString Aufloesungstext(int hoehe);

private:
    QString m_actualRes;
};
