// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/secondary/Unit2.h"

#include "ui/components/Anzeigefeld.h"
#include "ui/components/Bedienung.h"
#include "ui/components/Designschrift.h"
#include "ui/components/Fensterlage.h"
#include "ui/secondary/Bilder.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QWindow>

#include <algorithm>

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

} // namespace

TForm2::TForm2(QWidget *Form1) : QDialog(nullptr), m_form1(Form1)
{
    setupUi(this);
    Designschrift::Anwenden(this);
    FesterRahmen(this, Qt::Dialog);
    // OK is no cancel button.
    EscapeOhneWirkung(this);
    setFixedSize(632, 249);
    AlsAnzeigeEinrichten(RichEdit1);
    // The lines are laid out for a narrower face than the stand-in: keep each
    // on its own row and give the text the box's whole width.
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->document()->setDocumentMargin(1);
    DoppelpunkteAusrichten(RichEdit1);
    Image1->setPixmap(QPixmap::fromImage(Uebersichtsbild()));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });
    // Centred the first time; afterwards it comes back where the user left it.
    BeimZeigenZentrieren(this, Zentrierung::ErstesMal);
}

void TForm2::BitBtn1Click(QObject *)
{
    if (m_form1)
        m_form1->setEnabled(true);
    close();
}

void TForm2::setVisible(bool visible)
{
    const bool geht = !visible && isVisible();
    if (visible && m_form1) {
        // Transient for the main window at the window system's level, so the
        // window manager keeps it in front of the window it blocks, whatever
        // the user clicks there.
        m_form1->window()->winId();
        winId();
        windowHandle()->setTransientParent(m_form1->window()->windowHandle());
    }
    if (geht && m_form1)
        m_form1->setEnabled(true);
    QDialog::setVisible(visible);
    if (geht && m_form1)
        m_form1->activateWindow();
}

void TForm2::showEvent(QShowEvent *event)
{
    BitBtn1->setFocus();
    QDialog::showEvent(event);
}
