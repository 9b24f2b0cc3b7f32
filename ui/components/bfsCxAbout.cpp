// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/components/bfsCxAbout.h"

#include "ui/components/bfsTAbout.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// An etched line across the dialog: shadow on the first row, highlight below.
class Trennlinie : public QWidget
{
public:
    Trennlinie(int oben, QWidget *eltern) : QWidget(eltern) { setGeometry(0, oben, eltern->width(), 2); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(0, 0, width(), 1, palette().color(QPalette::Dark));
        p.fillRect(0, 1, width(), 1, palette().color(QPalette::Light));
    }
};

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
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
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

    ProgramName = zeile(e.NameProgram, e.FontProgram, {132, 0, 235, 32}, this);
    ProgramName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Version = zeile(e.Version, e.FontVersion, {136, 36, 231, 16}, this);
    Author = zeile(e.Author, e.FontAuthor, {136, 61, 231, 16}, this, true);
    Email = zeile(e.Email, e.FontEmail, {136, 85, 231, 13}, this);
    HomePage = zeile(e.HomePage, e.FontHomePage, {136, 108, 232, 17}, this, true);
    QPalette blau = HomePage->palette();
    blau.setColor(QPalette::WindowText, e.FontHomePageColor);
    HomePage->setPalette(blau);
    new Trennlinie(127, this);
    Informations = zeile(e.Info, e.FontInformations, {1, 132, 370, 69}, this, true);
    new Trennlinie(204, this);

    BtClose = new QPushButton(e.BtCloseCaption, this);
    BtClose->setGeometry(149, 210, 75, 25);
    BtClose->setFont(e.FontInformations);
    BtClose->setDefault(true);
    connect(BtClose, &QPushButton::clicked, this, &QDialog::accept);
    BtClose->setFocus();
}

void TbfsCxAbout::keyPressEvent(QKeyEvent *event)
{
    // The box has no cancel button, so Escape does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
