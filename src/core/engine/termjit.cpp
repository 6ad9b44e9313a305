#include "termjit.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <algorithm>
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

class Emitter {
public:
  std::vector<uint8_t> code;
  std::vector<long double> konstanten;
  std::vector<size_t> konstStellen;  // disp32 positions and their constant index
  std::vector<size_t> konstIndex;
  struct Abbruch {
    size_t stelle;  // rel32 position of the jump
    int hoehe;      // x87 values to drop before giving up
  };
  std::vector<Abbruch> abbrueche;
  bool mitRundung = false;
  bool xImStapel = false;  // x stays below the values as st(hoehe)
  int hoehe = 0;  // x87 stack height at the current position (x not counted)

  void B(std::initializer_list<uint8_t> b) { code.insert(code.end(), b); }

  // fld tword [rip + constant]
  void LadeKonstante(long double k) {
    size_t i = 0;
    while (i < konstanten.size() && std::memcmp(&konstanten[i], &k, 10) != 0) ++i;
    if (i == konstanten.size()) konstanten.push_back(k);
    B({0xDB, 0x2D});
    konstStellen.push_back(code.size());
    konstIndex.push_back(i);
    B({0, 0, 0, 0});
    ++hoehe;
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
  void PruefeEndlich() { AbbruchWennBetragKleiner(std::numeric_limits<long double>::max(), 0x82); }  // jb
  // A divisor below 1e-15 in magnitude (reported by the interpreter) or not finite.
  void PruefeTeiler() {
    Dup();
    B({0xD9, 0xE1});  // fabs
    LadeKonstante(1e-15L);
    Fucomip();
    Sprung(0x87);  // ja: 1e-15 > |v|
    LadeKonstante(std::numeric_limits<long double>::max());
    Fucomip();
    Sprung(0x82);  // jb: max < |v| or unordered
    Pop();
  }
  // fsin and fcos leave |v| >= 2^63 unchanged; the interpreter gives 0 there.
  void PruefeWinkel() { AbbruchWennBetragKleiner(9223372036854775808.0L, 0x86); }  // jbe
  void AbbruchWennKleiner(long double grenze) {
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

  std::vector<uint8_t> Fertig(const Programm& p, bool& gut) {
    code.clear();
    gut = Befehlsfolge(p);
    if (!gut) return {};
    PruefeEndlich();
    std::vector<uint8_t> rumpf = std::move(code);
    code.clear();
    if (xImStapel) B({0xDB, 0x2F});  // fld tword [rdi]
    if (mitRundung) {
      // fnstcw [rsp-8]; [rsp-6] := the control word with rounding toward -inf
      B({0xD9, 0x7C, 0x24, 0xF8, 0x0F, 0xB7, 0x44, 0x24, 0xF8, 0x25, 0xFF, 0xF3, 0x00, 0x00, 0x0D, 0x00, 0x04, 0x00,
         0x00, 0x66, 0x89, 0x44, 0x24, 0xFA});
    }
    size_t versatz = code.size();
    code.insert(code.end(), rumpf.begin(), rumpf.end());
    for (size_t& s : konstStellen) s += versatz;
    if (xImStapel) B({0xDD, 0xD9});  // fstp st1: the result stays in st0, where it is returned
    B({0xC3});
    // Give-up exits: drop what is on the x87 stack, return 1.
    for (const Abbruch& a : abbrueche) {
      int32_t rel = static_cast<int32_t>(code.size() - (a.stelle + versatz + 4));
      std::memcpy(&code[a.stelle + versatz], &rel, 4);
      for (int i = 0; i < a.hoehe + (xImStapel ? 1 : 0); ++i) B({0xDD, 0xD8});
      B({0xC7, 0x06, 0x01, 0x00, 0x00, 0x00, 0xD9, 0xEE, 0xC3});  // mov dword [rsi],1; fldz; ret
    }
    while (code.size() % 16) code.push_back(0xCC);
    size_t konstAnfang = code.size();
    for (long double k : konstanten) {
      uint8_t bytes[16] = {};
      std::memcpy(bytes, &k, 10);
      code.insert(code.end(), bytes, bytes + 16);
    }
    for (size_t i = 0; i < konstStellen.size(); ++i) {
      size_t ziel = konstAnfang + 16 * konstIndex[i];
      int32_t rel = static_cast<int32_t>(ziel - (konstStellen[i] + 4));
      std::memcpy(&code[konstStellen[i]], &rel, 4);
    }
    return code;
  }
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

std::unique_ptr<JitCode> JitUebersetzen(const Programm& programm) {
  int tiefe = Tiefe(programm);
  if (!erlaubt || programm.empty() || tiefe + kReserve > kX87Register) return nullptr;
  Emitter e;
  e.xImStapel = tiefe + kReserve + 1 <= kX87Register;
  bool gut;
  std::vector<uint8_t> code = e.Fertig(programm, gut);
  if (!gut) return nullptr;
  size_t seite = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  size_t groesse = (code.size() + seite - 1) / seite * seite;
  void* m = mmap(nullptr, groesse, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return nullptr;
  std::memcpy(m, code.data(), code.size());
  if (mprotect(m, groesse, PROT_READ | PROT_EXEC) != 0) {
    munmap(m, groesse);
    return nullptr;
  }
  auto j = std::make_unique<JitCode>();
  j->speicher = m;
  j->groesse = groesse;
  j->f = reinterpret_cast<Real (*)(const Real*, int*)>(m);
  return j;
}
