// Pythagorean triples and quadruples (menu Algebra).
#include <cmath>
#include <cstdio>
#include <string>

#include "aufgabenregister.h"
#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"

namespace {

// The floating-point root is just an estimate, so the two loops correct it in whole numbers until
// r*r <= n < (r+1)*(r+1). Callers then test r*r == n exactly. n must not be negative.
long long Ganzwurzel(long long n) {
  long long r = static_cast<long long>(std::sqrt(static_cast<long double>(n)));
  while (r > 0 && r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

// The width follows the largest number of the tuple so that neighbouring entries line up. It is a
// minimum: a longer number is printed in full.
std::string Breit(long long zahl, long long groesste) {
  const int breite = groesste <= 10 ? 1 : groesste <= 100 ? 2 : 3;
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%*lld", breite, zahl);
  return puffer;
}

// The field shows what was found so far before the search asks whether to go on.
bool Weitermachen(Aufgabenfenster& f) {
  if (f.FeldZeigen) f.FeldZeigen();
  return oberflaeche().HinweisFrage("Weitermachen?");
}

// True means that the field is in use and the hint has been shown; the caller must then return
// without writing.
bool Angefangen(Aufgabenfenster& f) {
  if (FeldLeer(f)) return false;
  oberflaeche().Hinweis("Zuerst \"Alles löschen\" anklicken"_cp);
  return true;
}

// For each hypotenuse c the leg b follows from a alone: b = isqrt(c^2 - a^2) only falls as a
// grows, so one pass with a rising and b falling costs O(c) per c instead of O(c^2), in the
// same order as trying every pair.
void Tripel(Aufgabenfenster& f, long fragenAbstand, bool fastGleich) {
  if (Angefangen(f)) return;
  f.Feld.push_back("         Pythagoreische Zahlentripel");
  f.Feld.push_back("         ---------------------------");
  f.Feld.push_back("(a,b,c) erfüllen die Gleichungen a^2+b^2 = c^2 und ggT(a,b)=1"_cp);
  std::string text;
  for (long long c = 1;; ++c) {
    if (c % fragenAbstand == 0 && !Weitermachen(f)) break;
    if (c % 64 == 0) oberflaeche().Nachrichten();
    long long b = c;
    for (long long a = 1;; ++a) {
      const long long rest = c * c - a * a;
      while (b * b > rest) --b;
      if (b < a) break;
      if (b * b != rest || GgTGanz(a, b) > 1) continue;
      if (fastGleich && a < b - a) continue;
      text += "(" + Breit(a, c) + "," + Breit(b, c) + "," + Breit(c, c) + ")  ";
      if (text.size() > 55) {
        f.Feld.push_back(text);
        text.clear();
      }
    }
  }
  f.Feld.push_back(text);
}

// The variant for similar legs finds fewer triples, so it asks ten times less often.
void Zahlentripel(Aufgabenfenster& f, const std::string&) { Tripel(f, 100, false); }
void ZahlentripelGleich(Aufgabenfenster& f, const std::string&) { Tripel(f, 1000, true); }

void Zahlenquadrupel(Aufgabenfenster& f, const std::string&) {
  if (Angefangen(f)) return;
  f.Feld.push_back("         Pythagoreische Zahlenquadrupel");
  f.Feld.push_back("         ------------------------------");
  f.Feld.push_back("(a,b,c,d) erfüllen die Gleichungen a^2+b^2+c^2=d^2 und ggT(a,b,c)=1"_cp);
  std::string text;
  int anzahl = 0;
  for (long long d = 1;; ++d) {
    if (d % 100 == 0 && !Weitermachen(f)) break;
    if (d % 16 == 0) oberflaeche().Nachrichten();
    for (long long a = 1; a <= d; ++a)
      for (long long b = a; a * a + b * b <= d * d; ++b) {
        const long long rest = d * d - a * a - b * b;
        const long long c = Ganzwurzel(rest);
        if (c < b || c * c != rest || GgTGanz(GgTGanz(a, b), c) > 1) continue;
        text += "(" + Breit(a, d) + "," + Breit(b, d) + "," + Breit(c, d) + "," + Breit(d, d) + ")  ";
        if (++anzahl % 4 == 0) {
          f.Feld.push_back(text);
          text.clear();
        }
      }
  }
  f.Feld.push_back(text);
}

}  // namespace

// The code list is empty, so these searches start from their menu items and not through a task
// code.
Aufgabenfamilie PythagorasAufgaben() {
  return {{},
          {{"PythagoreischeZahlentripel1", Zahlentripel},
           {"Pyth1", ZahlentripelGleich},
           {"pythagorischeZahlenquadrupel1", Zahlenquadrupel}}};
}
