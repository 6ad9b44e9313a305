/*
 * Turns one fixed list of exercises into two outputs, plain lines for the sheet's input column and
 * an HTML page. Both walk the groups in the same order with a running number, so the numbering
 * agrees between them. For the page, each term is scanned left to right, with a helper typesetting
 * numbers and fractions and moving the scan position past them.
 */
#include "bruchaufgaben.h"

#include <cctype>

#include "engine/kodierung.h"

namespace {

struct Gruppe {
  const char* ueberschrift;
  std::vector<const char*> aufgaben;
};

// "9/8:18" would be read by the sheet as 9/(8:18), since "/" is split before ":"; the
// bracket keeps the school meaning (9/8):18.
const std::vector<Gruppe>& Gruppen() {
  static const std::vector<Gruppe> g = {
      {"Produkte und Quotienten von Brüchen", {"2/7*11/9", "24/26*39/56", "(2/7):(11/9)", "(39/56):(65/88)"}},
      {"Gemischte Zahlen", {"5'5/12*2'6/13", "96:72", "3'1/3:2'1/3", "2'7/24:6'5/12"}},
      {"Summen von Produkten", {"2/7*14/8 + 4/9*3/4", "2/8*7 + (9/8):18"}},
      {"Quotienten von Summen und Produkten gemischter Zahlen",
       {"(2'1/2+1'1/3):(3'1/4-1'5/6)", "(1'1/2*2'2/3):(4'1/5*1'3/7)"}},
  };
  return g;
}

// isdigit is undefined for negative char values other than EOF, hence the cast.
bool Ziffer(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A number, fraction or mixed number starting at i ("7", "2/7", "5'5/12"), or "" if none.
std::string Bruchzahl(const std::string& t, size_t& i) {
  // j runs ahead and i is set only once a complete number is read, so an empty result leaves i
  // unmoved.
  size_t j = i;
  auto ziffern = [&] {
    size_t a = j;
    while (j < t.size() && Ziffer(t[j])) ++j;
    return j > a;
  };
  if (!ziffern()) return "";
  std::string ganz = t.substr(i, j - i), zaehler, nenner;
  if (j < t.size() && t[j] == '\'') {
    size_t a = ++j;
    if (!ziffern() || j >= t.size() || t[j] != '/') return "";
    zaehler = t.substr(a, j - a);
    a = ++j;
    if (!ziffern()) return "";
    nenner = t.substr(a, j - a);
  } else if (j < t.size() && t[j] == '/' && j + 1 < t.size() && Ziffer(t[j + 1])) {
    // The digits read first prove to be the numerator: "2/7" ends with ganz empty, zaehler "2" and
    // nenner "7".
    zaehler = ganz;
    ganz.clear();
    size_t a = ++j;
    ziffern();
    nenner = t.substr(a, j - a);
  }
  i = j;
  if (nenner.empty()) return ganz;
  return ganz + "<sup>" + zaehler + "</sup>&frasl;<sub>" + nenner + "</sub>";
}

}  // namespace

std::string BruchtermHtml(const std::string& term) {
  std::string html;
  for (size_t i = 0; i < term.size();) {
    char c = term[i];
    if (c == ' ') {
      ++i;
    } else if (c == '(') {
      // "(2/7)" is typeset without its brackets.
      size_t j = i + 1;
      // Reads with a copy, so i still stands on the bracket if it must stay: in "(2'1/2+1'1/3)"
      // the first number is followed by '+', not ')'.
      std::string zahl = Bruchzahl(term, j);
      if (!zahl.empty() && j < term.size() && term[j] == ')') {
        html += zahl;
        i = j + 1;
      } else {
        html += '(';
        ++i;
      }
    } else if (Ziffer(c)) {
      html += Bruchzahl(term, i);
    } else {
      // Blanks of the term are skipped above, so operator spacing comes from here alone; other
      // characters, such as ')', pass unchanged.
      html += c == '*' ? " &middot; " : c == ':' ? " : " : c == '+' ? " + " : c == '-' ? " &minus; " : std::string(1, c);
      ++i;
    }
  }
  return html;
}

std::vector<std::string> BruchaufgabenZeilen() {
  std::vector<std::string> z;
  int nr = 0;
  for (const Gruppe& g : Gruppen()) {
    z.push_back(Utf8ZuCp1252(std::string("  ") + g.ueberschrift));
    // Two blanks make the label a comment, so the sheet can still compute the term.
    for (const char* a : g.aufgaben) z.push_back(std::string(a) + "  " + std::to_string(++nr) + ". Aufgabe");
  }
  return z;
}

std::string BruchaufgabenBlatt() {
  std::string h = "<h2>Bruchrechenaufgaben</h2>";
  int nr = 0;
  for (const Gruppe& g : Gruppen()) {
    // The headings contain umlauts and need converting; the terms are plain ASCII.
    h += "<h3>" + Utf8ZuCp1252(g.ueberschrift) + "</h3><table cellpadding=\"4\">";
    for (const char* a : g.aufgaben)
      h += "<tr><td><b>" + std::to_string(++nr) + ". Aufgabe:</b></td><td><big>" + BruchtermHtml(a) +
           " =</big></td></tr>";
    h += "</table>";
  }
  h += Utf8ZuCp1252("<p>Rechnen Sie die Aufgaben zuerst selbst; dann zeigt \"Rechnen|Werte berechnen\" die Ergebnisse "
                    "als Dezimalzahl und als Bruch.</p>");
  return h;
}
