// Line colours of the sheets, readable on light and dark palettes.
#include "worksheet/zeilenfarben.h"

#include <QPalette>
#include <QTextCursor>
#include <QTextEdit>

namespace {

const QColor Farben[8] = {QColor(0, 0, 0),     QColor(128, 0, 0), QColor(255, 0, 0),   QColor(128, 0, 255),
                          QColor(0, 0, 255),   QColor(0, 128, 64), QColor(255, 128, 0), QColor(128, 128, 0)};

}  // namespace

void EingabeInNormalfarbe(QTextEdit* spalte) {
  QObject::connect(spalte, &QTextEdit::cursorPositionChanged, spalte, [spalte] {
    // With a selection the format would be applied to the selected text.
    if (spalte->textCursor().hasSelection()) return;
    QTextCharFormat normal;
    normal.setForeground(spalte->palette().color(QPalette::Text));
    normal.setFontUnderline(false);
    if (spalte->currentCharFormat().foreground() != normal.foreground() || spalte->currentCharFormat().fontUnderline())
      spalte->setCurrentCharFormat(normal);
  });
}

QColor Zeilenfarbe(int zeile, const QPalette& palette) {
  const QColor& f = Farben[((zeile % 8) + 8) % 8];
  if (palette.color(QPalette::Base).lightness() >= 128) return f;
  // Lightness turned round (dark becomes light) keeps the hue and keeps the colours apart.
  const int h = f.hslHue(), s = f.hslSaturation(), l = f.lightness();
  return QColor::fromHsl(h, s, 255 - l * 2 / 5);
}
