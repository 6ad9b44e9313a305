// Pattern formatting of Real values ("0.###", "### ### ##0.### ###", "#.###E+00", ...).
//
// The value is first reduced to 18 significant decimal digits (what an extended value
// carries reliably) and then rounded half away from zero to the places of the pattern,
// so binary noise beyond 18 digits never shows and 0.0625 with "0.###" gives "0,063".
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "gleitkommaformat.h"
#include "termzustand.h"

namespace {

constexpr int kSignifikant = 18;

// |x| = d[0].d[1]..d[17] * 10^e (d all '0' and e = 0 for zero).
struct Dezimal {
  std::string d;
  int e = 0;
};

Dezimal zerlegen(Real x) {
  Dezimal z;
  if (x == 0) {
    z.d.assign(kSignifikant, '0');
    return z;
  }
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.*Le", kSignifikant - 1, std::fabs(x));
  const char* p = puffer;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') z.d += *p;
  z.e = (*p == 'e') ? std::atoi(p + 1) : 0;
  return z;
}

// round(|x| * 10^stellen) half away from zero, as a digit string without leading zeros ("" for 0).
std::string gerundet(const Dezimal& z, int stellen) {
  const int s = z.e - (kSignifikant - 1) + stellen;  // |x| * 10^stellen = d * 10^s
  std::string r;
  if (s >= 0) {
    r = z.d + std::string(s, '0');
  } else {
    const int behalten = kSignifikant + s;
    if (behalten < 0) return "";
    r = z.d.substr(0, behalten);
    if (z.d[behalten] >= '5') {
      int i = behalten - 1;
      while (i >= 0 && r[i] == '9') r[i--] = '0';
      if (i >= 0)
        ++r[i];
      else
        r.insert(r.begin(), '1');
    }
  }
  size_t erste = r.find_first_not_of('0');
  return erste == std::string::npos ? "" : r.substr(erste);
}

// The same as gerundet(zerlegen(x), stellen), decided in extended precision where that is safe:
// y = |x| * 10^stellen is off by at most 2^-64 * y, the 18-digit reduction moves it by at most
// 5e-18 * y, and y - floor(y) is exact; so only a fraction part within 1e-17 * y (at least 1e-9)
// of one half needs the exact path.
bool schnellGerundet(Real x, int stellen, std::string& r) {
  if (stellen < 0 || stellen > 18) return false;
  static constexpr Real zehnHoch[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L, 1e9L,
                                      1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L};
  const Real y = std::fabs(x) * zehnHoch[stellen];
  if (!(y < 1e17L)) return false;
  const Real ganz = std::floor(y);
  const Real rest = y - ganz;
  if (std::fabs(rest - 0.5L) <= std::max(1e-9L, y * 1e-17L)) return false;
  const unsigned long long n = static_cast<unsigned long long>(ganz) + (rest > 0.5L ? 1 : 0);
  if (n == 0) {
    r.clear();
    return true;
  }
  char puffer[24];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, n);
  r.assign(puffer, ende);
  return fehler == std::errc();
}

// The first `stellen` significant digits, rounded half away from zero; e is raised on a carry.
std::string signifikant(Dezimal z, int stellen, int& e) {
  e = z.e;
  if (z.d.find_first_not_of('0') == std::string::npos) return std::string(stellen, '0');
  if (stellen >= kSignifikant) return z.d + std::string(stellen - kSignifikant, '0');
  std::string r = z.d.substr(0, stellen);
  if (z.d[stellen] >= '5') {
    int i = stellen - 1;
    while (i >= 0 && r[i] == '9') r[i--] = '0';
    if (i >= 0) {
      ++r[i];
    } else {
      r.insert(r.begin(), '1');
      r.pop_back();
      ++e;
    }
  }
  return r;
}

struct Baustein {
  enum Art { Ziffer, Punkt, Literal, Exponent } art;
  Baustein(Art a, char p = 0, std::string t = {}) : art(a), platz(p), text(std::move(t)) {}
  char platz = 0;    // '0' or '#' for Ziffer; '+' or '-' for Exponent
  std::string text;  // Literal
  int stellen = 0;   // minimal exponent digits
  bool vorPunkt = true;
};

// How a literal is written: always, between two integer places only once a digit stands to
// its left, between fraction places (or after the point) only if a digit follows.
enum class Rolle { Fest, ZwischenGanz, ZwischenBruch };

struct Abschnitt {
  std::vector<Baustein> teile;
  int ganz = 0;   // digit places before the point
  int bruch = 0;  // digit places after the point
  bool tausender = false;
  bool exponent = false;
  // Derived from the pattern alone, once.
  std::vector<Rolle> rolle;
  std::string gruppe;  // regelmaessigeGruppierung
  int mindestGanz = 0; // integer digits forced by the first "0" place
};

std::vector<std::string> abschnitteTeilen(const std::string& muster) {
  std::vector<std::string> a(1);
  char zitat = 0;
  for (char c : muster) {
    if (zitat) {
      if (c == zitat) zitat = 0;
    } else if (c == '\'' || c == '"') {
      zitat = c;
    } else if (c == ';') {
      a.emplace_back();
      continue;
    }
    a.back() += c;
  }
  return a;
}

Abschnitt zerlegeMuster(const std::string& m) {
  Abschnitt a;
  bool punkt = false;
  auto literal = [&a](const std::string& t) {
    if (!a.teile.empty() && a.teile.back().art == Baustein::Literal)
      a.teile.back().text += t;
    else
      a.teile.push_back({Baustein::Literal, 0, t});
  };
  for (size_t i = 0; i < m.size(); ++i) {
    char c = m[i];
    if (c == '\'' || c == '"') {
      size_t ende = m.find(c, i + 1);
      if (ende == std::string::npos) ende = m.size();
      literal(m.substr(i + 1, ende - i - 1));
      i = ende;
    } else if ((c == '0' || c == '#') && !a.exponent) {
      Baustein b{Baustein::Ziffer, c};
      b.vorPunkt = !punkt;
      a.teile.push_back(b);
      (punkt ? a.bruch : a.ganz)++;
    } else if (c == '.' && !a.exponent) {
      if (!punkt) a.teile.push_back({Baustein::Punkt});
      punkt = true;
    } else if (c == ',' && !a.exponent) {
      a.tausender = true;
    } else if ((c == 'E' || c == 'e') && !a.exponent && i + 1 < m.size() && (m[i + 1] == '+' || m[i + 1] == '-')) {
      Baustein b{Baustein::Exponent, m[i + 1]};
      i += 2;
      while (i < m.size() && m[i] == '0') {
        ++b.stellen;
        ++i;
      }
      --i;
      b.text = std::string(1, c);
      if (b.stellen == 0) b.stellen = 1;
      a.teile.push_back(b);
      a.exponent = true;
    } else {
      literal(std::string(1, c));
    }
  }
  return a;
}

// Digits of the integer part as the places show them: leading zeros only where a
// "0" place asks for them, digits beyond the places at the first place.
struct Ganzteil {
  std::vector<std::string> ausgabe;  // text written at each integer place
  std::vector<bool> begonnen;        // a digit was written at or before the place
};

Ganzteil ganzteilVerteilen(const Abschnitt& a, const std::string& ziffern, bool letzteErzwingen) {
  Ganzteil g;
  const int m = a.ganz;
  const int n = static_cast<int>(ziffern.size());
  std::string z = n < m ? std::string(m - n, '0') + ziffern : ziffern;
  int platz = 0;
  bool begonnen = false;
  for (const Baustein& b : a.teile) {
    if (b.art != Baustein::Ziffer || !b.vorPunkt) continue;
    std::string t;
    if (platz == 0 && n > m) {
      t = z.substr(0, n - m + 1);
      begonnen = true;
    } else {
      char d = z[n > m ? platz + n - m : platz];
      if (begonnen || d != '0' || b.platz == '0' || (letzteErzwingen && platz == m - 1)) {
        t = d;
        begonnen = true;
      }
    }
    g.ausgabe.push_back(t);
    g.begonnen.push_back(begonnen);
    ++platz;
  }
  return g;
}

// Blanks (or other literals) that split the integer places into groups of three
// counted from the right, as in "### ### ##0": the separator if so, else "".
std::string regelmaessigeGruppierung(const Abschnitt& a) {
  std::string trenner;
  int platz = 0;
  bool ok = true;
  for (size_t i = 0; i < a.teile.size(); ++i) {
    const Baustein& b = a.teile[i];
    if (b.art == Baustein::Ziffer && b.vorPunkt) {
      ++platz;
    } else if (b.art == Baustein::Literal && platz > 0 && platz < a.ganz) {
      if ((a.ganz - platz) % 3 != 0 || (!trenner.empty() && trenner != b.text)) ok = false;
      trenner = b.text;
    } else if (b.art != Baustein::Literal && platz < a.ganz && platz > 0) {
      ok = false;
    }
  }
  return ok ? trenner : "";
}

std::string gruppiert(const std::string& ziffern, const std::string& trenner) {
  std::string s;
  const size_t n = ziffern.size();
  for (size_t i = 0; i < n; ++i) {
    s += ziffern[i];
    if (i + 1 < n && (n - 1 - i) % 3 == 0) s += trenner;
  }
  return s;
}

// The facts of a section that depend on the pattern alone.
void ableiten(Abschnitt& a) {
  a.gruppe = regelmaessigeGruppierung(a);
  int platz = 0;
  for (const Baustein& b : a.teile)
    if (b.art == Baustein::Ziffer && b.vorPunkt) {
      if (b.platz == '0' && a.mindestGanz == 0) a.mindestGanz = a.ganz - platz;
      ++platz;
    }
  a.rolle.assign(a.teile.size(), Rolle::Fest);
  int vorher = 0;  // 1: integer place seen last, 2: fraction place or point seen last
  for (size_t i = 0; i < a.teile.size(); ++i) {
    const Baustein& b = a.teile[i];
    if (b.art == Baustein::Ziffer) {
      vorher = b.vorPunkt ? 1 : 2;
    } else if (b.art == Baustein::Punkt) {
      vorher = 2;
    } else if (b.art == Baustein::Exponent) {
      vorher = 0;
    } else if (vorher != 0) {
      size_t k = i + 1;
      while (k < a.teile.size() && a.teile[k].art == Baustein::Literal) ++k;
      if (k < a.teile.size() && a.teile[k].art == Baustein::Ziffer) {
        if (vorher == 1 && a.teile[k].vorPunkt) a.rolle[i] = Rolle::ZwischenGanz;
        if (vorher == 2 && !a.teile[k].vorPunkt) a.rolle[i] = Rolle::ZwischenBruch;
      }
    }
  }
}

struct Muster {
  std::string text;
  std::vector<Abschnitt> abschnitte;  // positive; negative; zero
  std::vector<bool> leer;             // the section's text was empty
};

// Tables format thousands of values with the same few patterns: parse each once per thread.
const Muster& musterZerlegt(const std::string& text) {
  constexpr size_t Plaetze = 16;
  thread_local std::vector<Muster> ablage;
  thread_local size_t naechster = 0;
  for (const Muster& m : ablage)
    if (m.text == text) return m;
  Muster m;
  m.text = text;
  for (const std::string& t : abschnitteTeilen(text)) {
    m.abschnitte.push_back(zerlegeMuster(t));
    ableiten(m.abschnitte.back());
    m.leer.push_back(t.empty());
  }
  if (ablage.size() < Plaetze) {
    ablage.push_back(std::move(m));
    return ablage.back();
  }
  Muster& platz = ablage[naechster];
  naechster = (naechster + 1) % Plaetze;
  platz = std::move(m);
  return platz;
}

std::string fremdesTrennzeichen() { return Dezimalzeichen() == ',' ? "." : ","; }

// Formats |x| with one section; `null` tells whether the rounded value is zero.
std::string abschnittFormatieren(const Abschnitt& a, Real x, bool& null) {
  std::string ganz, bruch, exponentText;
  if (a.exponent) {
    const Dezimal z = zerlegen(x);
    const int gesamt = std::max(1, a.ganz + a.bruch);
    int e;
    std::string sig = signifikant(z, gesamt, e);
    null = sig.find_first_not_of('0') == std::string::npos;
    if (null) e = a.ganz > 0 ? a.ganz - 1 : 0;
    int exp = e - (a.ganz - 1);
    if (a.ganz == 0) exp = e + 1;
    ganz = sig.substr(0, a.ganz);
    bruch = sig.substr(std::min<size_t>(sig.size(), a.ganz));
    bruch.resize(a.bruch, '0');
    size_t erste = ganz.find_first_not_of('0');
    ganz = erste == std::string::npos ? "" : ganz.substr(erste);
    if (null) ganz = "0";
    exponentText = std::to_string(std::abs(exp));
    for (const Baustein& b : a.teile)
      if (b.art == Baustein::Exponent) {
        if (static_cast<int>(exponentText.size()) < b.stellen)
          exponentText.insert(0, b.stellen - exponentText.size(), '0');
        exponentText.insert(0, exp < 0 ? "-" : (b.platz == '+' ? "+" : ""));
        exponentText.insert(0, b.text);
      }
  } else {
    std::string r;
    if (!schnellGerundet(x, a.bruch, r)) r = gerundet(zerlegen(x), a.bruch);
    null = r.empty();
    if (static_cast<int>(r.size()) < a.bruch) r.insert(0, a.bruch - r.size(), '0');
    ganz = r.substr(0, r.size() - a.bruch);
    bruch = r.substr(r.size() - a.bruch);
  }

  // Fraction places: written up to the last non-zero digit or the last "0" place.
  int letzteBruch = 0;
  {
    int k = 0;
    for (const Baustein& b : a.teile)
      if (b.art == Baustein::Ziffer && !b.vorPunkt) {
        ++k;
        if (b.platz == '0' || bruch[k - 1] != '0') letzteBruch = k;
      }
  }

  std::string s;
  const std::string trenner = a.tausender ? fremdesTrennzeichen() : a.gruppe;
  const bool alsBlock = a.tausender || (!trenner.empty() && static_cast<int>(ganz.size()) > a.ganz);
  // A mantissa always shows a digit ("0E0"); a fixed "#" pattern shows nothing for zero.
  Ganzteil g = ganzteilVerteilen(a, ganz, a.exponent);
  std::string ganzBlock;
  if (alsBlock) {
    std::string z2 = ganz;
    if (static_cast<int>(z2.size()) < a.mindestGanz) z2.insert(0, a.mindestGanz - z2.size(), '0');
    ganzBlock = gruppiert(z2, trenner);
  }
  const std::vector<Rolle>& rolle = a.rolle;

  int ganzPlatz = 0, bruchPlatz = 0;
  bool blockGeschrieben = false;
  for (size_t i = 0; i < a.teile.size(); ++i) {
    const Baustein& b = a.teile[i];
    switch (b.art) {
      case Baustein::Ziffer:
        if (b.vorPunkt) {
          if (alsBlock) {
            if (!blockGeschrieben) s += ganzBlock;
            blockGeschrieben = true;
          } else {
            s += g.ausgabe[ganzPlatz];
          }
          ++ganzPlatz;
        } else {
          ++bruchPlatz;
          if (bruchPlatz <= letzteBruch) s += bruch[bruchPlatz - 1];
        }
        break;
      case Baustein::Punkt:
        if (letzteBruch > 0) s += Dezimalzeichen();
        break;
      case Baustein::Exponent:
        s += exponentText;
        break;
      case Baustein::Literal:
        if (rolle[i] == Rolle::ZwischenGanz) {
          if (!alsBlock && g.begonnen[ganzPlatz - 1]) s += b.text;
        } else if (rolle[i] == Rolle::ZwischenBruch) {
          if (bruchPlatz + 1 <= letzteBruch) s += b.text;
        } else {
          s += b.text;
        }
        break;
    }
  }
  return s;
}

}  // namespace

std::string FormatFloat(const std::string& muster, Real x) {
  if (!std::isfinite(x)) return PlattformText(x);
  if (muster.empty()) return AllgemeinText(x, 15);
  const Muster& m = musterZerlegt(muster);
  const Abschnitt& positiv = m.abschnitte[0];
  if (!positiv.exponent && std::fabs(x) >= 1e18L) return PlattformText(x);

  bool null = false;
  std::string s = abschnittFormatieren(positiv, x, null);
  if (null) {
    if (m.abschnitte.size() >= 3 && !m.leer[2]) {
      bool egal;
      return abschnittFormatieren(m.abschnitte[2], 0, egal);
    }
    return s;
  }
  if (x < 0) {
    if (m.abschnitte.size() >= 2 && !m.leer[1]) {
      bool egal;
      return abschnittFormatieren(m.abschnitte[1], x, egal);
    }
    return "-" + s;
  }
  return s;
}
