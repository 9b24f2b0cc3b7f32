// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/bfsCxAbout.h"

#include "components/Bedienung.h"
#include "components/bfsTAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// An etched line across the dialog, the full width: shadow on the first row,
// highlight below. The style's own sunken line stops the highlight a pixel short.
class Trennlinie : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter maler(this);
        // Both tints come from the palette at paint time. The dialog changes only its Window role,
        // so the line keeps the inherited Dark and Light whatever the dialog's colour.
        maler.fillRect(0, 0, width(), 1, palette().color(QPalette::Dark));
        maler.fillRect(0, 1, width(), 1, palette().color(QPalette::Light));
    }
};

// The width is read from the parent once, so the parent must already have its final size. With
// oben 127 the line takes rows 127 and 128.
void trennlinie(int oben, QWidget *eltern)
{
    auto *linie = new Trennlinie(eltern);
    linie->setGeometry(0, oben, eltern->width(), 2);
}

// Places one line of text at a fixed spot; what outgrows lage is cut off. The label belongs to
// eltern and is returned so that the caller can change its alignment or colour afterwards.
QLabel *zeile(const char *name, const QString &text, const QFont &schrift, const QRect &lage, QWidget *eltern,
             bool umbrechen = false)
{
    auto *label = new QLabel(text, eltern);
    label->setObjectName(QLatin1StringView(name));
    // Markup in a setting is shown literally instead of being interpreted.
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
    // Must come before the etched lines, which take their width from the dialog.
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
    auto *logoFeld = new QLabel(rahmen);
    logoFeld->setObjectName(QStringLiteral("Logo"));
    // The two-pixel frame leaves 116 by 116 of the 120 by 120 pixels for the logo.
    logoFeld->setGeometry(rahmen->contentsRect());
    logoFeld->setAlignment(e.LogoCenter ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    // Stretching ignores proportions: a 200 by 100 picture becomes 116 by 116. It then fills the
    // label, and LogoCenter makes no visible difference.
    const QImage logo = e.LogoStretch ? e.Logo.scaled(logoFeld->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                      : e.Logo;
    logoFeld->setPixmap(QPixmap::fromImage(logo));
    logoFeld->setAccessibleName(QStringLiteral("Logo von %1").arg(e.NameProgram));

    QLabel *name = zeile("ProgramName", e.NameProgram, e.FontProgram, {132, 0, 235, 32}, this);
    name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    zeile("Version", e.Version, e.FontVersion, {136, 36, 231, 16}, this);
    zeile("Author", e.Author, e.FontAuthor, {136, 61, 231, 16}, this, true);
    zeile("Email", e.Email, e.FontEmail, {136, 85, 231, 13}, this);
    QLabel *heimseite = zeile("HomePage", e.HomePage, e.FontHomePage, {136, 108, 232, 17}, this, true);
    QPalette blau = heimseite->palette();
    // A label draws its plain text in the WindowText role, so this colours the home page line
    // alone.
    blau.setColor(QPalette::WindowText, e.FontHomePageColor);
    heimseite->setPalette(blau);
    trennlinie(127, this);
    zeile("Informations", e.Info, e.FontInformations, {1, 132, 370, 69}, this, true);
    trennlinie(204, this);

    auto *schliessen = new QPushButton(e.BtCloseCaption, this);
    schliessen->setObjectName(QStringLiteral("BtClose"));
    schliessen->setGeometry(149, 210, 75, 25);
    schliessen->setFont(e.FontInformations);
    // Enter presses the default button, and accept then ends the dialog's exec.
    schliessen->setDefault(true);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    schliessen->setFocus();
}
