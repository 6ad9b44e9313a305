/*
 * Long decimal integers, read and printed as fixed-point numbers. Element 0 of a bint is the sign,
 * 1 or -1; behind it come limbs of four decimal digits, lowest first, and zero is {1, 0}. Addition
 * and subtraction split off the magnitude with Betragsteil, work on it with Vergleich, Summe and
 * Differenz, and rebuild the number with AusBetrag. Reading and printing both take the number of
 * places from the shared gZustand and do not store it in the value, so it must stay the same in
 * between.
 */
#include "bint.h"

#include <algorithm>
#include <cmath>

#include "bintintern.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"

using namespace bintintern;

namespace {
GenauZustand gZustand;
}

GenauZustand& genauZustand() { return gZustand; }
// Assigns into the same object, so references from genauZustand() stay valid.
void GenauZustandZuruecksetzen() { gZustand = GenauZustand{}; }

namespace bintintern {

Mag Betragsteil(const bint& b) {
  if (b.size() < 2) return {};
  Mag m(b.begin() + 1, b.end());
  Kuerzen(m);
  return m;
}

// Drops the sign of an empty magnitude, so zero never comes out negative.
bint AusBetrag(int vorzeichen, Mag m) {
  Kuerzen(m);
  bint b;
  b.reserve(m.size() + 1);
  b.push_back(m.empty() ? 1 : (vorzeichen < 0 ? -1 : 1));
  if (m.empty()) b.push_back(0);
  else b.insert(b.end(), m.begin(), m.end());
  return b;
}

// Expects limbs from 0 to kBasis - 1. Zero limbs at the top are skipped first, so the longer
// number is the larger.
int Vergleich(const std::int32_t* a, std::size_t na, const std::int32_t* b, std::size_t nb) {
  na = OhneNullen(a, na);
  nb = OhneNullen(b, nb);
  if (na != nb) return na < nb ? -1 : 1;
  for (std::size_t i = na; i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

Mag Summe(const std::int32_t* a, std::size_t na, const std::int32_t* b, std::size_t nb) {
  if (na < nb) {
    std::swap(a, b);
    std::swap(na, nb);
  }
  // One limb more for the last carry: 9999 + 1 gives limb 0 and carry 1, so {0, 1}.
  Mag r(na + 1);
  std::int32_t c = 0;
  for (std::size_t i = 0; i < na; ++i) {
    std::int32_t s = a[i] + (i < nb ? b[i] : 0) + c;
    c = s >= kBasis;
    r[i] = c ? s - kBasis : s;
  }
  r[na] = c;
  Kuerzen(r);
  return r;
}

// Needs a >= b, since a borrow left at the end is dropped; BintAddieren compares first. {0, 1} -
// {1} borrows to 9999 and leaves {9999}.
Mag Differenz(const std::int32_t* a, std::size_t na, const std::int32_t* b, std::size_t nb) {
  Mag r(a, a + na);
  std::int32_t c = 0;
  for (std::size_t i = 0; i < na; ++i) {
    std::int32_t s = r[i] - (i < nb ? b[i] : 0) - c;
    c = s < 0;
    r[i] = c ? s + kBasis : s;
  }
  Kuerzen(r);
  return r;
}

bool Unterbrechen() {
  // Events run first, so a request to stop that they raise is seen at once.
  oberflaeche().Nachrichten();
  return gZustand.AbbruchGewuenscht;
}

double ErlaubteStellen() {
  // A raw fixed-point product carries twice the places; only the digits beyond them count.
  return static_cast<double>(gZustand.MaxStellen) + 2.0 * std::max(0, gZustand.Nachkommastellen) + 8;
}

// Counts four digits per limb: MaxStellen 1000 and 20 places allow 1048 digits, so 262 limbs pass
// and 263 throw.
void Groessepruefen(std::size_t limbs) {
  if (static_cast<double>(limbs) * 4 > ErlaubteStellen()) throw BintFehler("Wert zu groß"_cp);
}

namespace {
// The four digits of every limb value, so that long numbers print without divisions.
struct Vierergruppen {
  char z[kBasis * 4];
  constexpr Vierergruppen() : z() {
    for (int v = 0; v < kBasis; ++v) {
      z[4 * v] = static_cast<char>('0' + v / 1000);
      z[4 * v + 1] = static_cast<char>('0' + v / 100 % 10);
      z[4 * v + 2] = static_cast<char>('0' + v / 10 % 10);
      z[4 * v + 3] = static_cast<char>('0' + v % 10);
    }
  }
};
constexpr Vierergruppen kGruppen;
}  // namespace

void ZiffernAnhaengen(std::string& s, const std::int32_t* m, std::size_t n) {
  if (n == 0) {
    s += '0';
    return;
  }
  // Only the top limb goes without leading zeros, so it must not be 0 itself: {5, 12} prints 12
  // and then 0005.
  s += std::to_string(m[n - 1]);
  std::size_t p = s.size();
  s.resize(p + 4 * (n - 1));
  char* ziel = s.data() + p;
  for (std::size_t i = n - 1; i-- > 0; ziel += 4) std::copy_n(kGruppen.z + 4 * m[i], 4, ziel);
}

}  // namespace bintintern

bint GanzzahlZuBint(long long n) {
  // Negated as unsigned, because the smallest long long has no positive counterpart.
  unsigned long long u = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  Mag m;
  while (u > 0) {
    m.push_back(static_cast<std::int32_t>(u % kBasis));
    u /= kBasis;
  }
  return AusBetrag(n < 0 ? -1 : 1, std::move(m));
}

bint ZiffernZuBint(const std::string& text) {
  std::size_t anfang = (!text.empty() && text[0] == '-') ? 1 : 0;
  Mag m;
  m.reserve((text.size() - anfang) / 4 + 1);
  // Cuts groups of four from the right: "-1234567" gives limbs 4567 and 123. An empty text or a
  // lone minus gives zero.
  for (std::size_t ende = text.size(); ende > anfang;) {
    std::size_t von = ende >= anfang + 4 ? ende - 4 : anfang;
    std::int32_t limb = 0;
    for (std::size_t i = von; i < ende; ++i) {
      char c = text[i];
      if (c < '0' || c > '9') throw BintFehler("'" + text + "' ist kein gültiger Integerwert"_cp);
      limb = limb * 10 + (c - '0');
    }
    m.push_back(limb);
    ende = von;
  }
  return AusBetrag(anfang ? -1 : 1, std::move(m));
}

std::string BintZiffern(const bint& b) {
  const std::size_t n = b.size() < 2 ? 0 : OhneNullen(b.data() + 1, b.size() - 1);
  std::string s;
  s.reserve(n * 4 + 2);
  if (n > 0 && Vorzeichen(b) < 0) s += '-';
  ZiffernAnhaengen(s, b.data() + 1, n);
  return s;
}

void Normalisieren(bint& b) {
  if (b.size() < 2) {
    b = {1, 0};
    return;
  }
  int vorzeichen = b[0] < 0 ? -1 : 1;
  // Floor carries settle limbs of any size and sign; a negative final carry means the
  // value changed sign, so the magnitudes are negated and carried once more.
  for (int runde = 0; runde < 2; ++runde) {
    // The 64-bit sums leave room for carries on full 32-bit limbs. A sign change traced: {1, -5}
    // settles to 9995 with carry -1, so the limb becomes 5, the sign flips, and the second round
    // yields {-1, 5}.
    std::vector<std::int64_t> w(b.begin() + 1, b.end());
    std::int64_t c = 0;
    for (auto& v : w) {
      std::int64_t s = v + c;
      std::int64_t r = s % kBasis;
      if (r < 0) r += kBasis;
      c = (s - r) / kBasis;
      v = r;
    }
    if (c < 0) {
      for (std::size_t i = 1; i < b.size(); ++i) b[i] = -b[i];
      vorzeichen = -vorzeichen;
      continue;
    }
    while (c > 0) {
      w.push_back(c % kBasis);
      c /= kBasis;
    }
    Mag m(w.begin(), w.end());
    b = AusBetrag(vorzeichen, std::move(m));
    return;
  }
}

bool IstNull(const bint& b) { return OhneNullen(b.data() + 1, b.size() < 2 ? 0 : b.size() - 1) == 0; }

bool BetragKleiner(const bint& a, const bint& b) {
  Mag x = Betragsteil(a), y = Betragsteil(b);
  return Vergleich(x.data(), x.size(), y.data(), y.size()) < 0;
}

// Compares normalised copies, so {1, 5} and {1, 5, 0} are equal.
bool Gleich(const bint& a, const bint& b) {
  bint x = a, y = b;
  Normalisieren(x);
  Normalisieren(y);
  return x == y;
}

bint BintAddieren(const bint& a, const bint& b) {
  Mag x = Betragsteil(a), y = Betragsteil(b);
  int sa = Vorzeichen(a), sb = Vorzeichen(b);
  if (sa == sb) return AusBetrag(sa, Summe(x.data(), x.size(), y.data(), y.size()));
  // The smaller magnitude is taken from the larger, as Differenz needs, and the larger gives the
  // sign: 5 + (-8) is -3.
  if (Vergleich(x.data(), x.size(), y.data(), y.size()) < 0)
    return AusBetrag(sb, Differenz(y.data(), y.size(), x.data(), x.size()));
  return AusBetrag(sa, Differenz(x.data(), x.size(), y.data(), y.size()));
}

bint BintSubtrahieren(const bint& a, const bint& b) {
  bint n = b.size() < 2 ? bint{1, 0} : b;
  n[0] = -Vorzeichen(b);
  return BintAddieren(a, n);
}

bint Betrag(const bint& b) {
  bint r = b.size() < 2 ? bint{1, 0} : b;
  r[0] = 1;
  return r;
}

bint RealZuBint(Real x) {
  Real a = std::fabs(x);
  Real ganz = std::trunc(a);
  // The negated test refuses NaN along with 2^31 and above.
  if (!(ganz < 2147483648.0L)) throw BintFehler("Ungültige Gleitkommaoperation"_cp);
  std::string ziffern = std::to_string(static_cast<long long>(ganz));
  Real f = a - ganz;
  // Further digits are cut, not rounded: -1.25 with two places gives the digits 125 and then the
  // minus.
  for (int i = 0; i < gZustand.Nachkommastellen; ++i) {
    f *= 10;
    int d = static_cast<int>(f);
    f -= d;
    ziffern += char('0' + d);
  }
  bint b = ZiffernZuBint(ziffern);
  if (x < 0 && !IstNull(b)) b[0] = -1;
  return b;
}

bint TextZuBint(const std::string& text) {
  std::size_t p = text.find('.');
  if (p == std::string::npos) p = text.find(',');
  std::string vor = text.substr(0, p);
  std::string nach = p == std::string::npos ? std::string() : text.substr(p + 1);
  const int stellen = gZustand.Nachkommastellen;
  // Read from the text, because the integer part of -0.5 is zero and keeps no sign.
  bool negativ = vor.find('-') != std::string::npos;
  bint ganz = ZiffernZuBint(vor);
  for (std::size_t i = 0; i < nach.size(); ++i) {
    char c = nach[i];
    if (c < '0' || c > '9') throw BintFehler("'" + text + "' ist kein gültiger Integerwert"_cp);
  }
  // Surplus digits are cut off, but the loop above has checked them too.
  const std::size_t genutzt = std::min<std::size_t>(nach.size(), static_cast<std::size_t>(std::max(0, stellen)));
  if (stellen >= 0 && stellen % 4 == 0) {
    // Limbs straight from the digits: whole limbs of places below the integer part.
    const std::size_t k = static_cast<std::size_t>(stellen) / 4;
    const std::size_t ng = ganz.size() - 1;
    bint b(1 + k + ng, 0);
    b[0] = 1;
    // Each digit goes to its power of ten: with four places 3.5 adds 5 * 1000 to limb 1, and the 3
    // lands in limb 2, {1, 5000, 3}.
    for (std::size_t j = 0; j < genutzt; ++j) {
      const std::size_t von_rechts = static_cast<std::size_t>(stellen) - 1 - j;
      static constexpr std::int32_t kStelle[4] = {1, 10, 100, 1000};
      b[1 + von_rechts / 4] += (nach[j] - '0') * kStelle[von_rechts % 4];
    }
    std::copy(ganz.begin() + 1, ganz.end(), b.begin() + 1 + static_cast<long>(k));
    b.resize(1 + OhneNullen(b.data() + 1, b.size() - 1));
    if (b.size() == 1) return {1, 0};
    if (negativ) b[0] = -1;
    return b;
  }
  // The integer part and the first `stellen` fraction digits form one digit text.
  std::string ziffern = BintZiffern(Betrag(ganz));
  std::string teil = nach.substr(0, genutzt);
  ziffern += teil;
  // Zeros fill up the places: with three, 1.5 becomes 1500.
  ziffern.append(static_cast<std::size_t>(stellen) - teil.size(), '0');
  bint b = ZiffernZuBint(ziffern);
  if (negativ && !IstNull(b)) b[0] = -1;
  return b;
}

namespace {
// Shortens the decimal text by the rules of the sheet: a lone noise digit after more than
// ten zeros disappears, a fraction of nines but the last digit rounds up. Returns the
// length of t to keep.
std::size_t Glaetten(const std::string& t, std::size_t komma, bool& aufrunden) {
  aufrunden = false;
  std::size_t n = t.size();
  if (n - komma - 1 >= 2) {
    char c = t[n - 2];
    if (c == '0') {
      std::size_t e = n - 1;
      while (e > 0 && t[e - 1] == '0') --e;
      // n - e counts the zeros and the last digit, so ten zeros are enough.
      if (n - e > 10) return e;
    } else if (c == '9') {
      std::size_t e = n - 1;
      while (e > 0 && t[e - 1] == '9') --e;
      // The nines reach back to the separator: 2.9998 is cut to 2 and rounded up to 3.
      if (e == komma + 1) {
        aufrunden = true;
        return komma;
      }
    }
  }
  std::size_t e = n;
  while (e > komma + 1 && t[e - 1] == '0') --e;
  return e;
}
}  // namespace

std::string BintText(const bint& b) {
  if (gZustand.AbbruchGewuenscht) return "Abbruch!";
  const std::size_t stellen = static_cast<std::size_t>(std::max(0, gZustand.Nachkommastellen));
  const std::size_t n = b.size() < 2 ? 0 : OhneNullen(b.data() + 1, b.size() - 1);
  const bool negativ = n > 0 && Vorzeichen(b) < 0;
  // Built in place: the text of a long number is as long as the number.
  std::string t;
  t.reserve(4 * n + stellen + 3);
  if (negativ) t += '-';
  const std::size_t anfang = t.size();
  ZiffernAnhaengen(t, b.data() + 1, n);
  const std::size_t laenge = t.size() - anfang;
  // Gives numbers below one their leading zeros: 5 with three places becomes 0005 and then 0.005.
  if (laenge <= stellen) t.insert(anfang, stellen + 1 - laenge, '0');
  const std::size_t komma = t.size() - stellen;
  t.insert(komma, 1, Dezimalzeichen());
  bool aufrunden;
  const std::size_t ende = Glaetten(t, komma, aufrunden);
  if (aufrunden) {
    bint eins = ZiffernZuBint("1" + std::string(stellen, '0'));
    // The fraction is all zeros now, so this inner call cannot round up again; the sign is put
    // back afterwards.
    std::string r = BintText(BintAddieren(ZiffernZuBint(t.substr(anfang, komma - anfang) + std::string(stellen, '0')), eins));
    return negativ ? "-" + r : r;
  }
  t.resize(ende);
  // A fraction trimmed away completely takes its separator along.
  if (t.back() == Dezimalzeichen()) t.pop_back();
  return t;
}
