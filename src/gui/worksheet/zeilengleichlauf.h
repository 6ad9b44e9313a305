#pragma once
// Keeps row i of several sheet columns on the same height: one vertical scroll position for
// all, and equally tall documents (a shorter column gets blank space below its last line).
#include <QObject>
#include <QList>
#include <QPointer>

class QTextEdit;

class Zeilengleichlauf : public QObject {
  Q_OBJECT
public:
  // The columns must share font and line height; each gets both scroll bars for good, so
  // that their viewports are equally high.
  Zeilengleichlauf(QList<QTextEdit*> spalten, QObject* parent);

  // Pads the shorter columns and aligns every column with the first.
  void Angleichen();

private:
  void Folgen(QTextEdit* quelle, int wert);

  QList<QPointer<QTextEdit>> spalten_;
  bool beschaeftigt_ = false;
};
