// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>

class QWidget;

// The settings of an about box. Each Execute builds a fresh dialog from them,
// shows it modally and destroys it when it closes.
class TBFSTAbout : public QObject
{
    Q_OBJECT

public:
    explicit TBFSTAbout(QObject *parent = nullptr);

    QString Caption;
    QString NameProgram;
    QString Version;
    QString Author;
    QString Email;
    QString HomePage;
    QString Info;
    QString BtCloseCaption;
    QImage Logo;
    bool LogoStretch = true;
    bool LogoCenter = false;
    QColor Color;
    QFont FontProgram;
    QFont FontVersion;
    QFont FontAuthor;
    QFont FontEmail;
    QFont FontHomePage;
    QColor FontHomePageColor = Qt::blue;
    QFont FontInformations;

    void Execute(QWidget *eltern);
};
