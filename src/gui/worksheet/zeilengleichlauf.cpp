// Shared vertical scrolling of the sheet columns.
#include "worksheet/zeilengleichlauf.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <algorithm>
#include <cmath>

namespace {

// The blank space this class has added below the text.
qreal Polster(const QTextEdit* e) {
  const QTextDocument* d = e->document();
  return std::max<qreal>(0, d->rootFrame()->frameFormat().bottomMargin() - d->documentMargin());
}

}  // namespace

Zeilengleichlauf::Zeilengleichlauf(QList<QTextEdit*> spalten, QObject* parent) : QObject(parent) {
  for (QTextEdit* e : spalten) {
    spalten_ << e;
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(e->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, e](int wert) { Folgen(e, wert); });
    // setPlainText and clear keep the document object, so one connection per column lasts.
    connect(e->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &Zeilengleichlauf::Angleichen);
  }
}

void Zeilengleichlauf::Angleichen() {
  if (beschaeftigt_) return;
  beschaeftigt_ = true;
  qreal hoechste = 0;
  for (const QPointer<QTextEdit>& e : spalten_)
    if (e) hoechste = std::max(hoechste, e->document()->size().height() - Polster(e));
  for (const QPointer<QTextEdit>& e : spalten_) {
    // A frame format change is an edit: in a column with its own undo history it would become
    // a step of its own, and one made while Ctrl+Z runs corrupts that history. Such a column
    // keeps its natural height; the result columns (no history) are padded to match.
    if (!e || e->document()->isUndoRedoEnabled()) continue;
    QTextDocument* d = e->document();
    const qreal fehlt = hoechste - (d->size().height() - Polster(e));
    QTextFrameFormat f = d->rootFrame()->frameFormat();
    if (std::abs(f.bottomMargin() - (d->documentMargin() + fehlt)) > 0.5) {
      f.setBottomMargin(d->documentMargin() + fehlt);
      d->rootFrame()->setFrameFormat(f);
    }
  }
  beschaeftigt_ = false;
  // The ranges may have changed under the old position.
  if (!spalten_.isEmpty() && spalten_.first()) Folgen(spalten_.first(), spalten_.first()->verticalScrollBar()->value());
}

void Zeilengleichlauf::Folgen(QTextEdit* quelle, int wert) {
  if (beschaeftigt_) return;
  beschaeftigt_ = true;
  for (const QPointer<QTextEdit>& e : spalten_)
    if (e && e != quelle) e->verticalScrollBar()->setValue(wert);
  beschaeftigt_ = false;
}
