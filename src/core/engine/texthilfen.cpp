/*
 * Cuts, pads and searches texts by 1-based positions. Positions outside the text are clamped or
 * answered with a blank, 0 or an empty text, so callers need no range checks of their own. The
 * word functions cut word after word off the front, and the memo functions turn a caret offset
 * into a line number and then into that line's text.
 */
#include "texthilfen.h"

#include <algorithm>

#include "oberflaeche.h"

namespace {
// Without the cast, characters from 128 up, such as umlauts, would be negative where char is
// signed and count as blanks.
bool istLeerraum(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Separator of WortZeile: the first blank, else the first CR.
size_t zeilenTrenner(const std::string& t) {
  // A blank wins even over an earlier CR: "a\rb c" is split behind the b.
  size_t p = t.find(' ');
  return p != std::string::npos ? p : t.find('\r');
}

// Lines of a memo text; a break at the very end starts no further line.
std::vector<std::string> memoZeilen(const std::string& text) {
  std::vector<std::string> z;
  std::string zeile;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      z.push_back(zeile);
      zeile.clear();
    } else {
      zeile += c;
    }
  }
  if (!zeile.empty()) z.push_back(zeile);
  return z;
}
}  // namespace

std::string Getrimmt(const std::string& text) {
  size_t a = 0, e = text.size();
  while (a < e && istLeerraum(text[a])) ++a;
  while (e > a && istLeerraum(text[e - 1])) --e;
  return text.substr(a, e - a);
}

char ZeichenAn(const std::string& text, long i) {
  return i >= 1 && i <= static_cast<long>(text.size()) ? text[i - 1] : ' ';
}

// Gives 0 to 255, with 0 also standing for a position outside the text.
int ZeichenCode(const std::string& text, long i) {
  return i >= 1 && i <= static_cast<long>(text.size()) ? static_cast<unsigned char>(text[i - 1]) : 0;
}

char LetztesZeichen(const std::string& text) { return ZeichenAn(text, static_cast<long>(text.size())); }

std::string AbPosition(const std::string& text, long i) {
  if (i < 1) i = 1;
  return i > static_cast<long>(text.size()) ? "" : text.substr(i - 1);
}

// Both ends are included: 2 to 4 of "abcdef" gives "bcd". An end before the start gives an empty
// text.
std::string VonBis(const std::string& text, long i, long j) {
  if (i < 1) i = 1;
  j = std::min(j, static_cast<long>(text.size()));
  return j < i ? "" : text.substr(i - 1, j - i + 1);
}

void LetztesWeg(std::string& text) {
  if (!text.empty()) text.pop_back();
}

void LetzteWeg(std::string& text, long n) {
  // At least one character goes, even for n = 0 or a negative n; an n beyond the length empties
  // the text.
  n = std::max(n, 1L);
  text.resize(text.size() > static_cast<size_t>(n) ? text.size() - n : 0);
}

std::string Leerzeichen(long n) { return n > 0 ? std::string(n, ' ') : ""; }

// Only blanks count here, so a text holding a tab is not empty, though Getrimmt would remove the
// tab.
bool IstLeer(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string Auffuellen(const std::string& text, long breite) {
  const long fehlt = breite - static_cast<long>(text.size());
  return fehlt > 0 ? text + std::string(fehlt, ' ') : text;
}

// n counts down while words are cut off the front; trimming the rest makes several blanks act as
// one. The text itself is not trimmed at first, so with a leading blank the first word is empty.
// Any n below 1 acts like 1.
std::string Wort(const std::string& text, int n) {
  std::string t = text;
  for (;; --n) {
    const size_t p = t.find(' ');
    if (n <= 1) return Getrimmt(p == std::string::npos ? t : t.substr(0, p));
    if (p == std::string::npos) return "";
    t = Getrimmt(t.substr(p + 1));
  }
}

std::string WortZeile(const std::string& text, int n) {
  // Unlike in Wort, leading blanks are removed before counting, so they make no empty first word.
  std::string t = Getrimmt(text);
  for (;; --n) {
    const size_t p = zeilenTrenner(t);
    if (n <= 1) return Getrimmt(p == std::string::npos ? t : t.substr(0, p));
    if (p == std::string::npos) return "";
    t = Getrimmt(t.substr(p + 1));
  }
}

void Tauschen(Real& a, Real& b) { std::swap(a, b); }

int MemoZeilennummer(const std::string& memotext, long caret) {
  const long ende = std::clamp(caret, 0L, static_cast<long>(memotext.size()));
  int nr = 1;
  for (long i = 0; i < ende; ++i) {
    const char c = memotext[i];
    // CR LF counts once; a lone LF (as a plain-text widget delivers it) counts too.
    if (c == '\r' || (c == '\n' && (i == 0 || memotext[i - 1] != '\r'))) ++nr;
  }
  return nr;
}

std::string MemoZeile(const std::string& memotext, long caret) {
  const std::vector<std::string> zeilen = memoZeilen(memotext);
  const size_t nr = MemoZeilennummer(memotext, caret);
  // Behind a final break the caret's line number is one more than there are lines, which gives an
  // empty text.
  return nr <= zeilen.size() ? zeilen[nr - 1] : "";
}

void LeereZeilenLoeschen(std::vector<std::string>& zeilen) { std::erase_if(zeilen, IstLeer); }

bool JaNeinFrage(const std::string& text) { return oberflaeche().JaNeinFrage(text); }
