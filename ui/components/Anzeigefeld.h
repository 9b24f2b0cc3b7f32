#pragma once

class QTextEdit;

// A text box that only shows: disabled, so it takes neither focus nor input,
// yet its text stays black on the button face instead of greying out.
void AlsAnzeigeEinrichten(QTextEdit *feld);
