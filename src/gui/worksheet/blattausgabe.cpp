// The sheets on paper and as LaTeX.
#include "worksheet/blattausgabe.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "engine/oberflaeche.h"
#include "shell/qtext.h"
#include "shell/seitendruck.h"

// Shorter columns are padded with empty cells so that every row has one cell per column. Columns
// of 3 and 1 lines give the heads plus 3 rows, the last two with an empty second cell; without
// lines only the heads remain.
std::vector<QStringList> BlattTabelle(const QStringList& koepfe, const std::vector<std::vector<std::string>>& spalten) {
  std::vector<QStringList> zeilen{koepfe};
  size_t n = 0;
  for (const auto& s : spalten) n = std::max(n, s.size());
  for (size_t i = 0; i < n; ++i) {
    QStringList z;
    for (const auto& s : spalten) z << (i < s.size() ? ZuQString(s[i]) : QString());
    zeilen.push_back(z);
  }
  return zeilen;
}

bool BlattDrucken(const QString& ueberschrift, const QStringList& koepfe,
                  const std::vector<std::vector<std::string>>& spalten, QWidget* eltern) {
  return TabelleDrucken(ueberschrift, BlattTabelle(koepfe, spalten), eltern);
}

// Replaces what the clipboard held and ends the text with a line break.
void LatexInZwischenablage(const std::vector<std::string>& latex) {
  QGuiApplication::clipboard()->setText(ZeilenText(latex) + QLatin1Char('\n'));
  // \xF6 is the Windows-1252 byte for "ö", the encoding of the core texts; the escape ends before
  // "t", which is no hex digit.
  oberflaeche().Meldung("Der LaTeX-Text befindet sich in der Zwischenablage (er ben\xF6tigt \\usepackage{amsmath}).");
}
