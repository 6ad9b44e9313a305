#include "bint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>

#include "bintintern.h"
#include "bintquotient.h"
#include "bintreihen.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"

using namespace bintintern;

namespace {
GenauZustand gZustand;

// A handful of powers of ten: a run uses 10^places, 10^(2 places) and a few neighbours.
struct Zehnerpotenzen {
  static constexpr std::size_t kPlaetze = 6;
  std::array<unsigned long, kPlaetze> n{};
  std::array<mpz_class, kPlaetze> wert;
  std::array<bool, kPlaetze> belegt{};
  std::size_t naechster = 0;
};
Zehnerpotenzen gPotenzen;
}  // namespace

GenauZustand& genauZustand() { return gZustand; }
void GenauZustandZuruecksetzen() {
  gZustand = GenauZustand{};
  gPotenzen = Zehnerpotenzen{};
  bintreihen::VorratLeeren();
}

bint::bint(std::initializer_list<long long> zeichenUndLimbs) {
  if (zeichenUndLimbs.size() < 2) return;
  auto it = zeichenUndLimbs.begin();
  const long long zeichen = *it;
  mpz_class basis = 1;
  for (++it; it != zeichenUndLimbs.end(); ++it) {
    mpz_class limb;
    mpz_set_si(limb.get_mpz_t(), static_cast<long>(*it));
    m_ += limb * basis;
    basis *= 10000;
  }
  if (zeichen < 0) m_ = -m_;
}

const mpz_class& bint::m() const { return quelle_ ? quelle_->Mantisse() : m_; }

int bint::Vorzeichen() const {
  if (quelle_) return quelle_->negativ ? -1 : 1;
  return sgn(m_);
}

bool bint::operator==(const bint& o) const { return Gleich(*this, o); }

void PrintTo(const bint& b, std::ostream* os) { *os << BintZiffern(b); }

namespace bintintern {

const mpz_class& Zehnhoch(unsigned long n) {
  Zehnerpotenzen& p = gPotenzen;
  for (std::size_t i = 0; i < p.kPlaetze; ++i)
    if (p.belegt[i] && p.n[i] == n) return p.wert[i];
  const std::size_t i = p.naechster;
  p.naechster = (p.naechster + 1) % p.kPlaetze;
  mpz_ui_pow_ui(p.wert[i].get_mpz_t(), 10, n);
  p.n[i] = n;
  p.belegt[i] = true;
  return p.wert[i];
}

mpz_class Roh(const bint& b) {
  if (b.d <= 0) return b.m();
  return b.m() * Zehnhoch(static_cast<unsigned long>(b.d));
}

unsigned long Skala() { return static_cast<unsigned long>(std::max(0, gZustand.Nachkommastellen) / 4 * 4); }

long Angleichen(const bint& a, const bint& b, mpz_class& x, mpz_class& y) {
  if (a.d == b.d) {
    x = a.m();
    y = b.m();
  } else if (a.d < b.d) {
    x = a.m();
    y = b.m() * Zehnhoch(static_cast<unsigned long>(b.d - a.d));
  } else {
    x = a.m() * Zehnhoch(static_cast<unsigned long>(a.d - b.d));
    y = b.m();
  }
  return std::min(a.d, b.d);
}

void RundTeilen(mpz_class& q, const mpz_class& n, const mpz_class& t) {
  mpz_class r;
  mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), t.get_mpz_t());
  if (sgn(r) == 0) return;
  r *= 2;
  if (mpz_cmpabs(r.get_mpz_t(), t.get_mpz_t()) >= 0) {
    if ((sgn(n) < 0) != (sgn(t) < 0)) q -= 1;
    else q += 1;
  }
}

mpz_class OhneStellen(const bint& b, unsigned long s) {
  if (static_cast<unsigned long>(b.d) >= s) return b.m() * Zehnhoch(static_cast<unsigned long>(b.d) - s);
  const unsigned long rest = s - static_cast<unsigned long>(b.d);
  // A mantissa with fewer digits than the divisor rounds to zero without a division.
  if (mpz_sizeinbase(b.m().get_mpz_t(), 10) + 1 < rest) return 0;
  mpz_class q;
  RundTeilen(q, b.m(), Zehnhoch(rest));
  return q;
}

double Stellenzahl(const bint& b) {
  if (b.Vorzeichen() == 0) return 1;
  return static_cast<double>(mpz_sizeinbase(b.m().get_mpz_t(), 10)) + static_cast<double>(b.d);
}

namespace {
// Below this many digits GMP writes the text in one go; above it the number is split in
// halves by a power of ten, and "Stop" is polled between the pieces.
constexpr std::size_t kStueck = 200000;

void DezimalAnhaengen(std::string& s, const mpz_class& m, std::size_t breite) {
  if (gZustand.AbbruchGewuenscht) return;
  const std::size_t n = mpz_sizeinbase(m.get_mpz_t(), 10);
  if (n <= kStueck) {
    const std::size_t p = s.size();
    s.resize(p + n + 2);
    mpz_get_str(s.data() + p, 10, m.get_mpz_t());
    s.resize(p + std::char_traits<char>::length(s.data() + p));
    const std::size_t geschrieben = s.size() - p;
    if (breite > geschrieben) s.insert(p, breite - geschrieben, '0');
    return;
  }
  const std::size_t unten = n / 2;
  mpz_class hoch, tief;
  mpz_tdiv_qr(hoch.get_mpz_t(), tief.get_mpz_t(), m.get_mpz_t(), Zehnhoch(unten).get_mpz_t());
  if (Unterbrechen()) return;
  DezimalAnhaengen(s, hoch, breite > unten ? breite - unten : 0);
  if (Unterbrechen()) return;
  DezimalAnhaengen(s, tief, unten);
}
}  // namespace

std::optional<long long> Int32AusText(const std::string& t) {
  std::size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
  bool ok = i < t.size() && t.size() - i <= 10;
  for (std::size_t j = i; ok && j < t.size(); ++j) ok = t[j] >= '0' && t[j] <= '9';
  long long n = ok ? std::atoll(t.c_str()) : 0;
  if (!ok || n > 2147483647LL || n < -2147483648LL) return std::nullopt;
  return n;
}

std::string Dezimal(const mpz_class& m, std::size_t platz) {
  std::string s;
  mpz_class a = abs(m);
  s.reserve(std::max(mpz_sizeinbase(a.get_mpz_t(), 10) + 2, platz));
  DezimalAnhaengen(s, a, 1);
  return s;
}

bool Unterbrechen() {
  // Events run first, so a request to stop that they raise is seen at once.
  oberflaeche().Nachrichten();
  return gZustand.AbbruchGewuenscht;
}

bool VorLangerArbeit(std::size_t bits) {
  // About a million digits take GMP tens of milliseconds per product.
  if (bits < 200000) return gZustand.AbbruchGewuenscht;
  return Unterbrechen();
}

void Erhoehen(std::string& z) {
  std::size_t i = z.size();
  while (i > 0 && z[i - 1] == '9') z[--i] = '0';
  if (i == 0) z.insert(0, 1, '1');
  else ++z[i - 1];
}

double ErlaubteStellen() {
  // A raw fixed-point product carries twice the places; only the digits beyond them count.
  return static_cast<double>(gZustand.MaxStellen) + 2.0 * std::max(0, gZustand.Nachkommastellen) + 8;
}

void ZuGross(double vorKommaStellen) {
  throw BintZuGross("Wert zu groß: etwa "_cp + std::to_string(static_cast<long long>(std::ceil(vorKommaStellen))) +
                   " Stellen vor dem Komma, höchstens "_cp + std::to_string(gZustand.MaxStellen));
}

double GenaueStellenzahl(const bint& b) {
  if (b.Vorzeichen() == 0) return 1;
  std::size_t s = mpz_sizeinbase(b.m().get_mpz_t(), 10);
  // GMP's count may be one too large.
  if (s > 1 && mpz_cmpabs(b.m().get_mpz_t(), Zehnhoch(s - 1).get_mpz_t()) < 0) --s;
  return static_cast<double>(s) + static_cast<double>(b.d);
}

void Groessepruefen(const bint& a, const bint& b) {
  if (Stellenzahl(a) + Stellenzahl(b) <= ErlaubteStellen()) return;
  // Near the bound the exact digits decide, so that a product is refused whatever the
  // numbers' inner form.
  const double stellen = GenaueStellenzahl(a) + GenaueStellenzahl(b);
  if (stellen > ErlaubteStellen()) ZuGross(stellen - 2.0 * std::max(0, gZustand.Nachkommastellen));
}

}  // namespace bintintern

bint GanzzahlZuBint(long long n) {
  mpz_class m;
  mpz_set_si(m.get_mpz_t(), static_cast<long>(n));
  return bint(std::move(m), 0);
}

namespace {
// |digits| without leading zeros into a mantissa; trailing zeros become the exponent.
bint AusZiffern(const char* z, std::size_t n, bool negativ) {
  std::size_t a = 0;
  while (a < n && z[a] == '0') ++a;
  std::size_t e = n;
  while (e > a && z[e - 1] == '0') --e;
  if (a == e) return {};
  mpz_class m;
  std::string teil(z + a, e - a);
  mpz_set_str(m.get_mpz_t(), teil.c_str(), 10);
  if (negativ) m = -m;
  return bint(std::move(m), static_cast<long>(n - e));
}

[[noreturn]] void KeinInteger(const std::string& text) {
  throw BintFehler("'" + text + "' ist kein gültiger Integerwert"_cp);
}
}  // namespace

bint ZiffernZuBint(const std::string& text) {
  const std::size_t anfang = (!text.empty() && text[0] == '-') ? 1 : 0;
  for (std::size_t i = anfang; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') KeinInteger(text);
  return AusZiffern(text.data() + anfang, text.size() - anfang, anfang == 1);
}

namespace {
// Digits of |mantissa| in a text with room for `platz` characters: a kept quotient writes
// its own.
std::string Mantissenziffern(const bint& b, std::size_t platz = 0) {
  if (const Quotient* q = b.Quelle()) return QuotientZiffern(q->zaehler, q->nenner, q->e, platz);
  return Dezimal(b.m(), platz);
}
}  // namespace

std::string BintZiffern(const bint& b) {
  if (b.Vorzeichen() == 0) return "0";
  std::string s = b.Vorzeichen() < 0 ? "-" : "";
  s += Mantissenziffern(b);
  s.append(static_cast<std::size_t>(b.d), '0');
  return s;
}

void Normalisieren(bint& b) {
  if (b.Vorzeichen() == 0) b.d = 0;
}

bool IstNull(const bint& b) { return b.Vorzeichen() == 0; }

bool BetragKleiner(const bint& a, const bint& b) {
  if (b.Vorzeichen() == 0) return false;
  if (a.Vorzeichen() == 0) return true;
  // Digit counts decide most comparisons without scaling.
  const double da = Stellenzahl(a), db = Stellenzahl(b);
  if (da + 1 < db) return true;
  if (db + 1 < da) return false;
  mpz_class x, y;
  Angleichen(a, b, x, y);
  return mpz_cmpabs(x.get_mpz_t(), y.get_mpz_t()) < 0;
}

bool Gleich(const bint& a, const bint& b) {
  if (a.Vorzeichen() != b.Vorzeichen()) return false;
  if (a.d == b.d) return a.m() == b.m();
  mpz_class x, y;
  Angleichen(a, b, x, y);
  return x == y;
}

bint BintAddieren(const bint& a, const bint& b) {
  if (a.Vorzeichen() == 0) return b;
  if (b.Vorzeichen() == 0) return a;
  mpz_class x, y;
  const long d = Angleichen(a, b, x, y);
  return bint(x + y, d);
}

bint BintSubtrahieren(const bint& a, const bint& b) { return BintAddieren(a, Negiert(b)); }

namespace {
bint MitVorzeichen(const bint& b, bool negativ) {
  bint r(std::make_shared<Quotient>(b.Quelle()->MitVorzeichen(negativ)));
  // A quotient divided by a power of ten carries that power in d.
  r.d = b.d;
  return r;
}
}  // namespace

bint Betrag(const bint& b) {
  if (b.Quelle()) return MitVorzeichen(b, false);
  return bint(abs(b.m()), b.d);
}

bint Negiert(const bint& b) {
  if (b.Quelle()) return MitVorzeichen(b, !b.Quelle()->negativ);
  return bint(-b.m(), b.d);
}

bint RealZuBint(Real x) {
  Real a = std::fabs(x);
  Real ganz = std::trunc(a);
  if (!(ganz < 2147483648.0L)) throw BintFehler("Ungültige Gleitkommaoperation"_cp);
  const long places = std::max(0, gZustand.Nachkommastellen);
  if (a == ganz) {
    bint b = GanzzahlZuBint(static_cast<long long>(x < 0 ? -ganz : ganz));
    if (!IstNull(b)) b.d += places;
    return b;
  }
  // Digit by digit, as the extended-precision fraction gives them.
  std::string ziffern = std::to_string(static_cast<long long>(ganz));
  Real f = a - ganz;
  for (long i = 0; i < places; ++i) {
    f *= 10;
    int d = static_cast<int>(f);
    f -= d;
    ziffern += char('0' + d);
  }
  return AusZiffern(ziffern.data(), ziffern.size(), x < 0);
}

bint TextZuBint(const std::string& text) {
  std::size_t p = text.find('.');
  if (p == std::string::npos) p = text.find(',');
  const std::size_t vorEnde = std::min(p, text.size());
  const std::size_t anfang = (vorEnde > 0 && text[0] == '-') ? 1 : 0;
  for (std::size_t i = anfang; i < vorEnde; ++i)
    if (text[i] < '0' || text[i] > '9') KeinInteger(text.substr(0, vorEnde));
  const std::size_t nachAnfang = p == std::string::npos ? text.size() : p + 1;
  for (std::size_t i = nachAnfang; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') KeinInteger(text);
  const std::size_t stellen = static_cast<std::size_t>(std::max(0, gZustand.Nachkommastellen));
  const std::size_t genutzt = std::min(text.size() - nachAnfang, stellen);
  // Integer digits and the used fraction digits form one digit text, scaled by the rest.
  std::string ziffern = text.substr(anfang, vorEnde - anfang);
  ziffern.append(text, nachAnfang, genutzt);
  bint b = AusZiffern(ziffern.data(), ziffern.size(), anfang == 1);
  if (!IstNull(b)) b.d += static_cast<long>(stellen - genutzt);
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

namespace {

std::string Abschliessen(std::string t, bool negativ, std::size_t komma);

// Room for the sheet's text of `ziffern` digits at `stellen` places: sign, a zero before
// the point, the point.
std::size_t Textplatz(std::size_t ziffern, std::size_t stellen) { return std::max(ziffern, stellen + 1) + 2; }

// The sheet's text of a raw integer given by the digits of its magnitude. The text is laid
// out in place (a million digits are moved once, not once per inserted character).
std::string Formatieren(std::string t, bool negativ, std::size_t stellen) {
  const std::size_t anfang = negativ ? 1 : 0;
  const std::size_t laenge = t.size();
  const std::size_t nullen = laenge <= stellen ? stellen + 1 - laenge : 0;
  const std::size_t nachKomma = std::min(stellen, laenge);  // fraction digits in t
  const std::size_t vorKomma = laenge - nachKomma;          // integer digits in t
  t.resize(anfang + laenge + nullen + 1);
  char* p = t.data();
  const std::size_t komma = anfang + vorKomma + (nullen > 0 ? 1 : 0);
  std::memmove(p + t.size() - nachKomma, p + vorKomma, nachKomma);
  std::memmove(p + anfang, p, vorKomma);
  if (negativ) p[0] = '-';
  if (nullen > 0) {
    p[anfang] = '0';
    std::memset(p + komma + 1, '0', nullen - 1);
  }
  p[komma] = Dezimalzeichen();
  return Abschliessen(std::move(t), negativ, komma);
}

// The laid-out text (sign, integer digits, point at `komma`, the places) shortened by the
// rules of the sheet.
std::string Abschliessen(std::string t, bool negativ, std::size_t komma) {
  const std::size_t anfang = negativ ? 1 : 0;
  bool aufrunden;
  const std::size_t ende = Glaetten(t, komma, aufrunden);
  if (aufrunden) {
    // Every fraction digit but the last a nine: the next integer.
    t.resize(komma);
    std::string ganz = t.substr(anfang);
    Erhoehen(ganz);
    const std::size_t null = ganz.find_first_not_of('0');
    ganz = null == std::string::npos ? "0" : ganz.substr(null);
    return negativ ? "-" + ganz : ganz;
  }
  t.resize(ende);
  if (t.back() == Dezimalzeichen()) t.pop_back();
  return t;
}

std::string Betragsziffern(const bint& b, std::size_t stellen) {
  if (IstNull(b)) return "0";
  // GMP's digit count may be one too large; a kept quotient has at most 20 digits before e.
  const std::size_t ziffern = b.Quelle() ? 21 + b.Quelle()->e : mpz_sizeinbase(b.m().get_mpz_t(), 10);
  std::string t = Mantissenziffern(b, Textplatz(ziffern + static_cast<std::size_t>(b.d), stellen));
  if (!gZustand.AbbruchGewuenscht) t.append(static_cast<std::size_t>(b.d), '0');
  return t;
}
}  // namespace

std::string BintText(const bint& b) {
  if (gZustand.AbbruchGewuenscht) return "Abbruch!";
  const std::size_t stellen = static_cast<std::size_t>(std::max(0, gZustand.Nachkommastellen));
  // A kept quotient at the shown places writes the sheet's layout itself.
  if (const Quotient* q = b.Quelle(); q && q->e == stellen && b.d == 0) {
    std::string t = QuotientText(*q, Dezimalzeichen());
    if (!t.empty()) {
      const std::size_t komma = t.find(Dezimalzeichen());
      return Abschliessen(std::move(t), q->negativ, komma);
    }
  }
  std::string z = Betragsziffern(b, stellen);
  // A million-digit text polls "Stop" while it is written.
  if (gZustand.AbbruchGewuenscht) return "Abbruch!";
  return Formatieren(std::move(z), b.Vorzeichen() < 0, stellen);
}

void BintTexte(const bint& b, std::size_t weniger, std::string& voll, std::string& gerundet) {
  const std::size_t stellen = static_cast<std::size_t>(std::max(0, gZustand.Nachkommastellen));
  if (gZustand.AbbruchGewuenscht || weniger > stellen) {
    voll = gerundet = BintText(b);
    return;
  }
  std::string z = Betragsziffern(b, stellen);
  if (gZustand.AbbruchGewuenscht) {
    voll = gerundet = "Abbruch!";
    return;
  }
  const bool negativ = b.Vorzeichen() < 0;
  // Rounded half away from zero by the dropped digits.
  std::string kopf;
  kopf.reserve(Textplatz(z.size(), stellen - weniger));
  if (z.size() > weniger) kopf.assign(z, 0, z.size() - weniger);
  else kopf = "0";
  const std::string schwanz = z.size() > weniger ? z.substr(z.size() - weniger) : std::string(weniger - z.size(), '0') + z;
  if (weniger > 0 && schwanz[0] >= '5') Erhoehen(kopf);
  const bool kopfNull = kopf.find_first_not_of('0') == std::string::npos;
  gerundet = Formatieren(std::move(kopf), negativ && !kopfNull, stellen - weniger);
  voll = Formatieren(std::move(z), negativ, stellen);
}
