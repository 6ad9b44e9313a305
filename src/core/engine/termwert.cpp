#include "termwert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "cp1252.h"
#include "funktionstabelle.h"
#include "gleitkommaformat.h"
#include "oberflaeche.h"
#include "parameter.h"
#include "termvorbereitung.h"
#include "termprogramm.h"
#include "termjit.h"
#include "termzustand.h"

// The evaluator splits a term text at its last top-level operator, evaluates both sides
// recursively and reports failures instead of throwing. Doing that on the text for every
// sample of a plot is slow and recurses as deep as the term is long, so each term text is
// translated once into a postfix program that performs the same operations, reports the same
// texts in the same order and fails in the same places. Parameters are bound (and constant
// parts computed) per version of the parameter list.

namespace {
using namespace termprogramm;

struct FaltAbbruch {};  // not a std::exception: only the folding code catches it
bool faltModus = false;

struct FaltSchutz {
  bool vorher = faltModus;
  FaltSchutz() { faltModus = true; }
  ~FaltSchutz() { faltModus = vorher; }
};

struct Gebunden {
  std::vector<Programm> programme;  // [0] is the term, the rest are Wert arguments
  std::vector<size_t> stapel;
  std::unique_ptr<JitCode> jit;  // machine code for [0] where it has no side effects
  uint64_t version = 0;
  char dezimalzeichen = 0;
};

struct Eintrag {
  std::string schluessel;
  bool vorbereitet = false;  // schluessel is a prepared text (from a term with mixed numbers)
  std::deque<std::string> puffer;
  std::deque<std::vector<int32_t>> paare;  // for ")" the position of its "(" (or -1)
  std::vector<Programm> roh;
  std::unique_ptr<Gebunden> gebunden;

  std::string Text(const TextRef& r) const {
    return (r.null ? "0" : "") + puffer[r.puffer].substr(r.anfang, r.laenge);
  }
};

// Beyond this nesting a sub-term fails like a stack overflow would: reported, value 0.
constexpr int kMaxTiefe = 500;

constexpr char kOperatoren[7] = {'+', '-', '*', '\xB7', '/', ':', '^'};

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
    for (;;) {
      if (a == b && !null) {  // empty term: 0, before any guard
        Emit(prog, Befehl{});
        return;
      }
      TextRef eigenMitNull;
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
      if (t[0] == '(') {  // characters after the matching ")" are ignored
        while (b - a > 1 && s2[b - 1] != ')') --b;
        if (b - a == 1) {
          b = a;
        } else {
          ++a;
          --b;
        }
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
    if (d != 0) {
      for (size_t i = 0; i < k; ++i) {
        uint32_t ende = (i == 0) ? b : stellen[i - 1];
        TextRef text = (i == 0 && eigen) ? *eigen : Ref(p, a, ende, null);
        for (int j = 0; j < op; ++j) Melde(prog, text, d);
      }
    }
    Term(prog, p, a, stellen[k - 1], null, tiefe + 1, nullptr);
    static const uint8_t kBefehle[7] = {ADD, SUB, MUL, MUL, DIV, DIV, POW};
    for (size_t i = k; i-- > 0;) {
      uint32_t ende = (i == 0) ? b : stellen[i - 1];
      Term(prog, p, stellen[i] + 1, ende, false, tiefe + 1, nullptr);
      Befehl o;
      o.op = kBefehle[op];
      o.text = (i == 0 && eigen) ? *eigen : Ref(p, a, ende, null);
      Emit(prog, o);
    }
  }
};

// ---- running a program ----

bool wertFehlt(Real v) { return !std::isfinite(v); }

struct Laeufer {
  const Eintrag& e;
  const Gebunden& g;

  void Fehler(const TextRef& t) const { FehlerMelden("Fehler in " + e.Text(t)); }

  Real ParameterSicher(const TextRef& t) const {
    try {
      return ParameterWert(e.Text(t));
    } catch (const std::exception&) {
      Fehler(t);
      return 0;
    }
  }

  Real Potenziert(const Befehl& b, Real k, Real basis) const {
    try {
      return Potenz(k, basis);
    } catch (const std::exception&) {
      Fehler(b.text);
      return 0;
    }
  }

  Real Funktion(const Befehl& b, Real v) const {
    const TermFunktion& f = FunktionNr(b.funktion);
    try {
      Real r = f.f(v);
      if (wertFehlt(r)) throw MathFehler("Gleitkommaüberlauf"_cp);
      return r;
    } catch (const std::exception&) {
      if (f.eigeneMeldung)
        FehlerMelden(f.name + e.Text(b.rest));
      else
        Fehler(b.text);
      return 0;
    }
  }

  // Same multiplications as Potenz; any failure takes Potenz's own path (and reports).
  Real Ganzpotenz(const Befehl& b, Real basisWert) const {
    Real q = basisWert, r = 1;
    long n = b.zahl < 0 ? -static_cast<long>(b.zahl) : b.zahl;
    bool gut;
    if (basisWert == 0) {
      gut = b.zahl > 0;
      r = 0;
    } else {
      while (n > 0) {
        if (n & 1) {
          r *= q;
          --n;
        } else {
          n >>= 1;
          q *= q;
        }
      }
      if (b.zahl < 0) r = (r == 0) ? INFINITY : 1 / r;
      gut = !wertFehlt(r) && !wertFehlt(q);
    }
    return gut ? r : Potenziert(b, b.wert, basisWert);
  }

  template <int Art, int L, int R>
  [[gnu::always_inline]] inline Real* Zwei(Real* sp, const Befehl& b, Real x) const {
    Real rechts, links;
    if constexpr (R == 0) rechts = *--sp;
    else rechts = (R == 1) ? b.wert : x;
    if constexpr (L == 0) links = *--sp;
    else links = (L == 1) ? b.wert : x;
    Real r;
    if constexpr (Art == 3) {
      if (std::fabs(rechts) < 1e-15L) {
        FehlerMelden("Div. durch Null");
        *sp++ = 0;
        return sp;
      }
      r = links / rechts;
    } else if constexpr (Art == 0) {
      r = links + rechts;
    } else if constexpr (Art == 1) {
      r = links - rechts;
    } else {
      r = links * rechts;
    }
    if (wertFehlt(r)) [[unlikely]] {
      Fehler(b.text);
      r = 0;
    }
    *sp++ = r;
    return sp;
  }

  Real Lauf(int nr, Real x) const {
    const Programm& prog = g.programme[nr];
    Real lokal[48];
    std::vector<Real> gross;
    Real* sp = lokal;
    if (g.stapel[nr] > 48) {
      gross.resize(g.stapel[nr]);
      sp = gross.data();
    }
    Real* basis = sp;
    for (const Befehl& b : prog) {
      switch (b.op) {
        case KONST: *sp++ = b.wert; break;
        case VARX: *sp++ = x; break;
        case NAMEDYN: *sp++ = ParameterSicher(b.text); break;
        case SYNTAX: {
          // A parameter created during this evaluation (a default set by a function) counts at once.
          std::string name = e.Text(b.text);
          if (termZustand().ParameterVersion() != g.version && IstParameter(name)) {
            *sp++ = ParameterSicher(b.text);
          } else {
            FehlerMelden("Syntaxfehler in " + name);
            *sp++ = 0;
          }
          break;
        }
        case MELDE:
          FehlerMelden(e.Text(b.text) + "|" + std::to_string(b.zahl) + " Klammern zu viel!");
          break;
        case FEHLER:
          Fehler(b.text);
          *sp++ = 0;
          break;
#define Q_VERBUND(art, l, r) \
  case Verbund(art, l, r): sp = Zwei<art, l, r>(sp, b, x); break;
#define Q_VERBUND_L(art, l) Q_VERBUND(art, l, 0) Q_VERBUND(art, l, 1) Q_VERBUND(art, l, 2)
#define Q_VERBUND_ART(art) Q_VERBUND_L(art, 0) Q_VERBUND_L(art, 1) Q_VERBUND_L(art, 2)
        Q_VERBUND_ART(0)
        Q_VERBUND_ART(1)
        Q_VERBUND_ART(2)
        Q_VERBUND_ART(3)
#undef Q_VERBUND_ART
#undef Q_VERBUND_L
#undef Q_VERBUND
        case POW:
          --sp;
          sp[-1] = Potenziert(b, sp[0], sp[-1]);
          break;
        case XPOWI: *sp++ = Ganzpotenz(b, x); break;
        case POWI: sp[-1] = Ganzpotenz(b, sp[-1]); break;
        case FUNK: sp[-1] = Funktion(b, sp[-1]); break;
        case WERTFUNK: {
          Real xp;
          try {
            xp = IstParameter("x") ? ParameterWert("x") : 0;
          } catch (const std::exception&) {
            Fehler(b.text);
            *sp++ = 0;
            break;
          }
          Real v = Lauf(b.zahl, xp);
          *sp++ = Funktion(b, v);
          break;
        }
        default: break;
      }
    }
    return sp > basis ? sp[-1] : 0;
  }
};

// ---- binding parameters and computing constant parts ahead ----

// Values a command adds to the stack (negative: removes).
int Wirkung(uint8_t op) {
  if (op >= VERBUND) {
    int v = op - VERBUND, l = (v / 3) % 3, r = v % 3;
    return 1 - (l == 0) - (r == 0);
  }
  switch (op) {
    case MELDE: case NOP: case POWI: case FUNK: return 0;
    case ADD: case SUB: case MUL: case DIV: case POW: return -1;
    default: return 1;
  }
}

size_t StapelTiefe(const Programm& p) {
  long t = 0, m = 0;
  for (const Befehl& b : p) {
    t += Wirkung(b.op);
    if (t > m) m = t;
  }
  return static_cast<size_t>(m) + 1;
}

// Takes single constants and x directly into the operation that uses them, so that
// "2*x^4" is two commands instead of four. Only operands without side effects move.
Programm Verschmelzen(const Programm& ein) {
  Programm aus;
  aus.reserve(ein.size());
  struct Teil {
    size_t wurzel, anfang;  // last command of a value and its first (reports included)
  };
  std::vector<Teil> stapel;
  size_t meldeAnfang = SIZE_MAX;
  auto blatt = [&] {
    size_t i = aus.size() - 1;
    stapel.push_back({i, meldeAnfang == SIZE_MAX ? i : meldeAnfang});
    meldeAnfang = SIZE_MAX;
  };
  auto einfach = [&](const Teil& t) {
    return t.wurzel == t.anfang && (aus[t.wurzel].op == KONST || aus[t.wurzel].op == VARX);
  };
  for (const Befehl& b : ein) {
    switch (b.op) {
      case MELDE:
        if (meldeAnfang == SIZE_MAX) meldeAnfang = aus.size();
        aus.push_back(b);
        break;
      case ADD: case SUB: case MUL: case DIV: {
        Teil r = stapel.back();
        stapel.pop_back();
        Teil l = stapel.back();
        stapel.pop_back();
        bool rEinfach = einfach(r), lEinfach = einfach(l);
        // One constant slot: with two constants (a division by a tiny one) the left stays.
        if (rEinfach && lEinfach && aus[r.wurzel].op == KONST && aus[l.wurzel].op == KONST) lEinfach = false;
        Befehl f = b;
        int rm = 0, lm = 0;
        if (rEinfach) {
          rm = aus[r.wurzel].op == KONST ? 1 : 2;
          if (rm == 1) f.wert = aus[r.wurzel].wert;
          aus[r.wurzel].op = NOP;
        }
        if (lEinfach) {
          lm = aus[l.wurzel].op == KONST ? 1 : 2;
          if (lm == 1) f.wert = aus[l.wurzel].wert;
          aus[l.wurzel].op = NOP;
        }
        f.op = Verbund(b.op - ADD, lm, rm);
        aus.push_back(f);
        stapel.push_back({aus.size() - 1, l.anfang});
        break;
      }
      case POWI: {
        Teil t = stapel.back();
        if (einfach(t) && aus[t.wurzel].op == VARX) {
          Befehl f = b;
          f.op = XPOWI;
          aus[t.wurzel] = f;
        } else {
          aus.push_back(b);
          stapel.back().wurzel = aus.size() - 1;
        }
        break;
      }
      case FUNK:
        aus.push_back(b);
        stapel.back().wurzel = aus.size() - 1;
        break;
      case POW: {
        Teil r = stapel.back();
        stapel.pop_back();
        (void)r;
        aus.push_back(b);
        stapel.back().wurzel = aus.size() - 1;
        break;
      }
      default:
        aus.push_back(b);
        blatt();
    }
  }
  Programm dicht;
  dicht.reserve(aus.size());
  for (const Befehl& b : aus)
    if (b.op != NOP) dicht.push_back(b);
  return dicht;
}

class Binder {
public:
  explicit Binder(const Eintrag& e) : e_(e) {}

  Programm Binden(const Programm& roh) {
    Programm aus;
    aus.reserve(roh.size());
    for (const Befehl& b : roh) {
      size_t n = aus.size();
      bool k1 = n >= 1 && aus[n - 1].op == KONST;
      bool k2 = n >= 2 && k1 && aus[n - 2].op == KONST;
      switch (b.op) {
        case NAME: aus.push_back(Name(b)); break;
        case ADD: case SUB: case MUL: case DIV: case POW:
          if (k2 && Falten(b, aus[n - 2].wert, aus[n - 1].wert, aus[n - 2].wert)) {
            aus.pop_back();
          } else if (b.op == POW && k1 && KleineGanzzahl(aus[n - 1].wert)) {
            Befehl p = b;
            p.op = POWI;
            p.wert = aus[n - 1].wert;
            p.zahl = static_cast<int32_t>(std::llround(p.wert));
            aus.back() = p;
          } else {
            aus.push_back(b);
          }
          break;
        case FUNK:
          if (!(k1 && FunktionNr(b.funktion).faltbar && FunktionFalten(b, aus[n - 1].wert))) aus.push_back(b);
          break;
        default: aus.push_back(b);
      }
    }
    return aus;
  }

private:
  const Eintrag& e_;

  static bool KleineGanzzahl(Real k) { return IstGanzzahl(1e-18L, k) && std::fabs(k) <= 2147483647.0L; }

  Befehl Name(const Befehl& b) {
    std::string name = e_.Text(b.text);
    Befehl r = b;
    Real v;
    if (IstParameter(name)) {
      try {
        FaltSchutz schutz;
        r.wert = ParameterWert(name);
        r.op = KONST;
      } catch (...) {
        r.op = NAMEDYN;
      }
    } else if (ZahlLesen(name, v)) {
      r.op = KONST;
      r.wert = v;
    } else {
      r.op = SYNTAX;
    }
    return r;
  }

  // Computes a constant combination if it neither reports nor fails.
  static bool Falten(const Befehl& b, Real a, Real c, Real& ergebnis) {
    Real r;
    switch (b.op) {
      case ADD: r = a + c; break;
      case SUB: r = a - c; break;
      case MUL: r = a * c; break;
      case DIV:
        if (std::fabs(c) < 1e-15L) return false;
        r = a / c;
        break;
      default:
        try {
          FaltSchutz schutz;
          r = Potenz(c, a);
        } catch (...) {
          return false;
        }
    }
    if (wertFehlt(r)) return false;
    ergebnis = r;
    return true;
  }

  static bool FunktionFalten(const Befehl& b, Real& wert) {
    try {
      FaltSchutz schutz;
      Real r = FunktionNr(b.funktion).f(wert);
      if (wertFehlt(r)) return false;
      wert = r;
      return true;
    } catch (...) {
      return false;
    }
  }
};

// ---- the cache of translated terms ----

struct Cache {
  std::unordered_map<std::string, std::unique_ptr<Eintrag>> eintraege;
  Eintrag* zuletzt[4] = {};
  int naechster = 0;
  // Entries and bindings replaced while an evaluation runs (reports let window events run,
  // which may evaluate again) are kept until the outermost evaluation ends.
  int aktiv = 0;
  std::vector<std::unique_ptr<Eintrag>> friedhofEintraege;
  std::vector<std::unique_ptr<Gebunden>> friedhofBindungen;

  void Leeren() {
    for (auto& [k, v] : eintraege) friedhofEintraege.push_back(std::move(v));
    eintraege.clear();
    for (auto& z : zuletzt) z = nullptr;
    Aufraeumen();
  }
  void Aufraeumen() {
    if (aktiv == 0) {
      friedhofEintraege.clear();
      friedhofBindungen.clear();
    }
  }
};

Cache gCache;
Cache& cache() { return gCache; }

constexpr size_t kMaxEintraege = 512;

// Plotting asks for the same short term thousands of times in a row: compare in words.
inline bool GleicherText(const std::string& a, const std::string& b) {
  size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t u, v;
    std::memcpy(&u, p + i, 8);
    std::memcpy(&v, q + i, 8);
    if (u != v) return false;
  }
  for (; i < n; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

Eintrag* Zuletzt(const std::string& term) {
  Eintrag* l = gCache.zuletzt[(gCache.naechster + 3) & 3];
  if (l && !l->vorbereitet && GleicherText(l->schluessel, term)) return l;
  for (Eintrag* z : gCache.zuletzt)
    if (z && !z->vorbereitet && GleicherText(z->schluessel, term)) return z;
  return nullptr;
}

Eintrag& Nachschlagen(const std::string& term, bool vorbereitet) {
  Cache& c = cache();
  for (Eintrag* z : c.zuletzt)
    if (z && z->vorbereitet == vorbereitet && GleicherText(z->schluessel, term)) return *z;
  std::string schluessel = (vorbereitet ? "V" : "R") + term;
  auto it = c.eintraege.find(schluessel);
  Eintrag* e;
  if (it != c.eintraege.end()) {
    e = it->second.get();
  } else {
    if (c.eintraege.size() >= kMaxEintraege) c.Leeren();
    auto neu = std::make_unique<Eintrag>();
    neu->schluessel = term;
    neu->vorbereitet = vorbereitet;
    Uebersetzer(*neu).Uebersetzen(vorbereitet ? term : Termvorbereitung(term));
    e = neu.get();
    c.eintraege.emplace(std::move(schluessel), std::move(neu));
  }
  c.zuletzt[c.naechster] = e;
  c.naechster = (c.naechster + 1) & 3;
  return *e;
}

const Gebunden& Gebunden_(Eintrag& e) {
  TermZustand& z = termZustand();
  if (e.gebunden && e.gebunden->version == z.ParameterVersion() && e.gebunden->dezimalzeichen == z.Dezimalzeichen)
    return *e.gebunden;
  auto g = std::make_unique<Gebunden>();
  g->version = z.ParameterVersion();
  g->dezimalzeichen = z.Dezimalzeichen;
  Binder binder(e);
  for (const Programm& p : e.roh) {
    g->programme.push_back(Verschmelzen(binder.Binden(p)));
    g->stapel.push_back(StapelTiefe(g->programme.back()));
  }
  if (g->programme.size() == 1) g->jit = JitUebersetzen(g->programme[0]);
  if (e.gebunden) cache().friedhofBindungen.push_back(std::move(e.gebunden));
  e.gebunden = std::move(g);
  return *e.gebunden;
}

struct AktivZaehler {
  AktivZaehler() { ++cache().aktiv; }
  ~AktivZaehler() {
    if (--cache().aktiv == 0) cache().Aufraeumen();
  }
};

}  // namespace

Real Pruefen(Real v) {
  if (wertFehlt(v)) throw MathFehler("Gleitkommaüberlauf"_cp);
  return v;
}

void SeiteneffektPruefen() {
  if (faltModus) throw FaltAbbruch{};
}

void FehlerMelden(const std::string& text) {
  SeiteneffektPruefen();
  TermZustand& z = termZustand();
  z.LetzterFehler = text;
  ++z.Fehleranzahl;
  Oberflaeche& o = oberflaeche();
  o.FehlerAnzeigen(text, z.Fehleranzahl);
  o.Nachrichten();
}

void FehlerAusloesen(const std::string& text) {
  SeiteneffektPruefen();
  std::string& l = termZustand().LetzterFehler;
  l += " " + text;
  while (l.size() >= 256) l = ".." + l.substr(49);
  throw MathFehler(text);
}

bool IstGanzzahl(Real eps, Real x) {
  Real y = eps + std::fabs(x);
  return y - std::trunc(y) < 2 * eps;
}

Real Dividiere(Real a, Real b) {
  if (std::fabs(b) < 1e-15L) {
    FehlerMelden("Div. durch Null");
    return 0;
  }
  return Pruefen(a / b);
}

Real Potenz(Real k, Real b) {
  if (k == 0) return 1;
  if (b == 0 && k > 0) return 0;
  if (IstGanzzahl(1e-18L, k) && std::fabs(k) <= 2147483647.0L) {
    long n = std::lround(k);
    bool negativ = n < 0;
    if (negativ) n = -n;
    Real r = 1;
    while (n > 0) {
      if (n & 1) {
        r *= b;
        --n;
      } else {
        n >>= 1;
        b *= b;
      }
      if (wertFehlt(r) || wertFehlt(b)) FehlerAusloesen("Potenzieren");
    }
    if (negativ) {
      if (r == 0) FehlerAusloesen("Potenzieren");
      r = 1 / r;
    }
    if (wertFehlt(r)) FehlerAusloesen("Potenzieren");
    return r;
  }
  if (b <= 0) FehlerAusloesen("Potenzieren");
  Real r = std::exp(k * std::log(b));
  if (wertFehlt(r)) FehlerAusloesen("Potenzieren");
  return r;
}

bool ZahlLesen(const std::string& text, Real& wert) {
  std::string t = OhneLeerzeichen(text);
  char dz = Dezimalzeichen();
  if (t.find(dz) == std::string::npos) {
    size_t p = t.find(dz == ',' ? '.' : ',');
    if (p != std::string::npos) t[p] = dz;
  }
  return TextZuReal(t, wert);
}

Real TermWert(const std::string& term, Real x) {
  // Keys never hold an apostrophe, so a recent key needs no further look at the text.
  Eintrag* e = Zuletzt(term);
  if (e && e->gebunden && e->gebunden->jit && e->gebunden->version == termZustand().ParameterVersion() &&
      e->gebunden->dezimalzeichen == termZustand().Dezimalzeichen) {
    // Machine code has no side effects and cannot re-enter: no bookkeeping needed.
    int aufgegeben = 0;
    Real r = e->gebunden->jit->f(&x, &aufgegeben);
    if (!aufgegeben) return r;
  }
  AktivZaehler aktiv;
  if (e) {
  } else if (term.find('\'') != std::string::npos) {
    // Mixed numbers are evaluated while the text is prepared: those reports belong to every call.
    std::string vorbereitet = Termvorbereitung(term);
    e = &Nachschlagen(vorbereitet, true);
  } else {
    e = &Nachschlagen(term, false);
  }
  const Gebunden& g = Gebunden_(*e);
  if (g.jit) {
    int aufgegeben = 0;
    Real r = g.jit->f(&x, &aufgegeben);
    if (!aufgegeben) return r;
  }
  return Laeufer{*e, g}.Lauf(0, x);
}

Real Wert(const std::string& term) {
  Real x = IstParameter("x") ? ParameterWert("x") : 0;
  return TermWert(term, x);
}

Real WertOderNull(const std::string& term) {
  try {
    return Wert(term);
  } catch (const std::exception&) {
    return 0;
  }
}

size_t TermWerteVorab(const std::string& term, const Real* xs, Real* ys, size_t n) {
  // Preparing mixed numbers reports: every call has to do it.
  if (n == 0 || term.find('\'') != std::string::npos) return 0;
  AktivZaehler aktiv;
  Eintrag* e = Zuletzt(term);
  if (!e) e = &Nachschlagen(term, false);
  const Gebunden& g = Gebunden_(*e);
  return g.jit ? JitWerte(*g.jit, xs, ys, n) : 0;
}

void TermWerte(const std::string& term, const Real* xs, Real* ys, size_t n) {
  for (size_t i = 0; i < n;) {
    i += TermWerteVorab(term, xs + i, ys + i, n - i);
    if (i < n) {
      ys[i] = TermWert(term, xs[i]);
      ++i;
    }
  }
}

namespace {
constexpr Real kAbleitungsschritt = 1e-6L;

Real Differenzenquotient(Real rechts, Real links) {
  try {
    return Pruefen((rechts - links) / (2 * kAbleitungsschritt));
  } catch (const std::exception&) {
    return 6.1L;
  }
}
}  // namespace

Real Ableitungswert(const std::string& term, Real x) {
  try {
    Real rechts = TermWert(term, x + kAbleitungsschritt);
    Real links = TermWert(term, x - kAbleitungsschritt);
    return Differenzenquotient(rechts, links);
  } catch (const std::exception&) {
    return 6.1L;
  }
}

size_t AbleitungswerteVorab(const std::string& term, const Real* xs, Real* ys, size_t n) {
  constexpr size_t kBlock = 128;
  Real plusX[kBlock], minusX[kBlock], plus[kBlock], minus[kBlock];
  size_t fertig = 0;
  while (fertig < n) {
    size_t m = std::min(kBlock, n - fertig);
    for (size_t i = 0; i < m; ++i) {
      plusX[i] = xs[fertig + i] + kAbleitungsschritt;
      minusX[i] = xs[fertig + i] - kAbleitungsschritt;
    }
    size_t k = TermWerteVorab(term, plusX, plus, m);
    k = TermWerteVorab(term, minusX, minus, k);
    for (size_t i = 0; i < k; ++i) ys[fertig + i] = Differenzenquotient(plus[i], minus[i]);
    fertig += k;
    if (k < m) break;
  }
  return fertig;
}

void TermCacheLeeren() { cache().Leeren(); }
