// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/components/bfsCxAbout.h"

#include "ui/components/Bedienung.h"
#include "ui/components/bfsTAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// An etched line across the dialog: shadow on the first row, highlight below.
void trennlinie(int oben, QWidget *eltern)
{
    auto *linie = new QFrame(eltern);
    linie->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    linie->setGeometry(0, oben, eltern->width(), 2);
}

QLabel *zeile(const QString &text, const QFont &schrift, const QRect &lage, QWidget *eltern, bool umbrechen = false)
{
    auto *label = new QLabel(text, eltern);
    label->setTextFormat(Qt::PlainText);
    label->setFont(schrift);
    label->setGeometry(lage);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(umbrechen);
    return label;
}

} // namespace

TbfsCxAbout::TbfsCxAbout(const TBFSTAbout &e, QWidget *eltern) : QDialog(eltern)
{
    setWindowTitle(e.Caption);
    FesterRahmen(this, Qt::Dialog);
    // The box has no cancel button.
    EscapeOhneWirkung(this);
    setFixedSize(372, 237);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, e.Color);
    setPalette(farben);
    setAutoFillBackground(true);

    auto *rahmen = new QFrame(this);
    rahmen->setGeometry(2, 3, 120, 120);
    rahmen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    rahmen->setLineWidth(2);
    rahmen->setAutoFillBackground(true);
    Logo = new QLabel(rahmen);
    Logo->setGeometry(rahmen->contentsRect());
    Logo->setAlignment(e.LogoCenter ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    const QImage logo = e.LogoStretch ? e.Logo.scaled(Logo->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                      : e.Logo;
    Logo->setPixmap(QPixmap::fromImage(logo));
    Logo->setAccessibleName(QStringLiteral("Logo von %1").arg(e.NameProgram));

    ProgramName = zeile(e.NameProgram, e.FontProgram, {132, 0, 235, 32}, this);
    ProgramName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Version = zeile(e.Version, e.FontVersion, {136, 36, 231, 16}, this);
    Author = zeile(e.Author, e.FontAuthor, {136, 61, 231, 16}, this, true);
    Email = zeile(e.Email, e.FontEmail, {136, 85, 231, 13}, this);
    HomePage = zeile(e.HomePage, e.FontHomePage, {136, 108, 232, 17}, this, true);
    QPalette blau = HomePage->palette();
    blau.setColor(QPalette::WindowText, e.FontHomePageColor);
    HomePage->setPalette(blau);
    trennlinie(127, this);
    Informations = zeile(e.Info, e.FontInformations, {1, 132, 370, 69}, this, true);
    trennlinie(204, this);

    BtClose = new QPushButton(e.BtCloseCaption, this);
    BtClose->setGeometry(149, 210, 75, 25);
    BtClose->setFont(e.FontInformations);
    BtClose->setDefault(true);
    connect(BtClose, &QPushButton::clicked, this, &QDialog::accept);
    BtClose->setFocus();
}
