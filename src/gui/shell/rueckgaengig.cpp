// Undoable rewrites of text fields.
#include "shell/rueckgaengig.h"

#include <QAbstractUndoItem>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Rewrites whole text documents so that one undo brings the former content back. TextErsetzen puts
// removal and insertion into one edit block, and Feldschritt first undoes the steps added since
// its construction and then calls it. Spaltenschritt must be built before the result columns
// change and finished afterwards, because it takes one snapshot at each of these moments. Both
// snapshots go as a Spaltenzustand into the leading document's undo stack, and Tastenweiche sends
// undo and redo keys pressed in a column to that leading field.
void FragmentSetzen(QTextEdit* spalte, const QTextDocumentFragment& inhalt) {
  if (!spalte) return;
  QTextCursor c(spalte->document());
  c.select(QTextCursor::Document);
  // An empty fragment inserts nothing and would leave the selection standing.
  c.removeSelectedText();
  if (!inhalt.isEmpty()) c.insertFragment(inhalt);
}

// Lives in the leading document's undo stack, which deletes it with the step.
class Spaltenzustand : public QAbstractUndoItem {
public:
  Spaltenzustand(std::vector<QPointer<QTextEdit>> spalten, std::vector<QTextDocumentFragment> vorher,
                 std::vector<QTextDocumentFragment> nachher)
      : spalten_(std::move(spalten)), vorher_(std::move(vorher)), nachher_(std::move(nachher)) {}
  void undo() override { Setzen(vorher_); }
  void redo() override { Setzen(nachher_); }

private:
  void Setzen(const std::vector<QTextDocumentFragment>& inhalt) {
    // The index ties a fragment to its column, so both snapshots must come from the same column
    // list in the same order.
    for (size_t i = 0; i < spalten_.size(); ++i) FragmentSetzen(spalten_[i], inhalt[i]);
  }
  // A step can outlive a column; the QPointer is then null and FragmentSetzen skips it.
  std::vector<QPointer<QTextEdit>> spalten_;
  std::vector<QTextDocumentFragment> vorher_, nachher_;
};

// A destroyed column still yields an empty fragment, which keeps the indices of the later ones
// aligned.
std::vector<QTextDocumentFragment> Zustand(const std::vector<QPointer<QTextEdit>>& spalten) {
  std::vector<QTextDocumentFragment> z;
  for (const QPointer<QTextEdit>& s : spalten)
    z.push_back(s ? QTextDocumentFragment(s->document()) : QTextDocumentFragment());
  return z;
}

// Forwards the undo keys of a result column to the leading field.
class Tastenweiche : public QObject {
public:
  Tastenweiche(QTextEdit* fuehrend, QObject* eltern) : QObject(eltern), fuehrend_(fuehrend) {}

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    const auto typ = ereignis->type();
    if ((typ == QEvent::KeyPress || typ == QEvent::ShortcutOverride) && fuehrend_) {
      auto* taste = static_cast<QKeyEvent*>(ereignis);
      const bool zurueck = taste->matches(QKeySequence::Undo), vor = taste->matches(QKeySequence::Redo);
      if (zurueck || vor) {
        // ShortcutOverride is only accepted, which makes Qt deliver the key as a KeyPress; acting
        // on both would undo twice.
        if (typ == QEvent::KeyPress) (zurueck ? fuehrend_->undo() : fuehrend_->redo());
        ereignis->accept();
        return true;
      }
    }
    return QObject::eventFilter(objekt, ereignis);
  }

private:
  QPointer<QTextEdit> fuehrend_;
};

}  // namespace

void TextErsetzen(QTextDocument* dokument, const QString& text) {
  if (dokument->toPlainText() == text) return;
  QTextCursor c(dokument);
  c.beginEditBlock();
  TextImSchrittErsetzen(c, text);
  c.endEditBlock();
}

void TextImSchrittErsetzen(QTextCursor& c, const QString& text) {
  if (c.document()->toPlainText() == text) return;
  // Plain text in a plain format: the old colours must not stick to the new lines.
  c.select(QTextCursor::Document);
  c.setCharFormat(QTextCharFormat());
  c.insertText(text, QTextCharFormat());
}

Feldschritt::Feldschritt(QTextDocument* dokument) : dokument_(dokument), anfang_(dokument->availableUndoSteps()) {}

// With 3 steps at construction and 5 now, the loop undoes back to 3 before the final text is
// entered.
void Feldschritt::Abschliessen(const QString& text) {
  while (dokument_->availableUndoSteps() > anfang_) dokument_->undo();
  TextErsetzen(dokument_, text);
}

Spaltenschritt::Spaltenschritt(QTextEdit* fuehrend, std::vector<QTextEdit*> spalten) : fuehrend_(fuehrend) {
  for (QTextEdit* s : spalten) spalten_.emplace_back(s);
  vorher_ = Zustand(spalten_);
}

void Spaltenschritt::Abschliessen(const std::function<void(QTextCursor&)>& aendern) {
  QTextCursor c(fuehrend_->document());
  c.beginEditBlock();
  // The item is only recorded here, as the columns already show their new state. Inside the edit
  // block it shares one step with what aendern does.
  fuehrend_->document()->appendUndoItem(new Spaltenzustand(spalten_, vorher_, Zustand(spalten_)));
  aendern(c);
  c.endEditBlock();
}

void SpaltenAnFuehrendesFeldBinden(QTextEdit* fuehrend, const std::vector<QTextEdit*>& spalten) {
  auto* weiche = new Tastenweiche(fuehrend, fuehrend);
  for (QTextEdit* s : spalten) {
    // Without this, the restoring writes of FragmentSetzen would create history in the columns
    // themselves.
    s->setUndoRedoEnabled(false);
    s->installEventFilter(weiche);
  }
}
