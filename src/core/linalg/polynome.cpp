// Polynomial multiplication and division, product search (codes 110 to 112).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "aufgabenregister.h"
#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "engine/textdatei.h"
#include "engine/texthilfen.h"
#include "polynom.h"

namespace {

bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

struct Faktoren {
  Polynom a, b;
};

// A and B from line 2: the texts inside the first two bracket pairs. A failed read has
// been reported; the field stays as it was.
std::optional<Faktoren> FaktorenLesen(const std::string& zeile) {
  const std::string z = Getrimmt(zeile);
  const size_t a1 = z.find('(');
  // Each search starts behind the previous hit, and a miss is passed on as npos, so the single
  // test of b2 covers all four brackets. What stands between the pairs is not looked at, so "*"
  // and ":" both work. The first ")" closes a pair, so the polynomials cannot hold brackets
  // themselves.
  const size_t a2 = a1 == std::string::npos ? a1 : z.find(')', a1 + 1);
  const size_t b1 = a2 == std::string::npos ? a2 : z.find('(', a2 + 1);
  const size_t b2 = b1 == std::string::npos ? b1 : z.find(')', b1 + 1);
  if (b2 == std::string::npos) {
    oberflaeche().Meldung("In der zweiten Zeile müssen zwei Polynome in Klammern stehen, zum Beispiel (1 2):(1 1)."_cp);
    return std::nullopt;
  }
  Faktoren f;
  std::string fehler;
  // The second polynomial is read only if the first one succeeded, so the message belongs to the
  // first that failed.
  if (!PolynomAusText(z.substr(a1 + 1, a2 - a1 - 1), f.a, fehler) ||
      !PolynomAusText(z.substr(b1 + 1, b2 - b1 - 1), f.b, fehler)) {
    oberflaeche().Meldung(fehler);
    return std::nullopt;
  }
  return f;
}

// Both tasks: the example text into a field of at most one line, line 1 names the task (`name`,
// in any case), line 2 holds the two polynomials.
std::optional<Faktoren> Polynomaufgabe(Aufgabenfenster& f, int code, const std::string& beispiel,
                                       const std::string& name) {
  // A false result ends the click with nullopt, just like a failed read, so both callers need only
  // one test.
  if (!Aufgabenanfang(f, code, f.Feld.size() <= 1, ZeilenTeilen(beispiel),
                      hat(KleinText(f.Zeile(1)), KleinText(name)), ErsteZeileMuss(name + "...")))
    return std::nullopt;
  return FaktorenLesen(f.Zeile(2));
}

void Multiplikation(Aufgabenfenster& f, const std::string&) {
  const std::optional<Faktoren> ab = Polynomaufgabe(
      f, 111,
      "             Polynommultiplikation\r\n(1/2x^2+5/3x+7)*(1/2x+2/3)\r\nSie könne auch nur die Koeffizienten eintippen. Hier: (1/2 5/3 7)*(1/2 2/3)\r\nÄndern Sie die Werte und klicken Sie dann auf \"Rechnen\"!)"_cp,
      "Polynommult");
  if (!ab) return;
  const Polynom p = PolynomProdukt(ab->a, ab->b);
  f.TextSetzen(f.Zeile(1) + "\r\n" + f.Zeile(2) + "\r\n" + KoeffizientenText(ab->a) + "*" + KoeffizientenText(ab->b) +
               " = " + KoeffizientenText(p) + "\r\n(" + PolynomText(ab->a) + ")*(" + PolynomText(ab->b) +
               ") = " + PolynomText(p));
}

void Division(Aufgabenfenster& f, const std::string&) {
  const std::optional<Faktoren> ab = Polynomaufgabe(
      f, 112,
      "             Polynomdivision\r\n(x^4+7x^3+8x^2+x+9):(2x^2+4x+6)\r\nSie können auch nur die Koeffizienten eingeben. Hier: (1 7 8 1 9) : (2 4 6)\r\nÄndern Sie die Werte und klicken Sie dann auf \"Rechnen\"!)"_cp,
      "Polynomdiv");
  if (!ab) return;
  // Reading has already shortened the divisor, so "0 0 0" and "x-x" also arrive as the single
  // entry 0. The test must come before PolynomDividieren, which divides by the leading
  // coefficient.
  if (ab->b.size() == 1 && ab->b[0] == 0) {
    oberflaeche().Meldung("Division durch das Nullpolynom ist nicht möglich."_cp);
    return;
  }
  const Polynomdivision d = PolynomDividieren(ab->a, ab->b);
  f.TextSetzen(f.Zeile(1) + "\r\n" + f.Zeile(2) + "\r\n" + KoeffizientenText(ab->a) + ":" + KoeffizientenText(ab->b) +
               " = " + KoeffizientenText(d.quotient) + " Rest " + KoeffizientenText(d.rest) + "\r\n (" +
               PolynomText(ab->a) + "):(" + PolynomText(ab->b) + ") = " + PolynomText(d.quotient) + " Rest " +
               PolynomText(d.rest) + "\r\n" + d.schritte);
}

// Random products F*G with small coefficient sums; runs until the stop window is used
// (or, in batch runs, for Rundengrenze rounds).
void Produktsuche(Aufgabenfenster& f, const std::string&) {
  // Set before the check for an empty field, so the code is 110 even when the click ends with the
  // hint.
  f.Aufgabencode = 110;
  if (!FeldLeer(f)) {
    oberflaeche().Hinweis("Klicken Sie \"Alles löschen\", dann noch mal diesen Programmpunkt!"_cp);
    return;
  }
  std::string grad = "4", zweites = "1 1";
  if (!oberflaeche().Eingabe2("Beispiele für Polynommultiplikation"_cp, "Grad des ersten Polynoms",
                              "Koeffizienten des zweiten Poynoms",
                              "Es werden Poynome mit Zufallskoeeffizenten a[i] berechnet.\rIm Produkt wird Summe{abs(a[i])} stets kleiner.",
                              grad, zweites))
    return;
  // Rounded to a whole degree before the range check, so a value of 3.6 counts as 4.
  const long g = std::lround(WertOderNull(grad));
  if (g < 0 || g > 30) {
    oberflaeche().Meldung("Der Grad des ersten Polynoms muss zwischen 0 und 30 liegen.");
    return;
  }
  Polynom G;
  std::string fehler;
  if (!PolynomAusText(zweites, G, fehler)) {
    oberflaeche().Meldung(fehler);
    return;
  }
  auto& zufall = termZustand().Zufall;
  // A given seed makes the search repeatable; otherwise the clock picks a new sequence.
  zufall.seed(f.Zufallssaat ? *f.Zufallssaat
                            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  const size_t n = static_cast<size_t>(g) + 1;
  auto zufallsstelle = [&] { return static_cast<size_t>(zufall() % n); };
  Polynom F(n, 1);
  // Both ends of F must stay nonzero: a zero constant would let a factor x be split off, and a
  // zero leading coefficient would lower the chosen degree.
  auto raenderEins = [&] {
    if (F.front() == 0) F.front() = 1;
    if (F.back() == 0) F.back() = 1;
  };
  // Cleared before the loop, since a stop request left over from earlier would end the search
  // before its first round.
  termZustand().StoppAngefordert = false;
  if (f.StopfensterZeigen) f.StopfensterZeigen(true);
  // A high starting bound that the first sums replace: with degree 4 and G = x+1, the all-ones F
  // gives the coefficients 1, 2, 2, 2, 2, 1 and so the sum 10.
  Real beste = 1000000;
  long zaehler = 0;
  bool neueZeilen = false;
  for (long runde = 1; !termZustand().StoppAngefordert; ++runde) {
    if (f.Rundengrenze > 0 && runde > f.Rundengrenze) break;
    // The display and the message handling get their turn only every 1000 rounds, and the field is
    // redrawn only if lines were added or sorted since the last time.
    if (runde % 1000 == 0) {
      if (neueZeilen && f.FeldZeigen) f.FeldZeigen();
      neueZeilen = false;
      oberflaeche().Nachrichten();
    }
    // After 100000 rounds without a new line the bound is lifted and one coefficient of F goes up
    // by 1. The sign changes and swaps below only rearrange the existing magnitudes, so this step
    // is what brings in new ones, including 0 from -1.
    if (++zaehler > 100000) {
      zaehler = 0;
      beste = 1000000;
      F[zufallsstelle()] += 1;
      raenderEins();
      // The shortest lines move to the top, so the cut to 100 drops the longest ones.
      std::stable_sort(f.Feld.begin(), f.Feld.end(),
                       [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
      if (f.Feld.size() > 100) f.Feld.resize(100);
      neueZeilen = true;
    }
    const Polynom P = PolynomProdukt(F, G);
    Real summe = 0;
    for (Real c : P) summe += std::fabs(c);
    // Equal sums pass too, so different products with the same sum are all listed.
    if (summe <= beste) {
      beste = summe;
      const std::string produkt = PolynomText(P);
      const std::string text = f.Text();
      // A product already in the field is not listed again and does not reset zaehler, so a walk
      // among known products still reaches the restart above.
      if (text.find(produkt) == std::string::npos) {
        f.Feld.push_back("(" + PolynomText(F) + ")*(" + PolynomText(G) + ") = " + produkt);
        zaehler = 0;
        neueZeilen = true;
      }
    }
    // i and j may be equal; then only the sign of that coefficient changes.
    const size_t i = zufallsstelle(), j = zufallsstelle();
    F[i] = -F[i];
    std::swap(F[i], F[j]);
    raenderEins();
  }
  if (f.StopfensterZeigen) f.StopfensterZeigen(false);
}

}  // namespace

Aufgabenfamilie PolynomeAufgaben() {
  // Code 110 stays without a handler: "Rechnen" after the search explains, never restarts it.
  return {{{111, Multiplikation}, {112, Division}},
          {{"Polynommultiplikation1", Multiplikation},
           {"Polynomdivision1", Division},
           {"BeispielezuPolynommultiplikation1", Produktsuche}}};
}
