// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "secondary/Unit2.h"

#include "components/Anzeigefeld.h"
#include "components/Bedienung.h"
#include "components/Designschrift.h"
#include "components/Fensterlage.h"
#include "secondary/Bilder.h"
#include "ui_Unit2.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each line reads "code, blanks, colon, meaning". The blanks were counted for
// the design's face; widen or narrow them in the face used, so that the
// colons stand one under the other, and the text itself stays as it is. The
// column is measured as the box lays the lines out, which a plain measure of
// the text misses by a pixel or two.
void DoppelpunkteAusrichten(QTextEdit *feld)
{
    QTextDocument *dokument = feld->document();
    const QFontMetricsF metrik(feld->font());
    qreal spalte = 0;
    for (QTextBlock zeile = dokument->begin(); zeile.isValid(); zeile = zeile.next()) {
        const QString text = zeile.text();
        spalte = std::max(spalte, metrik.horizontalAdvance(text.left(text.indexOf(u':')).trimmed() + u' '));
    }
    for (int durchgang = 0; durchgang < 3; ++durchgang) {
        dokument->documentLayout()->documentSize();
        for (QTextBlock zeile = dokument->begin(); zeile.isValid(); zeile = zeile.next()) {
            const QString text = zeile.text();
            const int doppelpunkt = int(text.indexOf(u':'));
            const int anfang = int(text.left(doppelpunkt).trimmed().size());
            if (doppelpunkt <= anfang || !zeile.layout() || zeile.layout()->lineCount() == 0)
                continue;
            QTextCursor lauf(zeile);
            lauf.setPosition(zeile.position() + anfang + 1);
            const qreal abstand = lauf.charFormat().fontLetterSpacing();
            const qreal fehlt = spalte - zeile.layout()->lineAt(0).cursorToX(doppelpunkt);
            lauf.setPosition(zeile.position() + anfang);
            lauf.setPosition(zeile.position() + doppelpunkt, QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            format.setFontLetterSpacing(abstand + fehlt / (doppelpunkt - anfang));
            lauf.mergeCharFormat(format);
        }
    }
}

// What the picture shows a sighted reader beyond the eight lines, by code:
// the sense of each turn and where the white quarter, the one every rule
// leaves empty, goes.
constexpr std::array<const char16_t *, 8> Bildinhalt{
    u"das weiße Viertel bleibt rechts oben",
    u"gegen den Uhrzeigersinn; das weiße Viertel kommt nach links oben",
    u"das weiße Viertel kommt nach links unten",
    u"gegen den Uhrzeigersinn, also um 90° im Uhrzeigersinn; das weiße Viertel kommt nach rechts unten",
    u"oben und unten vertauscht; das weiße Viertel kommt nach rechts unten",
    u"links und rechts vertauscht; das weiße Viertel kommt nach links oben",
    u"der von links unten nach rechts oben; das weiße Viertel bleibt rechts oben",
    u"der von links oben nach rechts unten; das weiße Viertel kommt nach links unten",
};

} // namespace

TForm2::TForm2(QWidget *Form1) : QDialog(Form1), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    Designschrift::Anwenden(this);
    FesterRahmen(this, Qt::Dialog);
    // OK is no cancel button.
    EscapeOhneWirkung(this);
    setFixedSize(632, 249);
    AlsAnzeigeEinrichten(ui->RichEdit1);
    // The lines are laid out for a narrower face than the stand-in: keep each
    // on its own row and give the text the box's whole width.
    ui->RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    ui->RichEdit1->document()->setDocumentMargin(1);
    DoppelpunkteAusrichten(ui->RichEdit1);
    // Read when the window opens: the eight lines, without the blanks that
    // align them, each with what its picture shows.
    QStringList zeilen;
    for (const QString &zeile : ui->RichEdit1->toPlainText().split(u'\n'))
        zeilen << zeile.section(u':', 0, 0).trimmed() + u": "_s + zeile.section(u':', 1).trimmed() + u", "_s
                      + QString::fromUtf16(Bildinhalt[std::size_t(zeilen.size()) % Bildinhalt.size()]) + u'.';
    setAccessibleDescription(zeilen.join(u'\n'));
    ui->Image1->setAccessibleDescription(u"Das weiße Viertel zeigt, wohin die Transformation das leere Viertel rechts "
                                         u"oben bringt; die roten Linien zeigen Drehsinn und Spiegelachse."_s);
    ui->Image1->setPixmap(QPixmap::fromImage(Uebersichtsbild()));
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(ui->BitBtn1); });
    // Centred the first time; afterwards it comes back where the user left it.
    BeimZeigenZentrieren(this, Zentrierung::ErstesMal);
}

TForm2::~TForm2() = default;

void TForm2::BitBtn1Click(QObject *)
{
    close();
}

void TForm2::showEvent(QShowEvent *event)
{
    ui->BitBtn1->setFocus();
    QDialog::showEvent(event);
}

void TForm2::hideEvent(QHideEvent *event)
{
    // However the window goes (OK, Enter, the close box), the activation
    // returns to the main window.
    if (!event->spontaneous() && parentWidget())
        parentWidget()->activateWindow();
    QDialog::hideEvent(event);
}
