// Terms and lines of the program's texts as LaTeX.
#include "engine/latexformel.h"

#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The result each parser method hands up. Building a new Teil from text alone clears geklammert,
// so the mark survives only while nothing is joined to the bracket: "(a+b)" carries it, "(a+b)c"
// does not.
struct Teil {
  Teil(std::string t = {}, bool g = false, std::string i = {}) : tex(std::move(t)), geklammert(g), innen(std::move(i)) {}
  std::string tex;
  bool geklammert = false;  // one group "( ... )": fractions and exponents drop the brackets
  std::string innen;        // the group's content
};

// Plain ASCII ranges, independent of the locale and valid for the negative char values that
// Windows-1252 bytes may have.
bool Ziffer(char c) { return c >= '0' && c <= '9'; }
bool Buchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// A fraction bar or a raised exponent already groups its content: "(a+b)/2" becomes \frac{a+b}{2}
// without brackets.
std::string Gruppe(const Teil& t) { return t.geklammert ? t.innen : t.tex; }

struct Funktion {
  const char* name;
  const char* vor;   // before the argument
  const char* nach;  // after it
};

// Functions LaTeX knows by name, the roots and the absolute value; others are set upright.
constexpr Funktion kFunktionen[] = {
    {"sqrt", "\\sqrt{", "}"},         {"wur", "\\sqrt{", "}"},           {"wurzel", "\\sqrt{", "}"},
    {"cbrt", "\\sqrt[3]{", "}"},      {"cbw", "\\sqrt[3]{", "}"},        {"abs", "\\left|", "\\right|"},
    {"sin", "\\sin\\left(", "\\right)"}, {"cos", "\\cos\\left(", "\\right)"}, {"tan", "\\tan\\left(", "\\right)"},
    {"ln", "\\ln\\left(", "\\right)"},   {"lg", "\\lg\\left(", "\\right)"},   {"exp", "\\exp\\left(", "\\right)"},
    {"arcsin", "\\arcsin\\left(", "\\right)"}, {"arccos", "\\arccos\\left(", "\\right)"},
    {"arctan", "\\arctan\\left(", "\\right)"}, {"sinh", "\\sinh\\left(", "\\right)"},
    {"cosh", "\\cosh\\left(", "\\right)"},     {"tanh", "\\tanh\\left(", "\\right)"},
};

std::string NameEscapen(const std::string& name) {
  std::string r;
  for (char c : name) r += c == '_' ? std::string("\\_") : std::string(1, c);
  return r;
}

// A recursive descent parser that writes LaTeX while it reads. There is one method per level, from
// loosest to tightest: Liste, Kette, Summe, Produkt, Faktor, Potenz, Nachsatz, Atom. Each starts
// at pos_, consumes what belongs to it and leaves the next character to its caller. An empty
// optional means the text is no term; it is passed straight up, and pos_ is not reset. An object
// is therefore good for one run of Alles.
class Leser {
public:
  // Keeps only a reference: the text must outlive the reader, so pass a named string and no
  // temporary.
  explicit Leser(const std::string& text) : s_(text) {}

  std::optional<std::string> Alles() {
    auto k = Liste(false);
    // Anything left over makes the whole text invalid. "2)" parses its 2 and is then rejected for
    // the bracket.
    if (!k || pos_ != s_.size()) return std::nullopt;
    return k->tex;
  }
  bool mehrbuchstabig = false;  // a name of several letters that is no function

private:
  // Deeper nesting than any pupil types is set as text: the recursion stays bounded.
  static constexpr int kTiefe = 200;
  // Counts the active levels; the destructor counts down on every return path. Faktor and Atom
  // each hold one, so a plain bracket costs two levels and each sign one: 99 brackets around a
  // digit pass, 100 fail.
  struct Tiefe {
    explicit Tiefe(int& t) : t_(++t) {}
    ~Tiefe() { --t_; }
    bool zuTief() const { return t_ > kTiefe; }
    int& t_;
  };
  int tiefe_ = 0;

  // Past the end this gives '\0', which no rule accepts, so the callers need no length check of
  // their own.
  char Jetzt() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
  char Danach(size_t n = 1) const { return pos_ + n < s_.size() ? s_[pos_ + n] : '\0'; }

  // Chains separated by ";" or "|" (points and lists); outside brackets only one chain.
  std::optional<Teil> Liste(bool inKlammern) {
    std::vector<std::string> teile;
    std::string trenner;
    for (;;) {
      auto k = Kette();
      if (!k) return std::nullopt;
      teile.push_back(k->tex);
      // Outside brackets the separator stays unread, and Alles then fails on it: "(2;3)" is
      // accepted, "2;3" is not.
      if (!inKlammern || (Jetzt() != ';' && Jetzt() != '|')) {
        // A single chain is returned as it is, not rebuilt, and so keeps its bracket mark.
        if (teile.size() == 1) return k;
        break;
      }
      trenner = Jetzt() == ';' ? ";\\," : "\\,|\\,";
      ++pos_;
    }
    Teil t;
    for (size_t i = 0; i < teile.size(); ++i) t.tex += (i ? trenner : "") + teile[i];
    return t;
  }

  // Relations may follow one another, as in "0<x<=5", which becomes 0<x\le 5.
  std::optional<Teil> Kette() {
    auto a = Summe();
    if (!a) return std::nullopt;
    for (;;) {
      const char c = Jetzt();
      std::string rel;
      if (c == '=') {
        rel = "=";
        ++pos_;
      } else if (c == '<' || c == '>') {
        ++pos_;
        // The second character is tested before a plain "<" or ">" is accepted. The blank after
        // \le, \ge and \ne ends the command, since a letter right behind it would become part of
        // its name.
        if (Jetzt() == '=') {
          rel = c == '<' ? "\\le " : "\\ge ";
          ++pos_;
        } else if (c == '<' && Jetzt() == '>') {
          rel = "\\ne ";
          ++pos_;
        } else {
          rel = c == '<' ? "<" : ">";
        }
      } else {
        return a;
      }
      auto b = Summe();
      if (!b) return std::nullopt;
      a = Teil{a->tex + rel + b->tex};
    }
  }

  std::optional<Teil> Summe() {
    std::optional<Teil> a = Produkt();
    if (!a) return std::nullopt;
    while (Jetzt() == '+' || Jetzt() == '-') {
      const char op = Jetzt();
      ++pos_;
      auto b = Produkt();
      if (!b) return std::nullopt;
      // The operands keep their brackets here, because a bracket after a minus matters: "a-(b+c)"
      // must not lose it.
      a = Teil{a->tex + op + b->tex};
    }
    return a;
  }

  bool AtomBeginnt(char c) const { return Ziffer(c) || Buchstabe(c) || c == '('; }

  // Works from left to right with equal rank for "*", "/" and the omitted sign. In "2*3/4" the
  // product read so far becomes the numerator: \frac{2\cdot 3}{4}.
  std::optional<Teil> Produkt() {
    std::optional<Teil> a = Faktor();
    if (!a) return std::nullopt;
    for (;;) {
      const char c = Jetzt();
      if (c == '*' || c == '\xB7') {
        ++pos_;
        auto b = Faktor();
        if (!b) return std::nullopt;
        a = Teil{a->tex + "\\cdot " + b->tex};
      } else if (c == '/') {
        ++pos_;
        auto b = Faktor();
        if (!b) return std::nullopt;
        a = Teil{"\\frac{" + Gruppe(*a) + "}{" + Gruppe(*b) + "}"};
      } else if (AtomBeginnt(c) && !(Ziffer(c) && Ziffer(s_[pos_ - 1]))) {
        // "2a", "4(x+1)", "2sqrt(3)": a product without its sign.
        auto b = Potenz();
        if (!b) return std::nullopt;
        // A blank is inserted only where two letters would touch, so that the second cannot run
        // into a command name before it.
        const bool trennen = Buchstabe(b->tex.empty() ? ' ' : b->tex[0]) && Buchstabe(a->tex.back());
        a = Teil{a->tex + (trennen ? " " : "") + b->tex};
      } else {
        return a;
      }
    }
  }

  // A sign is read outside the power, so "-2^2" becomes -{2}^{2}. Operands after "*" and "/" and
  // exponents also come through here, which is what admits "3*-x" and "2^-1". Repeated signs
  // recurse and are bounded by the depth count.
  std::optional<Teil> Faktor() {
    const Tiefe t(tiefe_);
    if (t.zuTief()) return std::nullopt;
    if (Jetzt() == '-' || Jetzt() == '+') {
      const char op = Jetzt();
      ++pos_;
      auto f = Faktor();
      if (!f) return std::nullopt;
      return Teil{std::string(1, op) + f->tex};
    }
    return Potenz();
  }

  std::optional<Teil> Potenz() {
    auto basis = Nachsatz();
    if (!basis) return std::nullopt;
    if (Jetzt() != '^') return basis;
    ++pos_;
    auto exponent = Faktor();
    if (!exponent) return std::nullopt;
    // The base keeps its brackets and the exponent drops them: "(a+b)^(n+1)" becomes
    // {\left(a+b\right)}^{n+1}. The braces around the base also allow one that already has a
    // superscript, such as a degree sign.
    return Teil{"{" + basis->tex + "}^{" + Gruppe(*exponent) + "}"};
  }

  // These signs bind tighter than "^" and may be repeated: "5!^2" becomes {5!}^{2}.
  std::optional<Teil> Nachsatz() {
    auto a = Atom();
    if (!a) return std::nullopt;
    for (;;) {
      const char c = Jetzt();
      if (c == '%') {
        a = Teil{a->tex + "\\%"};
      } else if (c == '\xB0') {
        a = Teil{a->tex + "^{\\circ}"};
      } else if (c == '!') {
        a = Teil{a->tex + "!"};
      } else {
        return a;
      }
      ++pos_;
    }
  }

  std::optional<std::string> Ziffern() {
    std::string z;
    // A blank counts only between two digits, so a trailing one stays unread. The size of the
    // groups is not checked.
    while (Ziffer(Jetzt()) || (Jetzt() == ' ' && !z.empty() && Ziffer(Danach()))) {
      // Digit groups "1 234 567" as the number texts write them.
      z += Jetzt() == ' ' ? std::string("\\,") : std::string(1, Jetzt());
      ++pos_;
    }
    if (z.empty()) return std::nullopt;
    return z;
  }

  std::optional<Teil> Zahl() {
    auto ganz = Ziffern();
    if (!ganz) return std::nullopt;
    std::string tex = *ganz;
    // The separator is taken only with a digit behind it. In the word "2." the point stays unread,
    // and the word is then set as text.
    if ((Jetzt() == ',' || Jetzt() == '.') && Ziffer(Danach())) {
      // In math mode LaTeX puts a space after a comma; the braces suppress it.
      tex += Jetzt() == ',' ? "{,}" : ".";
      ++pos_;
      tex += *Ziffern();
    } else if (Jetzt() == '\'' && Ziffer(Danach())) {
      // A mixed number 1'1/2.
      ++pos_;
      auto zaehler = Ziffern();
      // Once the apostrophe is consumed there is no way back, so an incomplete fraction rejects
      // the whole text.
      if (Jetzt() != '/' || !Ziffer(Danach())) return std::nullopt;
      ++pos_;
      auto nenner = Ziffern();
      // \tfrac takes single digits without braces: "1'1/2" becomes 1\tfrac12. Longer parts need
      // them: "1'3/16" becomes 1\tfrac{3}{16}.
      if (zaehler->size() == 1 && nenner->size() == 1) return Teil{tex + "\\tfrac" + *zaehler + *nenner};
      return Teil{tex + "\\tfrac{" + *zaehler + "}{" + *nenner + "}"};
    }
    // The letter is an exponent only when digits follow, with or without a sign. "2e10" becomes
    // 2\cdot 10^{10}, while in "2e" the e is left for Produkt as a factor. A plus sign is dropped.
    if ((Jetzt() == 'E' || Jetzt() == 'e') &&
        (Ziffer(Danach()) || ((Danach() == '-' || Danach() == '+') && Ziffer(Danach(2))))) {
      ++pos_;
      std::string vz;
      if (Jetzt() == '-' || Jetzt() == '+') {
        if (Jetzt() == '-') vz = "-";
        ++pos_;
      }
      tex += "\\cdot 10^{" + vz + *Ziffern() + "}";
    }
    return Teil{tex};
  }

  std::optional<Teil> Atom() {
    const Tiefe t(tiefe_);
    if (t.zuTief()) return std::nullopt;
    const char c = Jetzt();
    if (Ziffer(c)) return Zahl();
    if (c == '(') {
      ++pos_;
      auto innen = Liste(true);
      if (!innen || Jetzt() != ')') return std::nullopt;
      ++pos_;
      // The only place that marks a group. Both forms are kept, because only the caller knows
      // whether the brackets can go.
      return Teil{"\\left(" + innen->tex + "\\right)", true, innen->tex};
    }
    if (!Buchstabe(c)) return std::nullopt;
    // Takes letters and digits as far as they reach, so "x12" is one name and "ab" is not a times
    // b.
    std::string name;
    while (Buchstabe(Jetzt()) || Ziffer(Jetzt())) name += s_[pos_++];
    // A name directly before a bracket is a call, even with one letter: "f(x)" becomes
    // \mathrm{f}\left(x\right). The argument may be a list.
    if (Jetzt() == '(') {
      ++pos_;
      auto arg = Liste(true);
      if (!arg || Jetzt() != ')') return std::nullopt;
      ++pos_;
      for (const Funktion& f : kFunktionen)
        if (name == f.name) return Teil{std::string(f.vor) + arg->tex + f.nach};
      return Teil{"\\mathrm{" + NameEscapen(name) + "}\\left(" + arg->tex + "\\right)"};
    }
    // The trailing blank ends the command, so a following letter does not join it.
    if (name == "Pi" || name == "PI" || name == "pi") return Teil{"\\pi "};
    size_t buchstaben = 0;
    while (buchstaben < name.size() && Buchstabe(name[buchstaben])) ++buchstaben;
    const bool nurZiffernDanach = [&] {
      for (size_t i = buchstaben; i < name.size(); ++i)
        if (!Ziffer(name[i])) return false;
      return true;
    }();
    // One letter followed by nothing but digits is a variable with an index: "x12" becomes x_{12}.
    if (buchstaben == 1 && name[0] != '_' && nurZiffernDanach)
      return Teil{name.size() == 1 ? name : name.substr(0, 1) + "_{" + name.substr(1) + "}"};
    // LatexFormel ignores this flag and accepts such names; WortAlsFormel uses it to leave words
    // of prose alone.
    mehrbuchstabig = true;
    // "ab1" becomes \mathit{ab}_{1}, while a name with digits in the middle, such as "ab1c", is
    // set whole by the line below.
    if (nurZiffernDanach && buchstaben < name.size())
      return Teil{"\\mathit{" + NameEscapen(name.substr(0, buchstaben)) + "}_{" + name.substr(buchstaben) + "}"};
    return Teil{"\\mathit{" + NameEscapen(name) + "}"};
  }

  const std::string& s_;
  size_t pos_ = 0;
};

// Text characters and the LaTeX that prints them.
const char* TextZeichen(unsigned char c) {
  // The parameter must be unsigned, or the cases from 0x80 up would never match. nullptr means
  // that the character needs no replacement. The empty braces after a command keep a following
  // blank from being swallowed.
  switch (c) {
    case '\\': return "\\textbackslash{}";
    case '{': return "\\{";
    case '}': return "\\}";
    case '$': return "\\$";
    case '&': return "\\&";
    case '#': return "\\#";
    case '%': return "\\%";
    case '_': return "\\_";
    case '^': return "\\^{}";
    case '~': return "\\~{}";
    case '<': return "$<$";
    case '>': return "$>$";
    case '|': return "$|$";
    case 0x80: return "EUR";
    case 0x84: return ",,";
    case 0x85: return "\\dots{}";
    case 0x93: return "``";
    case 0x94: return "''";
    case 0x91: return "`";
    case 0x92: return "'";
    case 0x96: return "--";
    case 0x97: return "---";
    case 0xA0: return "~";
    case 0xA7: return "\\S{}";
    case 0xAB: return "``";
    case 0xBB: return "''";
    case 0xB0: return "$^\\circ$";
    case 0xB1: return "$\\pm$";
    case 0xB2: return "$^2$";
    case 0xB3: return "$^3$";
    case 0xB5: return "$\\mu$";
    case 0xB7: return "$\\cdot$";
    case 0xBC: return "$\\tfrac14$";
    case 0xBD: return "$\\tfrac12$";
    case 0xBE: return "$\\tfrac34$";
    case 0xD7: return "$\\times$";
    case 0xF7: return "$\\div$";
    default: return nullptr;
  }
}

// The caller owns offen, which says whether the next straight quote closes: "Ja" in quotes becomes
// ``Ja''. It is kept between calls so that a quotation can span several words.
std::string Escapen(const std::string& text, bool& offen) {
  std::string r;
  for (unsigned char c : text) {
    if (c == '"') {
      r += offen ? "''" : "``";
      offen = !offen;
    } else if (const char* t = TextZeichen(c)) {
      r += t;
    } else if (c < 0x20) {
      r += ' ';
    } else {
      r += static_cast<char>(c);
    }
  }
  return r;
}

// A word of prose is set as math when it is a term with a digit or an operator in it and
// names no word of several letters ("x-Achse" stays text).
std::optional<std::string> WortAlsFormel(const std::string& wort) {
  // Cheap test first: without a digit or an operator the word is prose, and "a" or "oder" never
  // reaches the parser.
  if (wort.find_first_of("0123456789=+-*/^'<>\xB0") == std::string::npos) return std::nullopt;
  Leser l(wort);
  auto f = l.Alles();
  if (!f || l.mehrbuchstabig) return std::nullopt;
  return f;
}

}  // namespace

std::optional<std::string> LatexFormel(const std::string& term) {
  size_t a = term.find_first_not_of(' '), b = term.find_last_not_of(' ');
  if (a == std::string::npos) return std::nullopt;
  // The trimmed copy needs a name because the reader refers to it. Blanks inside remain and are
  // accepted only between digits. The result carries no dollar signs.
  const std::string t = term.substr(a, b - a + 1);
  Leser l(t);
  return l.Alles();
}

std::string LatexEscapen(const std::string& text) {
  bool offen = false;
  return Escapen(text, offen);
}

// Splits the line at blanks and tabs and decides word by word: "also x=2 oder" becomes "also $x=2$
// oder". A formula with blanks in it is thus judged in pieces.
std::string LatexZeile(const std::string& zeile) {
  std::string r;
  bool offen = false;
  size_t i = 0;
  while (i < zeile.size()) {
    if (zeile[i] == ' ' || zeile[i] == '\t') {
      while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
      // Runs shrink to one blank, and those at the start and end of the line vanish.
      if (!r.empty() && i < zeile.size()) r += ' ';
      continue;
    }
    size_t ende = i;
    while (ende < zeile.size() && zeile[ende] != ' ' && zeile[ende] != '\t') ++ende;
    const std::string wort = zeile.substr(i, ende - i);
    if (auto f = WortAlsFormel(wort))
      r += "$" + *f + "$";
    else
      r += Escapen(wort, offen);
    i = ende;
  }
  return r;
}
