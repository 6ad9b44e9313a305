#include "termjit.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "funktionstabelle.h"

using namespace termprogramm;

namespace {
bool erlaubt = true;

// Stack slots the emitted sequences need above the program's own values.
constexpr int kX87Register = 8;
constexpr int kReserve = 3;

bool GleicheBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// A constant that a double holds exactly loads as one (fld m64 is cheaper than fld m80).
bool AlsDouble(long double k) {
  if (!(std::fabs(k) <= std::numeric_limits<double>::max())) return false;
  return GleicheBits(static_cast<long double>(static_cast<double>(k)), k);
}

struct PoolEintrag {
  long double wert;
  bool doppelt;
};

class Emitter {
public:
  // Batch mode: a loop over samples. Overflow and invalid operations are left to the x87
  // exception flags, which the caller reads once per run, and the most used constants stay
  // in registers below the working values (resident j at st(hoehe + X() + j)).
  explicit Emitter(bool stapel) : stapel_(stapel) {}

  std::vector<uint8_t> code;
  std::vector<PoolEintrag> pool;
  std::vector<size_t> konstStellen;  // disp32 positions and their pool index
  std::vector<size_t> konstIndex;
  struct Abbruch {
    size_t stelle;  // rel32 position of the jump
    int hoehe;      // x87 values to drop before giving up
  };
  std::vector<Abbruch> abbrueche;
  std::vector<long double> residenten;
  std::vector<std::pair<long double, int>> gebrauch;  // loads per constant
  bool mitRundung = false;
  bool xImStapel = false;  // x stays below the values as st(hoehe)
  int hoehe = 0;  // x87 stack height at the current position (x and residents not counted)

  void B(std::initializer_list<uint8_t> b) { code.insert(code.end(), b); }
  int X() const { return xImStapel ? 1 : 0; }

  int Resident(long double k) const {
    for (size_t j = 0; j < residenten.size(); ++j)
      if (GleicheBits(residenten[j], k)) return static_cast<int>(j);
    return -1;
  }
  void Zaehlen(long double k) {
    for (auto& [w, n] : gebrauch)
      if (GleicheBits(w, k)) {
        ++n;
        return;
      }
    gebrauch.push_back({k, 1});
  }

  // fld from the constant pool (m64 where exact, else m80), not counted in hoehe.
  void AusPool(long double k) {
    bool d = AlsDouble(k);
    size_t i = 0;
    while (i < pool.size() && !(pool[i].doppelt == d && GleicheBits(pool[i].wert, k))) ++i;
    if (i == pool.size()) pool.push_back({k, d});
    if (d)
      B({0xDD, 0x05});
    else
      B({0xDB, 0x2D});
    konstStellen.push_back(code.size());
    konstIndex.push_back(i);
    B({0, 0, 0, 0});
  }

  void LadeKonstante(long double k) {
    Zaehlen(k);
    int j = Resident(k);
    if (j >= 0 && hoehe + X() + j <= 7)
      B({0xD9, static_cast<uint8_t>(0xC0 + hoehe + X() + j)});  // fld st(i)
    else if (GleicheBits(k, 0.0L))
      B({0xD9, 0xEE});  // fldz
    else if (GleicheBits(k, 1.0L))
      B({0xD9, 0xE8});  // fld1
    else
      AusPool(k);
    ++hoehe;
  }
  // Compares st0 with k and pops st0; the flags read "st0 against k" (unordered: CF and ZF set).
  void VergleicheUndStreiche(long double k) {
    int j = Resident(k);
    if (j >= 0 && hoehe + X() + j <= 7) {
      Zaehlen(k);
      B({0xDF, static_cast<uint8_t>(0xE8 + hoehe + X() + j)});  // fucomip st0, st(i)
      --hoehe;
      return;
    }
    LadeKonstante(k);
    B({0xD9, 0xC9});  // fxch
    Fucomip();
    Pop();  // k; fstp leaves the flags alone
  }
  void LadeX() {
    if (xImStapel)
      B({0xD9, static_cast<uint8_t>(0xC0 + hoehe)});  // fld st(hoehe): no memory round trip
    else
      B({0xDB, 0x2F});  // fld tword [rdi]
    ++hoehe;
  }
  void Dup() {  // fld st0
    B({0xD9, 0xC0});
    ++hoehe;
  }
  void Pop() {  // fstp st0
    B({0xDD, 0xD8});
    --hoehe;
  }
  void Fucomip() {  // compares st0 with st1, pops st0
    B({0xDF, 0xE9});
    --hoehe;
  }
  void Sprung(uint8_t bedingung) {  // jcc rel32 to the give-up exit
    B({0x0F, bedingung});
    abbrueche.push_back({code.size(), hoehe});
    B({0, 0, 0, 0});
  }

  // The checks compare with fucomip (flags straight into EFLAGS): reading the x87 status
  // word or clearing its exceptions costs more than the whole term.
  void AbbruchWennBetragKleiner(long double grenze, uint8_t bedingung) {
    Dup();
    B({0xD9, 0xE1});  // fabs
    LadeKonstante(grenze);
    Fucomip();
    Pop();
    Sprung(bedingung);
  }
  // Overflow gives inf (or NaN later), which the interpreter reports where it arises. An inf
  // only vanishes where a function flattens it (a divisor, atn, sgn, exp of -inf, 1/r), so it
  // is looked for there and in the result; the interpreter then finds the first one again.
  // In a batch the exception flags tell instead: no inf or NaN arises from finite operands
  // without raising one.
  void PruefeEndlich() {
    if (!stapel_) AbbruchWennBetragKleiner(std::numeric_limits<long double>::max(), 0x82);  // jb
  }
  // A divisor below 1e-15 in magnitude (reported by the interpreter) or not finite.
  void PruefeTeiler() {
    Dup();
    B({0xD9, 0xE1});  // fabs
    if (stapel_) {
      VergleicheUndStreiche(1e-15L);
      Sprung(0x82);  // jb: |v| < 1e-15
      return;
    }
    LadeKonstante(1e-15L);
    Fucomip();
    Sprung(0x87);  // ja: 1e-15 > |v|
    LadeKonstante(std::numeric_limits<long double>::max());
    Fucomip();
    Sprung(0x82);  // jb: max < |v| or unordered
    Pop();
  }
  // fsin and fcos leave |v| >= 2^63 unchanged; the interpreter gives 0 there.
  void PruefeWinkel() {
    if (!stapel_) return AbbruchWennBetragKleiner(9223372036854775808.0L, 0x86);  // jbe
    Dup();
    B({0xD9, 0xE1});  // fabs
    VergleicheUndStreiche(9223372036854775808.0L);
    Sprung(0x83);  // jae: |v| >= 2^63
  }
  void AbbruchWennKleiner(long double grenze) {
    if (stapel_) {
      Dup();
      VergleicheUndStreiche(grenze);
      Sprung(0x82);  // jb: v < grenze
      return;
    }
    LadeKonstante(grenze);
    Fucomip();
    Sprung(0x87);  // ja: grenze > v
  }
  void AbbruchWennNullVergleich(uint8_t bedingung) {
    B({0xD9, 0xEE});  // fldz
    ++hoehe;
    Fucomip();
    Sprung(bedingung);
  }
  void Abrunden() {  // frndint with rounding toward -inf
    mitRundung = true;
    B({0xD9, 0x6C, 0x24, 0xFA, 0xD9, 0xFC, 0xD9, 0x6C, 0x24, 0xF8});
  }

  // st0 := st0 ^ n with Potenz's multiplications (r starts as the first odd factor).
  void Ganzpotenz(int32_t zahl) {
    if (zahl == 0) {
      PruefeEndlich();  // the base is dropped: an inf in it must not vanish
      B({0xDD, 0xD8, 0xD9, 0xE8});  // fstp st0; fld1
      return;
    }
    AbbruchWennNullVergleich(0x84);  // je: 0^n is the interpreter's own rule
    long n = zahl < 0 ? -static_cast<long>(zahl) : zahl;
    bool r = false;  // st0 = q, st1 = r once r exists
    while (n > 0) {
      if (n & 1) {
        if (r) {
          B({0xDC, 0xC9});  // fmul st1, st0
        } else {
          Dup();  // 1 * q is exactly q
        }
        r = true;
        --n;
      } else {
        n >>= 1;
        B({0xD8, 0xC8});  // fmul st0, st0
      }
    }
    Pop();  // r remains
    if (zahl < 0) {
      PruefeEndlich();
      B({0xD9, 0xE8, 0xDE, 0xF1});  // fld1; fdivrp: 1/r (1/0 is inf)
    }
  }

  void Sinus() {
    PruefeWinkel();
    B({0xD9, 0xFE});
  }
  void Kosinus() {
    PruefeWinkel();
    B({0xD9, 0xFF});
  }
  void Tangens() {  // sin v / cos v; cos exactly 0 gives inf
    Dup();
    Kosinus();
    B({0xD9, 0xC9});  // fxch
    Sinus();
    B({0xDE, 0xF1});  // fdivrp: st1 = st0 / st1
    --hoehe;
  }
  void Logarithmus() {
    AbbruchWennKleiner(1e-15L);
    B({0xD9, 0xED, 0xD9, 0xC9, 0xD9, 0xF1});  // fldln2; fxch; fyl2x
  }
  void DurchKonstante(long double k) {
    LadeKonstante(k);
    B({0xDE, 0xF9});  // fdivp
    --hoehe;
  }
  void MalKonstante(long double k) {
    LadeKonstante(k);
    B({0xDE, 0xC9});  // fmulp
    --hoehe;
  }

  bool Funktion(JitArt art) {
    switch (art) {
      case kJitSin: Sinus(); break;
      case kJitCos: Kosinus(); break;
      case kJitSinGrad: MalKonstante(kGrad); Sinus(); break;
      case kJitCosGrad: MalKonstante(kGrad); Kosinus(); break;
      case kJitTan: Tangens(); break;
      case kJitTanGrad: MalKonstante(kGrad); Tangens(); break;
      case kJitAtn: PruefeEndlich(); B({0xD9, 0xE8, 0xD9, 0xF3}); break;  // fld1; fpatan
      case kJitAbs: B({0xD9, 0xE1}); break;
      case kJitSgn:
        PruefeEndlich();
        // fldz; fucomip st,st1; fstp st0; fld1; jbe +2; fchs  (0 > v: -1)
        B({0xD9, 0xEE, 0xDF, 0xE9, 0xDD, 0xD8, 0xD9, 0xE8, 0x76, 0x02, 0xD9, 0xE0});
        break;
      case kJitExp:
        PruefeEndlich();
        // fldl2e; fmulp; fld st0; frndint; fxch; fsub st0,st1; f2xm1; fld1; faddp; fscale; fstp st1
        B({0xD9, 0xEA, 0xDE, 0xC9, 0xD9, 0xC0, 0xD9, 0xFC, 0xD9, 0xC9, 0xD8, 0xE1, 0xD9, 0xF0, 0xD9, 0xE8, 0xDE, 0xC1,
           0xD9, 0xFD, 0xDD, 0xD9});
        break;
      case kJitLn: Logarithmus(); break;
      case kJitLg: Logarithmus(); DurchKonstante(kLn10); break;
      case kJitLb: Logarithmus(); DurchKonstante(kLn2); break;
      case kJitWur: AbbruchWennNullVergleich(0x87); B({0xD9, 0xFA}); break;  // ja: 0 > v
      case kJitInt: Abrunden(); break;
      case kJitRou: LadeKonstante(0.5L); B({0xDE, 0xC1}); --hoehe; Abrunden(); break;
      default: return false;
    }
    return true;
  }

  // + - * / with operands from the stack, the constant or x; the right one is on top
  // unless the left one was loaded last (then the reversed instructions apply).
  void Verbund(const Befehl& b) {
    int v = b.op - VERBUND, art = v / 9, l = (v / 3) % 3, r = v % 3;
    auto lade = [&](int m) {
      if (m == 1)
        LadeKonstante(b.wert);
      else
        LadeX();
    };
    bool umgekehrt = false;
    if (l == 0) {  // left already on the stack (below the right one if that is there too)
      if (r != 0) lade(r);
    } else if (r == 0) {  // right on the stack, left comes on top
      if (art == 3) PruefeTeiler();
      lade(l);
      umgekehrt = true;
    } else {
      lade(l);
      lade(r);
    }
    if (art == 3 && !umgekehrt) PruefeTeiler();
    static const uint8_t normal[4] = {0xC1, 0xE9, 0xC9, 0xF9};  // faddp fsubp fmulp fdivp (DE xx)
    static const uint8_t rueck[4] = {0xC1, 0xE1, 0xC9, 0xF1};   // faddp fsubrp fmulp fdivrp
    B({0xDE, umgekehrt ? rueck[art] : normal[art]});
    --hoehe;
  }

  bool Befehlsfolge(const Programm& p) {
    for (const Befehl& b : p) {
      if (b.op >= VERBUND) {
        Verbund(b);
        continue;
      }
      switch (b.op) {
        case KONST: LadeKonstante(b.wert); break;
        case VARX: LadeX(); break;
        case XPOWI: LadeX(); Ganzpotenz(b.zahl); break;
        case POWI: Ganzpotenz(b.zahl); break;
        case FUNK:
          if (!Funktion(FunktionNr(b.funktion).jit)) return false;
          break;
        default: return false;  // reports, parameters evaluated each time, general powers
      }
    }
    return hoehe == 1;
  }

  // A generated body taken out of `code`, so that a prologue can be written before it.
  struct Rumpf {
    std::vector<uint8_t> code;
    std::vector<size_t> stellen, index;
    std::vector<Abbruch> ausgaenge;
  };
  Rumpf RumpfAbnehmen() {
    Rumpf r{std::move(code), std::move(konstStellen), std::move(konstIndex), std::move(abbrueche)};
    code.clear();
    konstStellen.clear();
    konstIndex.clear();
    abbrueche.clear();
    return r;
  }
  // Moves the body behind what `code` holds now (its constant and exit positions with it).
  void RumpfAnhaengen(const Rumpf& r) {
    size_t versatz = code.size();
    code.insert(code.end(), r.code.begin(), r.code.end());
    for (size_t i = 0; i < r.stellen.size(); ++i) {
      konstStellen.push_back(r.stellen[i] + versatz);
      konstIndex.push_back(r.index[i]);
    }
    for (Abbruch a : r.ausgaenge) {
      a.stelle += versatz;
      abbrueche.push_back(a);
    }
  }
  // Points every exit jump at code that drops `unten` + its height from the x87 stack, then
  // runs `schluss`.
  void Ausgaenge(int unten, std::initializer_list<uint8_t> schluss) {
    for (const Abbruch& a : abbrueche) {
      int32_t rel = static_cast<int32_t>(code.size() - (a.stelle + 4));
      std::memcpy(&code[a.stelle], &rel, 4);
      for (int i = 0; i < a.hoehe + unten; ++i) B({0xDD, 0xD8});
      B(schluss);
    }
  }
  void RundungVorbereiten() {
    // fnstcw [rsp-8]; [rsp-6] := the control word with rounding toward -inf
    B({0xD9, 0x7C, 0x24, 0xF8, 0x0F, 0xB7, 0x44, 0x24, 0xF8, 0x25, 0xFF, 0xF3, 0x00, 0x00, 0x0D, 0x00, 0x04, 0x00,
       0x00, 0x66, 0x89, 0x44, 0x24, 0xFA});
  }
  std::vector<uint8_t> PoolAnhaengen() {
    while (code.size() % 16) code.push_back(0xCC);
    size_t konstAnfang = code.size();
    for (const PoolEintrag& k : pool) {
      uint8_t bytes[16] = {};
      if (k.doppelt) {
        double d = static_cast<double>(k.wert);
        std::memcpy(bytes, &d, 8);
      } else {
        std::memcpy(bytes, &k.wert, 10);
      }
      code.insert(code.end(), bytes, bytes + 16);
    }
    for (size_t i = 0; i < konstStellen.size(); ++i) {
      size_t ziel = konstAnfang + 16 * konstIndex[i];
      int32_t rel = static_cast<int32_t>(ziel - (konstStellen[i] + 4));
      std::memcpy(&code[konstStellen[i]], &rel, 4);
    }
    return code;
  }

  // Real f(const Real* x, int* aufgegeben)
  std::vector<uint8_t> Fertig(const Programm& p, bool& gut) {
    code.clear();
    gut = Befehlsfolge(p);
    if (!gut) return {};
    PruefeEndlich();
    const Rumpf rumpf = RumpfAbnehmen();
    if (xImStapel) B({0xDB, 0x2F});  // fld tword [rdi]
    if (mitRundung) RundungVorbereiten();
    RumpfAnhaengen(rumpf);
    if (xImStapel) B({0xDD, 0xD9});  // fstp st1: the result stays in st0, where it is returned
    B({0xC3});
    // Give-up exits: drop what is on the x87 stack, return 1.
    Ausgaenge(X(), {0xC7, 0x06, 0x01, 0x00, 0x00, 0x00, 0xD9, 0xEE, 0xC3});  // mov dword [rsi],1; fldz; ret
    return PoolAnhaengen();
  }

  // size_t f(const Real* xs, Real* ys, size_t n): the samples in order; returns the index of
  // the first one it gives up on (n if none). rcx counts, rdi and rsi walk the arrays.
  std::vector<uint8_t> FertigStapel(const Programm& p, bool& gut) {
    code.clear();
    gut = Befehlsfolge(p);
    if (!gut) return {};
    const Rumpf rumpf = RumpfAbnehmen();
    if (mitRundung) RundungVorbereiten();
    for (size_t j = residenten.size(); j-- > 0;) AusPool(residenten[j]);
    B({0x31, 0xC9, 0x48, 0x85, 0xD2, 0x0F, 0x84, 0, 0, 0, 0});  // xor ecx,ecx; test rdx,rdx; jz ende
    size_t zumEnde = code.size() - 4;
    size_t schleife = code.size();
    if (xImStapel) B({0xDB, 0x2F});  // fld tword [rdi]
    RumpfAnhaengen(rumpf);
    if (xImStapel) B({0xDD, 0xD9});  // fstp st1
    // fstp tword [rsi]; add rdi,16; add rsi,16; inc rcx; cmp rcx,rdx; jb schleife
    B({0xDB, 0x3E, 0x48, 0x83, 0xC7, 0x10, 0x48, 0x83, 0xC6, 0x10, 0x48, 0xFF, 0xC1, 0x48, 0x39, 0xD1, 0x0F, 0x82});
    int32_t zurueck = static_cast<int32_t>(schleife - (code.size() + 4));
    B({0, 0, 0, 0});
    std::memcpy(&code[code.size() - 4], &zurueck, 4);
    int32_t vor = static_cast<int32_t>(code.size() - (zumEnde + 4));
    std::memcpy(&code[zumEnde], &vor, 4);
    for (size_t j = 0; j < residenten.size(); ++j) B({0xDD, 0xD8});
    B({0x48, 0x89, 0xC8, 0xC3});  // mov rax,rcx; ret
    Ausgaenge(X() + static_cast<int>(residenten.size()), {0x48, 0x89, 0xC8, 0xC3});
    return PoolAnhaengen();
  }

private:
  bool stapel_;
};

// Highest x87 stack use of the program's own values (loads for an operation included).
int Tiefe(const Programm& p) {
  int t = 0, m = 0;
  for (const Befehl& b : p) {
    if (b.op >= VERBUND) {
      int v = b.op - VERBUND, l = (v / 3) % 3, r = v % 3;
      m = std::max(m, t + (l != 0) + (r != 0));
      t += 1 - (l == 0) - (r == 0);
    } else if (b.op == KONST || b.op == VARX || b.op == XPOWI) {
      m = std::max(m, ++t);
    }
  }
  return m;
}
}  // namespace

JitCode::~JitCode() {
  if (speicher) munmap(speicher, groesse);
}

void JitErlauben(bool ja) { erlaubt = ja; }
bool JitErlaubt() { return erlaubt; }
void JitZuruecksetzen() { erlaubt = true; }

namespace {
// Constants worth a register for the whole batch: those compared with or loaded most often,
// ones without a short load (fld m80) first.
std::vector<long double> Residenten(const Programm& programm, bool xImStapel, int frei) {
  Emitter probe(true);
  probe.xImStapel = xImStapel;
  bool gut;
  probe.FertigStapel(programm, gut);
  std::vector<std::pair<long double, int>> g;
  for (const auto& [k, n] : probe.gebrauch)
    if (!GleicheBits(k, 0.0L) && !GleicheBits(k, 1.0L)) g.push_back({k, n + (AlsDouble(k) ? 0 : 1000)});
  std::stable_sort(g.begin(), g.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<long double> r;
  for (const auto& [k, n] : g)
    if (static_cast<int>(r.size()) < frei) r.push_back(k);
  return r;
}

bool NurEndlicheKonstanten(const Programm& programm) {
  for (const Befehl& b : programm)
    if (!std::isfinite(b.wert)) return false;
  return true;
}
}  // namespace

std::unique_ptr<JitCode> JitUebersetzen(const Programm& programm) {
  int tiefe = Tiefe(programm);
  if (!erlaubt || programm.empty() || tiefe + kReserve > kX87Register) return nullptr;
  Emitter e(false);
  e.xImStapel = tiefe + kReserve + 1 <= kX87Register;
  bool gut;
  std::vector<uint8_t> code = e.Fertig(programm, gut);
  if (!gut) return nullptr;
  // The batch relies on the flags: an inf or NaN must not come in as a constant.
  std::vector<uint8_t> stapel;
  if (NurEndlicheKonstanten(programm)) {
    Emitter s(true);
    s.xImStapel = e.xImStapel;
    s.residenten = Residenten(programm, s.xImStapel, kX87Register - kReserve - tiefe - s.X());
    stapel = s.FertigStapel(programm, gut);
    if (!gut) stapel.clear();
  }
  size_t stapelAnfang = (code.size() + 63) / 64 * 64;
  size_t gesamt = stapel.empty() ? code.size() : stapelAnfang + stapel.size();
  size_t seite = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  size_t groesse = (gesamt + seite - 1) / seite * seite;
  void* m = mmap(nullptr, groesse, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return nullptr;
  auto* bytes = static_cast<uint8_t*>(m);
  std::memset(bytes, 0xCC, groesse);
  std::memcpy(bytes, code.data(), code.size());
  if (!stapel.empty()) std::memcpy(bytes + stapelAnfang, stapel.data(), stapel.size());
  if (mprotect(m, groesse, PROT_READ | PROT_EXEC) != 0) {
    munmap(m, groesse);
    return nullptr;
  }
  auto j = std::make_unique<JitCode>();
  j->speicher = m;
  j->groesse = groesse;
  j->f = reinterpret_cast<Real (*)(const Real*, int*)>(m);
  if (!stapel.empty()) j->stapel = reinterpret_cast<size_t (*)(const Real*, Real*, size_t)>(bytes + stapelAnfang);
  return j;
}

namespace {
constexpr unsigned kFehlerflaggen = 0x0D;  // invalid operation, division by zero, overflow

inline unsigned Statuswort() {
  unsigned short s;
  asm volatile("fnstsw %0" : "=a"(s) : : "memory");
  return s;
}
inline void FlaggenLoeschen() { asm volatile("fnclex" : : : "memory"); }
}  // namespace

size_t JitWerte(const JitCode& j, const Real* xs, Real* ys, size_t n) {
  // Runs grow from a few samples: after a give-up the caller starts again right behind it,
  // and a run with a raised flag is computed again sample by sample.
  size_t fertig = 0, lauf = 8;
  bool sauber = false;
  while (fertig < n) {
    size_t ende = fertig;
    while (ende < n && ende - fertig < lauf && std::isfinite(xs[ende])) ++ende;
    if (ende == fertig || !j.stapel) {
      // An inf or NaN x (the batch would take it silently), or no batch code.
      int aufgegeben = 0;
      Real y = j.f(&xs[fertig], &aufgegeben);
      if (aufgegeben) return fertig;
      ys[fertig++] = y;
      sauber = false;
      continue;
    }
    if (!sauber && (Statuswort() & kFehlerflaggen)) FlaggenLoeschen();
    size_t k = j.stapel(xs + fertig, ys + fertig, ende - fertig);
    sauber = !(Statuswort() & kFehlerflaggen);
    if (!sauber) {
      for (size_t i = fertig; i < ende; ++i) {
        int aufgegeben = 0;
        Real y = j.f(&xs[i], &aufgegeben);
        if (aufgegeben) return i;
        ys[i] = y;
      }
      k = ende - fertig;
    }
    fertig += k;
    if (fertig < ende) return fertig;
    lauf = std::min<size_t>(lauf * 2, 256);
  }
  return n;
}
