#include "termuebersetzer.h"

#include <cstring>

#include "funktionstabelle.h"
#include "termvorbereitung.h"

// The evaluator splits a term text at its last top-level operator, evaluates both sides
// recursively and reports failures instead of throwing. Doing that on the text for every
// sample of a plot is slow and recurses as deep as the term is long, so each term text is
// translated once into a postfix program that performs the same operations, reports the same
// texts in the same order and fails in the same places.

namespace termintern {
namespace {

// Beyond this nesting a sub-term fails like a stack overflow would: reported, value 0.
constexpr int kMaxTiefe = 500;

constexpr char kOperatoren[7] = {'+', '-', '*', '\xB7', '/', ':', '^'};

bool NurZweistellig(char c) { return c == '*' || c == '\xB7' || c == '/' || c == ':' || c == '^'; }

// A "+" or "-" at i is the sign of the operand after it, not an operator, when an operator or
// "(" stands before it, or when it is the sign of an exponent in E notation ("1E-3").
bool IstVorzeichen(const std::string& s, uint32_t a, uint32_t b, uint32_t i) {
  char v = s[i - 1];
  switch (v) {
    case '+': case '-': case '*': case '\xB7': case '/': case ':': case '^': case '(': return true;
    case 'E': case 'e': return IstExponent(s, a, b, i - 1);
    default: return false;
  }
}

// An operand that holds nothing but signs, or starts with an operator that needs a left side.
bool LeererOperand(const std::string& s, uint32_t a, uint32_t b) {
  while (a < b && (s[a] == '+' || s[a] == '-')) ++a;
  return a == b || NurZweistellig(s[a]);
}

class Uebersetzer {
public:
  explicit Uebersetzer(Eintrag& e) : e_(e) {}

  void Uebersetzen(const std::string& vorbereitet) {
    e_.roh.emplace_back();
    uint32_t p = Puffer(vorbereitet);
    uint32_t n = static_cast<uint32_t>(vorbereitet.size());
    // Every sub-term is prepared again. Only the spellings can still change then: "sqrt (2)"
    // becomes "sqrt(2)" when blanks go, and mixed numbers can put a "(" behind a name. Such
    // sub-terms are translated from the respelled text; the whole term keeps its own text.
    std::string neu = vorbereitet;
    NamenVereinheitlichen(neu);
    if (neu == vorbereitet) {
      Term(0, p, 0, n, false, 0, nullptr);
    } else {
      TextRef eigen = Ref(p, 0, n, false);
      uint32_t q = Puffer(neu);
      Term(0, q, 0, static_cast<uint32_t>(neu.size()), false, 0, &eigen);
    }
  }

private:
  Eintrag& e_;

  uint32_t Puffer(std::string s) {
    std::vector<int32_t> paar(s.size(), -1);
    std::vector<int32_t> offen;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '(') {
        offen.push_back(static_cast<int32_t>(i));
      } else if (s[i] == ')' && !offen.empty()) {
        paar[i] = offen.back();
        offen.pop_back();
      }
    }
    e_.puffer.push_back(std::move(s));
    e_.paare.push_back(std::move(paar));
    return static_cast<uint32_t>(e_.puffer.size() - 1);
  }

  void Emit(int prog, Befehl b) { e_.roh[prog].push_back(b); }

  static TextRef Ref(uint32_t p, uint32_t a, uint32_t b, bool null) { return TextRef{p, a, b - a, null}; }

  // The sub-term [a, b) of buffer p, with a "0" in front if null is set. `eigen`, if given,
  // is the term's own text for its own reports (the structure comes from [a, b)).
  void Term(int prog, uint32_t p, uint32_t a, uint32_t b, bool null, int tiefe, const TextRef* eigen) {
    TextRef eigenMitNull;
    for (;;) {
      if (a == b && !null) {  // an entirely empty term: 0, before any guard
        Emit(prog, Befehl{});
        return;
      }
      if (!null && e_.puffer[p][a] == '+') {  // a leading "+" is a sign and changes nothing
        if (b - a == 1) return Syntax(prog, eigen ? *eigen : Ref(p, a, b, false));
        ++a;
        eigen = nullptr;  // what follows is a sub-term: prepared (respelled) again
        continue;
      }
      if (!null && e_.puffer[p][a] == '-') {  // the only unary minus: "0" in front
        null = true;
        if (eigen) {
          eigenMitNull = *eigen;
          eigenMitNull.null = true;
          eigen = &eigenMitNull;
        }
      }
      if (tiefe >= kMaxTiefe) {
        Zutief(prog, eigen ? *eigen : Ref(p, a, b, null));
        return;
      }
      const std::string& s = e_.puffer[p];
      const std::vector<int32_t>& paar = e_.paare[p];

      // One right-to-left scan finds, for every operator, its top-level positions and the
      // bracket balance at the start (the same for every operator that does not split).
      std::vector<uint32_t> stellen[7];
      int d = 0;
      for (uint32_t i = b; i-- > a;) {
        char c = s[i];
        if (c == ')') {
          int32_t m = paar[i];
          if (d >= 0 && m >= static_cast<int32_t>(a)) {  // a balanced group holds no split
            i = static_cast<uint32_t>(m);
            if (i == a) break;
            continue;
          }
          ++d;
        } else if (c == '(') {
          --d;
        }
        if (i == a && !null) break;
        if (d == 0) {
          if ((c == '+' || c == '-') && i > a && IstVorzeichen(s, a, b, i)) continue;
          for (int j = 0; j < 7; ++j)
            if (c == kOperatoren[j]) stellen[j].push_back(i);
        }
      }  // with null set the scan ends at the "0", which is neither bracket nor split
      int op = 0;
      while (op < 7 && stellen[op].empty()) ++op;

      // The parts of a split or a function argument lie one level deeper.
      bool zuTief = tiefe + 1 >= kMaxTiefe;
      if (op < 7) {
        if (zuTief) return Zutief(prog, eigen ? *eigen : Ref(p, a, b, null));
        Kette(prog, p, a, b, null, op, stellen[op], d, tiefe, eigen);
        return;
      }
      // Unsplit, the term is judged by its own text; its argument or inside is a sub-term,
      // prepared again (respelled) when the own text still holds a spelling.
      bool umschreiben = false;
      if (eigen) {
        p = eigen->puffer;
        a = eigen->anfang;
        b = a + eigen->laenge;
        eigen = nullptr;
        umschreiben = true;
      }
      const std::string& s2 = e_.puffer[p];
      for (int j = 0; j < 7 && d != 0; ++j) Melde(prog, Ref(p, a, b, null), d);
      if (null) {  // "0-..." that did not split is no name, bracket or function
        Befehl blatt;
        blatt.op = NAME;
        blatt.text = Ref(p, a, b, true);
        Emit(prog, blatt);
        return;
      }

      const char* t = s2.data() + a;
      uint32_t n = b - a;
      if (const TermFunktion* f = FunktionSuchen(t, n)) {
        if (zuTief) return Zutief(prog, Ref(p, a, b, false));
        uint32_t r = a + static_cast<uint32_t>(std::strlen(f->name));
        if (r == b || (b - r == 2 && s2[r] == '(' && s2[r + 1] == ')'))  // "sin", "sin()"
          return Syntax(prog, Ref(p, a, b, false));
        Befehl fb;
        fb.text = Ref(p, a, b, false);
        fb.rest = Ref(p, r, b, false);
        fb.funktion = static_cast<uint8_t>(FunktionsIndex(f));
        uint32_t rp = p, ra = r, rb = b;
        if (umschreiben) Umschreiben(rp, ra, rb);
        if (f->wertArgument) {
          e_.roh.emplace_back();
          int unter = static_cast<int>(e_.roh.size() - 1);
          Term(unter, rp, ra, rb, false, tiefe + 1, nullptr);
          fb.op = WERTFUNK;
          fb.zahl = unter;
        } else {
          Term(prog, rp, ra, rb, false, tiefe + 1, nullptr);
          fb.op = FUNK;
        }
        Emit(prog, fb);
        return;
      }
      if (t[0] == '(') {
        if (s2[b - 1] != ')') {
          // Text after a closing bracket is an error; a "(" never closed was reported as such.
          if (std::memchr(t, ')', n)) return Syntax(prog, Ref(p, a, b, false));
          Emit(prog, Befehl{});
          return;
        }
        if (n == 2) return Syntax(prog, Ref(p, a, b, false));  // "()"
        ++a;
        --b;
        if (umschreiben) Umschreiben(p, a, b);
        continue;
      }
      if ((n == 2 && t[0] == 'P' && (t[1] == 'i' || t[1] == '|'))) {
        Befehl k;
        k.wert = Pi;
        Emit(prog, k);
        return;
      }
      Befehl blatt;
      blatt.op = (n == 1 && t[0] == 'x') ? VARX : NAME;
      blatt.text = Ref(p, a, b, false);
      Emit(prog, blatt);
      return;
    }
  }

  // The range as a sub-term prepares it: a new buffer if the spelling changes.
  void Umschreiben(uint32_t& p, uint32_t& a, uint32_t& b) {
    std::string t = e_.puffer[p].substr(a, b - a);
    std::string u = t;
    NamenVereinheitlichen(u);
    if (u == t) return;
    b = static_cast<uint32_t>(u.size());
    p = Puffer(std::move(u));
    a = 0;
  }

  // "Syntaxfehler in " + text, whatever the parameters are.
  void Syntax(int prog, TextRef text) {
    Befehl f;
    f.op = SYNTAX;
    f.text = text;
    f.zahl = 1;
    Emit(prog, f);
  }

  void Zutief(int prog, TextRef text) {
    Befehl f;
    f.op = FEHLER;
    f.text = text;
    Emit(prog, f);
  }

  void Melde(int prog, TextRef text, int d) {
    Befehl m;
    m.op = MELDE;
    m.text = text;
    m.zahl = d;
    Emit(prog, m);
  }

  // Splits at the positions (right to left) of one operator: ((s0 op s1) op s2) ... .
  // Every prefix is a term of its own: it repeats the bracket reports of the operators
  // searched before this one, outermost first, and guards its own combination.
  void Kette(int prog, uint32_t p, uint32_t a, uint32_t b, bool null, int op, const std::vector<uint32_t>& stellen,
             int d, int tiefe, const TextRef* eigen) {
    size_t k = stellen.size();  // stellen[0] is the rightmost split
    // The outermost prefix with an empty operand fails as a whole; the prefixes inside it
    // are never evaluated.
    const std::string& s = e_.puffer[p];
    size_t leer = k;
    for (size_t i = 0; i < k && leer == k; ++i) {
      uint32_t ende = (i == 0) ? b : stellen[i - 1];
      if ((!null && LeererOperand(s, a, stellen[i])) || LeererOperand(s, stellen[i] + 1, ende)) leer = i;
    }
    if (d != 0) {
      for (size_t i = 0; i < k && i <= leer; ++i) {
        uint32_t ende = (i == 0) ? b : stellen[i - 1];
        TextRef text = (i == 0 && eigen) ? *eigen : Ref(p, a, ende, null);
        for (int j = 0; j < op; ++j) Melde(prog, text, d);
      }
    }
    size_t ab = k;  // prefixes [0, ab) combine their right operands below
    if (leer < k) {
      // That prefix counts 0; the prefixes around it go on with it.
      uint32_t ende = (leer == 0) ? b : stellen[leer - 1];
      Syntax(prog, (leer == 0 && eigen) ? *eigen : Ref(p, a, ende, null));
      ab = leer;
    } else {
      Term(prog, p, a, stellen[k - 1], null, tiefe + 1, nullptr);
    }
    static const uint8_t kBefehle[7] = {ADD, SUB, MUL, MUL, DIV, DIV, POW};
    for (size_t i = ab; i-- > 0;) {
      uint32_t ende = (i == 0) ? b : stellen[i - 1];
      Term(prog, p, stellen[i] + 1, ende, false, tiefe + 1, nullptr);
      Befehl o;
      o.op = kBefehle[op];
      o.text = (i == 0 && eigen) ? *eigen : Ref(p, a, ende, null);
      Emit(prog, o);
    }
  }
};

}  // namespace

void Uebersetzen(Eintrag& e, const std::string& vorbereitet) { Uebersetzer(e).Uebersetzen(vorbereitet); }

}  // namespace termintern
