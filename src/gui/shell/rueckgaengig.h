#pragma once
// Undoable rewrites of text fields: "Rechnen" and "Alles löschen" replace a field's text as one
// step of the field's own undo history, so Ctrl+Z brings back what was there (also after typing
// in between, and as often as there were steps). Columns that only show results follow the
// leading field: its one step restores them too.
#include <QPointer>
#include <QTextDocumentFragment>
#include <functional>
#include <vector>

class QPlainTextEdit;
class QTextCursor;
class QTextDocument;
class QTextEdit;

// Replaces the whole text of the document as one undo step; nothing happens when the text is
// already the same (no empty step for Ctrl+Z to spend).
void TextErsetzen(QTextDocument* dokument, const QString& text);

// Inside a step: replaces the text of the cursor's document unless it is the same already.
void TextImSchrittErsetzen(QTextCursor& cursor, const QString& text);

// Collects several rewrites of one document (a task that shows its field while it runs) into a
// single undo step: on Abschliessen the steps since the start are taken back and the final text
// goes in as one.
class Feldschritt {
public:
  explicit Feldschritt(QTextDocument* dokument);
  void Abschliessen(const QString& text);

private:
  QTextDocument* dokument_;
  int anfang_;
};

// A step of a leading text field that carries result columns along: the columns' contents
// (with their colours) before and after are kept with the step, so undoing or redoing the
// leading field sets them as well. The columns have no history of their own.
class Spaltenschritt {
public:
  // Takes the columns' state before the change.
  Spaltenschritt(QTextEdit* fuehrend, std::vector<QTextEdit*> spalten);
  // After the columns were changed: one undo step in the leading field that applies
  // aendern to it (in one edit block) and remembers the columns' new state.
  void Abschliessen(const std::function<void(QTextCursor&)>& aendern);

private:
  QTextEdit* fuehrend_;
  std::vector<QPointer<QTextEdit>> spalten_;
  std::vector<QTextDocumentFragment> vorher_;
};

// Result columns: no history of their own; Ctrl+Z and Ctrl+Y in them act on the leading field.
void SpaltenAnFuehrendesFeldBinden(QTextEdit* fuehrend, const std::vector<QTextEdit*>& spalten);
