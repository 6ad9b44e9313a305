#pragma once
// The lines of a memo as core texts (Windows-1252), read and written in one piece: a value
// table of 100 000 rows must not pay a conversion and a layout per line.
#include <QPlainTextEdit>
#include <QTextEdit>
#include <string>
#include <vector>

#include "shell/qtext.h"

// For QPlainTextEdit and QTextEdit alike: no lines for an empty memo.
template <class Memo>
std::vector<std::string> MemoZeilen(const Memo* memo) {
  std::vector<std::string> z;
  if (memo->document()->isEmpty()) return z;
  const std::string text = ZuCp1252(memo->toPlainText());
  size_t anfang = 0;
  for (size_t ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
    z.push_back(text.substr(anfang, ende - anfang));
  z.push_back(text.substr(anfang));
  return z;
}

template <class Memo>
void MemoSetzen(Memo* memo, const std::vector<std::string>& zeilen) {
  std::string text;
  size_t laenge = 0;
  for (const std::string& z : zeilen) laenge += z.size() + 1;
  text.reserve(laenge);
  for (size_t i = 0; i < zeilen.size(); ++i) {
    if (i) text += '\n';
    text += zeilen[i];
  }
  memo->setPlainText(ZuQString(text));
}
