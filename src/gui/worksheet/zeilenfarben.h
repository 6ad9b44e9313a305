#pragma once
// The eight line colours of a computed sheet (line i gets colour i mod 8).
#include <QColor>

class QPalette;
class QTextEdit;

// On a light background the sheet's own colours; on a dark one light variants of the same
// hues, since black, maroon and navy cannot be read on dark grey.
QColor Zeilenfarbe(int zeile, const QPalette& palette);

// Typing goes in the field's normal colour, not in the colour of the result under the caret:
// text typed after a run once came out all red and looked like an error.
void EingabeInNormalfarbe(QTextEdit* spalte);
