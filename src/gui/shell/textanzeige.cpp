/*
 * Shows lines of text in a read-only scroll area that paints them itself, with selection by whole
 * lines. The lines are kept as byte strings and converted with ZuQString when they are painted or
 * copied. setPlainText splits its text and hands it to ZeilenSetzen, which resets selection and
 * scroll position, adapts the scroll bars and requests a repaint. Mouse and keyboard move the two
 * selection ends anker_ and ende_, line indexes with -1 for none; painting and copying read them
 * through Markierung. The vertical scroll value counts lines, the horizontal one pixels.
 */
#include "shell/textanzeige.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "shell/qtext.h"

namespace {
constexpr int Rand = 4;  // pixels left of the text
}

Textanzeige::Textanzeige(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
}

void Textanzeige::ZeilenSetzen(std::vector<std::string> zeilen) {
  zeilen_ = std::move(zeilen);
  laengste_ = 0;
  for (const std::string& z : zeilen_) laengste_ = std::max(laengste_, z.size());
  // Old indexes could lie beyond the new last line, and Kopieren would then read past the end of
  // zeilen_.
  anker_ = ende_ = -1;
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  RollbalkenAnpassen();
  viewport()->update();
}

QString Textanzeige::toPlainText() const {
  std::string text;
  for (size_t i = 0; i < zeilen_.size(); ++i) {
    if (i) text += '\n';
    text += zeilen_[i];
  }
  return ZuQString(text);
}

void Textanzeige::setPlainText(const QString& text) {
  std::vector<std::string> z;
  // Splitting an empty string yields one empty part, so without this check an empty text would
  // become one blank line instead of none.
  if (!text.isEmpty())
    for (const QString& s : text.split(QLatin1Char('\n'))) z.push_back(ZuCp1252(s));
  ZeilenSetzen(std::move(z));
}

std::pair<int, int> Textanzeige::Markierung() const {
  if (anker_ < 0 || ende_ < 0) return {-1, -1};
  return {std::min(anker_, ende_), std::max(anker_, ende_)};
}

void Textanzeige::AllesMarkieren() {
  if (zeilen_.empty()) return;
  anker_ = 0;
  ende_ = Zeilenzahl() - 1;
  viewport()->update();
}

void Textanzeige::Kopieren() const {
  auto [von, bis] = Markierung();
  // Without a selection everything is copied. If there are no lines, bis becomes -1, the loop does
  // not run and the clipboard receives an empty text.
  if (von < 0) {
    von = 0;
    bis = Zeilenzahl() - 1;
  }
  std::string text;
  for (int i = von; i <= bis; ++i) text += zeilen_[static_cast<size_t>(i)] + '\n';
  QApplication::clipboard()->setText(ZuQString(text));
}

void Textanzeige::RollbalkenAnpassen() {
  const QFontMetrics fm(font());
  const int hoehe = std::max(1, fm.lineSpacing());
  const int sichtbar = std::max(1, viewport()->height() / hoehe);
  // Only fully visible lines count. A viewport 400 pixels high with 16 pixels per line shows 25,
  // so 100 lines give the range 0 to 75 and the last line can just reach the bottom.
  verticalScrollBar()->setRange(0, std::max(0, Zeilenzahl() - sichtbar));
  verticalScrollBar()->setPageStep(sichtbar);
  verticalScrollBar()->setSingleStep(1);
  // Estimates the width from the longest line's byte count and the width of "0", which fits a
  // fixed-pitch font. For 80 characters of 8 pixels that is 648; a 400 pixel viewport then scrolls
  // by up to 248.
  const int breite = static_cast<int>(laengste_) * fm.horizontalAdvance(QLatin1Char('0')) + 2 * Rand;
  horizontalScrollBar()->setRange(0, std::max(0, breite - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setSingleStep(fm.horizontalAdvance(QLatin1Char('0')));
}

// With scroll value 10 and 16 pixels per line, y = 40 gives 10 + 2 = 12. Positions below the text
// give the last line. An empty list gives 0, which is no valid index, so callers check for that
// first.
int Textanzeige::ZeileBei(int y) const {
  const int hoehe = std::max(1, QFontMetrics(font()).lineSpacing());
  const int z = verticalScrollBar()->value() + y / hoehe;
  return std::clamp(z, 0, std::max(0, Zeilenzahl() - 1));
}

void Textanzeige::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.setFont(font());
  const QFontMetrics fm(font());
  const int hoehe = std::max(1, fm.lineSpacing());
  const int erste = verticalScrollBar()->value();
  const int x = Rand - horizontalScrollBar()->value();
  const auto [von, bis] = Markierung();
  // Starts at the first visible line and stops at the lower edge, so painting time does not grow
  // with the length of the text.
  for (int i = erste, y = 0; i < Zeilenzahl() && y < viewport()->height(); ++i, y += hoehe) {
    // Without a selection both bounds are -1, and no line index satisfies i <= -1.
    const bool markiert = i >= von && i <= bis;
    if (markiert) p.fillRect(0, y, viewport()->width(), hoehe, palette().highlight());
    p.setPen(markiert ? palette().highlightedText().color() : palette().text().color());
    // drawText expects the baseline, hence the ascent added to the top of the line.
    p.drawText(x, y + fm.ascent(), ZuQString(zeilen_[static_cast<size_t>(i)]));
  }
}

void Textanzeige::resizeEvent(QResizeEvent* ereignis) {
  QAbstractScrollArea::resizeEvent(ereignis);
  RollbalkenAnpassen();
}

void Textanzeige::changeEvent(QEvent* ereignis) {
  QAbstractScrollArea::changeEvent(ereignis);
  // A new font changes line height and character width, and with them both scroll ranges.
  if (ereignis->type() == QEvent::FontChange) RollbalkenAnpassen();
}

void Textanzeige::keyPressEvent(QKeyEvent* ereignis) {
  QScrollBar* v = verticalScrollBar();
  if (ereignis->matches(QKeySequence::SelectAll)) {
    AllesMarkieren();
  } else if (ereignis->matches(QKeySequence::Copy)) {
    Kopieren();
  } else if (ereignis->key() == Qt::Key_Up) {
    v->triggerAction(QAbstractSlider::SliderSingleStepSub);
  } else if (ereignis->key() == Qt::Key_Down) {
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  } else if (ereignis->key() == Qt::Key_PageUp) {
    v->triggerAction(QAbstractSlider::SliderPageStepSub);
  } else if (ereignis->key() == Qt::Key_PageDown) {
    v->triggerAction(QAbstractSlider::SliderPageStepAdd);
  } else if (ereignis->matches(QKeySequence::MoveToStartOfDocument)) {
    v->setValue(v->minimum());
  } else if (ereignis->matches(QKeySequence::MoveToEndOfDocument)) {
    v->setValue(v->maximum());
  } else {
    // Other keys go to the base class so that its own handling still applies.
    QAbstractScrollArea::keyPressEvent(ereignis);
  }
}

void Textanzeige::mousePressEvent(QMouseEvent* ereignis) {
  if (ereignis->button() != Qt::LeftButton || zeilen_.empty()) return QAbstractScrollArea::mousePressEvent(ereignis);
  const int z = ZeileBei(ereignis->position().toPoint().y());
  // Shift moves only the far end and keeps the anchor. Without an earlier anchor it acts like a
  // plain click and selects a single line.
  if (ereignis->modifiers() & Qt::ShiftModifier && anker_ >= 0)
    ende_ = z;
  else
    anker_ = ende_ = z;
  viewport()->update();
}

void Textanzeige::mouseMoveEvent(QMouseEvent* ereignis) {
  if (!(ereignis->buttons() & Qt::LeftButton) || anker_ < 0) return;
  const int y = ereignis->position().toPoint().y();
  // Dragging past the edge scrolls on.
  if (y < 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  if (y > viewport()->height()) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // Evaluated after scrolling and limited to the viewport, so the selection grows to the line that
  // has just come into view.
  ende_ = ZeileBei(std::clamp(y, 0, viewport()->height() - 1));
  viewport()->update();
}

void Textanzeige::contextMenuEvent(QContextMenuEvent* ereignis) {
  QMenu menue(this);
  menue.addAction(QStringLiteral("Kopieren"), this, &Textanzeige::Kopieren);
  menue.addAction(QStringLiteral("Alles markieren"), this, &Textanzeige::AllesMarkieren);
  menue.exec(ereignis->globalPos());
}
