/*
 * Turns one text line of a 3D drawing script into strokes on a Raumzeichner and hands the line
 * back, with computed points appended for some objects. SkriptzeileZeichnen picks the object by
 * the start of the line, reads coordinates by position through Zahlen and passes them to a drawing
 * helper. Labels come from the text in front of the n-th bracket, so bracket n and point n must
 * stay in step, and Zahlen is rebuilt when the line is rewritten. The rest supplies example lines
 * and hint texts.
 */
#include "draw3d/skript3d.h"

#include <cmath>
#include <optional>

#include "engine/cp1252.h"
#include "engine/termwert.h"
#include "engine/zahltext.h"
#include "linalg/punkttext.h"

namespace {

// Changes ASCII letters only; umlaut bytes stay as they are and the length is kept, which is
// enough for the keyword tests.
std::string Klein(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

bool Buchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The numbers of one line as ZahlAusText reads them, each item evaluated once and only when
// asked for (an item nobody reads must not report an error).
class Zahlen {
public:
  explicit Zahlen(const std::string& zeile) : teile_(ZahlAusTextTeile(zeile)), werte_(teile_.size()) {}

  // Number n (1-based); a missing one is 0.
  Real operator()(int n) {
    // A point written with two numbers at the end of a line therefore gets x3 = 0 instead of
    // failing.
    if (n < 1 || static_cast<size_t>(n) > teile_.size()) return 0;
    auto& w = werte_[static_cast<size_t>(n) - 1];
    if (!w) w = Lesen(teile_[static_cast<size_t>(n) - 1]);
    return *w;
  }
  // Point n: numbers 3n-2 to 3n.
  Punkt3 Punkt(int n) { return {(*this)(3 * n - 2), (*this)(3 * n - 1), (*this)(3 * n)}; }

private:
  // Must stay declared before werte_: members are initialised in this order, and werte_ takes its
  // size from the finished teile_.
  std::vector<std::string> teile_;
  std::vector<std::optional<Real>> werte_;

  // Plain integers are most of a script; they need no trip through the term engine.
  static Real Lesen(const std::string& t) {
    size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
    // Up to 18 digits always fit in a long long (its maximum has 19), so stoll cannot throw here.
    // "-12" passes with i = 1, while "5.5" goes to the term engine because of its point.
    if (t.size() > i && t.size() - i <= 18 && t.find_first_not_of("0123456789", i) == std::string::npos) {
      const Real v = static_cast<Real>(std::stoll(t.substr(i)));
      return t[0] == '-' ? -v : v;
    }
    return ZahlElementWert(t);
  }
};

// Position of the n-th "(" (1-based n), npos if the line has fewer.
size_t KlammerNr(const std::string& zeile, int n, size_t ab = 0) {
  size_t p = ab;
  for (int i = 0; i < n; ++i) {
    // The first search may hit position ab itself; later ones start one past the last hit, or the
    // same bracket would be found again.
    p = zeile.find('(', i == 0 ? p : p + 1);
    if (p == std::string::npos) return p;
  }
  return p;
}

// The name of point n stands in front of its "(": the character right before it and, if it
// is a letter, the one before that ("S1(" gives "S1", "Punkt(" gives "kt"). A blank right
// before the bracket means no name: the word before it is the keyword.
void Beschriften(Raumzeichner& z, const std::string& zeile, int n, const Punkt3& p) {
  const size_t k = KlammerNr(zeile, n);
  if (k == std::string::npos || k == 0) return;
  const char erstes = zeile[k - 1];
  if (erstes == ' ') return;
  // The test k >= 2 keeps the index inside the line. In "Strecke A(" the character before the A is
  // a blank, so the name is just "A".
  const char zweites = k >= 2 && Buchstabe(zeile[k - 2]) ? zeile[k - 2] : ' ';
  z.Beschriftung(erstes, zweites, p);
}

// Expects zahlen to be built from this same zeile and each earlier bracket to hold exactly three
// numbers; otherwise the name of one point lands on another.
void BeschriftenAusZeile(Raumzeichner& z, const std::string& zeile, Zahlen& zahlen, int n) {
  Beschriften(z, zeile, n, zahlen.Punkt(n));
}

// Lets callers append " D(" or " S1(" with exactly one blank, however the line ended before.
std::string OhneBlankAmEnde(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Cuts the line before the earliest of the markers that follows the n-th "(", so a written
// back part is replaced instead of appended a second time.
std::string Abschneiden(const std::string& zeile, int n, const std::vector<std::string>& marken) {
  const size_t k = KlammerNr(zeile, n);
  if (k == std::string::npos) return OhneBlankAmEnde(zeile);
  // npos is the largest size_t, so the minimum is the earliest marker found and stays npos if
  // there is none.
  size_t schnitt = std::string::npos;
  for (const std::string& m : marken) schnitt = std::min(schnitt, zeile.find(m, k + 1));
  return OhneBlankAmEnde(schnitt == std::string::npos ? zeile : zeile.substr(0, schnitt));
}

std::string PunktText(const Punkt3& p) { return Punkttext(p.x1, p.x2, p.x3); }

// Returns the corner opposite b. For A(5|7|7) B(5|10|7) C(4|8|5) it is a + c - b = (4, 5, 5).
Punkt3 Parallelogramm(Raumzeichner& z, const Punkt3& a, const Punkt3& b, const Punkt3& c, bool mitFuss) {
  const Punkt3 d = a + c - b;
  z.Strecke(farben::Weiss, a, b);
  z.Strecke(farben::Weiss, b, c);
  z.Strecke(farben::Weiss, c, d);
  z.Strecke(farben::Weiss, d, a);
  if (mitFuss)
    for (const Punkt3& p : {a, b, c, d}) z.Fusspunkt(p);
  return d;
}

void Dreieck(Raumzeichner& z, const Punkt3& a, const Punkt3& b, const Punkt3& c) {
  z.Strecke(farben::Weiss, a, b);
  z.Strecke(farben::Weiss, b, c);
  z.Strecke(farben::Weiss, c, a);
}

// The member order matters: Spat fills the struct by position, and the written-back text lists the
// corners in the same order.
struct Spatecken {
  Punkt3 c, h, f, g;
};

// a is the corner where the edges to b, d and e meet. For A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|4)
// this gives C(4|-3|1), H(3|-3|4), F(5|-1|4) and G(5|-3|4).
Spatecken Spat(Raumzeichner& z, const Punkt3& a, const Punkt3& b, const Punkt3& d, const Punkt3& e, bool mitFuss) {
  // g is left empty at first because it builds on the finished c.
  Spatecken s{b + d - a, d + e - a, b + e - a, {}};
  s.g = s.c + e - a;
  // Four faces are enough for all twelve edges: bottom, top and the two sides along ab and dc.
  // Each corner lies on two of them, so its foot is dropped twice at the same place.
  Parallelogramm(z, a, b, s.c, mitFuss);
  Parallelogramm(z, e, s.f, s.g, mitFuss);
  Parallelogramm(z, a, b, s.f, mitFuss);
  Parallelogramm(z, d, s.c, s.g, mitFuss);
  return s;
}

// The first point is on the line, the second is its direction. Only with gross are the
// intersections with the coordinate planes computed and written back; otherwise the text is
// returned unchanged.
std::string Gerade(Raumzeichner& z, const std::string& zeile, Zahlen& zahlen, bool gross) {
  const Punkt3 a = zahlen.Punkt(1), u = zahlen.Punkt(2);
  z.Strecke(farben3d::Oliv, a - u * 60, a + u * 60);
  z.Strecke(farben::Weiss, a, a + u);
  if (!gross) return zeile;
  z.Fusspunkt(a);
  z.Fusspunkt(u);
  // Old trace points go first, so a changed line gets fresh ones instead of a growing tail.
  std::string text = Abschneiden(zeile, 2, {" S1(", " S2(", " S3("});
  const Real av[3] = {a.x1, a.x2, a.x3}, uv[3] = {u.x1, u.x2, u.x3};
  for (int i = 0; i < 3; ++i) {
    // A zero component means the line runs parallel to this plane: there is no single
    // intersection, and the next line would divide by zero.
    if (uv[i] == 0) continue;
    // Solves a + u*t = 0 for this coordinate. With a = (2, 3, 6) and u = (-2, 3, -1.5), t is 1, -1
    // and 4, giving S1(0|6|4.5), S2(4|0|7.5) and S3(-6|15|0).
    const Real t = -av[i] / uv[i];
    Punkt3 s = a + u * t;
    // Exactly on the plane, whatever the rounding of a + u*t says.
    (i == 0 ? s.x1 : i == 1 ? s.x2 : s.x3) = 0;
    z.Kreuz(s);
    z.Fusspunkt(s);
    text += " S" + std::to_string(i + 1) + PunktText(s);
  }
  // The trace points exist only in the new text, so their labels need its numbers; they sit in
  // brackets 3 to 5, fewer if a plane was skipped.
  Zahlen neu(text);
  for (int n = 3; n <= 5; ++n)
    if (KlammerNr(text, n) != std::string::npos) BeschriftenAusZeile(z, text, neu, n);
  return text;
}

// Numbers count through the whole line: in kKreisZeile 1 to 3 are the centre, 4 is the radius 2
// and 5 to 7 the normal (0, 1, 1).
std::string Kreis(Raumzeichner& z, const std::string& zeile, Zahlen& zahlen, bool gross) {
  const Punkt3 m = zahlen.Punkt(1);
  const Real r = zahlen(4);
  const Punkt3 n{zahlen(5), zahlen(6), zahlen(7)};
  z.Kreis(farben3d::Fuchsie, m, r, n);
  z.Kreuz(m);
  z.Fusspunkt(m);
  Beschriften(z, zeile, 1, m);
  Punkt3 u, v;
  // u and v are used only after KreisAchsen has reported success; they then span two diameters
  // whose four ends get foot points.
  if (gross && r > 0 && KreisAchsen(r, n, u, v)) {
    z.Strecke(farben3d::Fuchsie, m + u, m - u);
    z.Strecke(farben3d::Fuchsie, m + v, m - v);
    for (const Punkt3& p : {m + u, m - u, m + v, m - v}) z.Fusspunkt(p);
  }
  return zeile;
}

void Kugel(Raumzeichner& z, const Punkt3& m, Real r) {
  z.Kreuz(m);
  z.Kreuz(m + Punkt3{0, 0, r});
  z.Kreuz(m - Punkt3{0, 0, r});
  // Circles of latitude at five heights, their radius from Pythagoras: for r = 2 the height 1
  // gives about 1.73 and 1.5 gives about 1.32. As |h| never exceeds |r|, the root stays real.
  for (const Real h : {Real(0), r / 2, -r / 2, 3 * r / 4, -3 * r / 4})
    z.Kreis(farben3d::Aqua, m + Punkt3{0, 0, h}, std::sqrt(r * r - h * h), Punkt3{0, 0, 1});
  z.Kreis(farben3d::Aqua, m, r, Punkt3{1, 0, 0});
  z.Kreis(farben3d::Aqua, m, r, Punkt3{0, 1, 0});
}

}  // namespace

std::string SkriptzeileZeichnen(Raumzeichner& z, const std::string& zeile0) {
  std::string zeile = zeile0;
  const std::string klein = Klein(zeile);
  Zahlen zahlen(zeile);
  // gross looks at the original spelling, wort at the lower-case copy, so "PUNKT" satisfies both.
  // Most capital branches below rely on this: the wort branch draws the object and the gross
  // branch only adds the foot points.
  const auto gross = [&](const char* wort) { return zeile.starts_with(wort); };
  const auto wort = [&](const char* w) { return klein.starts_with(w); };

  if (wort("punkt")) {
    const Punkt3 p = zahlen.Punkt(1);
    z.Kreuz(p);
    Beschriften(z, zeile, 1, p);
  }
  if (gross("PUNKT")) z.Fusspunkt(zahlen.Punkt(1));
  if (wort("strecke")) {
    const Punkt3 a = zahlen.Punkt(1), b = zahlen.Punkt(2);
    z.Strecke(farben::Weiss, a, b);
    Beschriften(z, zeile, 1, a);
    Beschriften(z, zeile, 2, b);
  }
  if (gross("STRECKE")) {
    z.Fusspunkt(zahlen.Punkt(1));
    z.Fusspunkt(zahlen.Punkt(2));
  }
  // Has to be tested before the lower-case form, which matches GERADE too and would draw the line
  // a second time.
  if (gross("GERADE")) {
    zeile = Gerade(z, zeile, zahlen, true);
    zahlen = Zahlen(zeile);
  } else if (wort("gerade")) {
    Gerade(z, zeile, zahlen, false);
  }
  // The blank belongs to the keyword: a line where "dreieck" is followed directly by a bracket or
  // another letter is not drawn.
  if (wort("dreieck ")) {
    const Punkt3 a = zahlen.Punkt(1), b = zahlen.Punkt(2), c = zahlen.Punkt(3);
    Dreieck(z, a, b, c);
    for (int n = 1; n <= 3; ++n) BeschriftenAusZeile(z, zeile, zahlen, n);
  }
  if (gross("DREIECK "))
    for (int n = 1; n <= 3; ++n) z.Fusspunkt(zahlen.Punkt(n));
  if (wort("tetraeder ")) {
    const Punkt3 a = zahlen.Punkt(1), b = zahlen.Punkt(2), c = zahlen.Punkt(3), d = zahlen.Punkt(4);
    // The four faces cover the six edges, each one twice.
    Dreieck(z, a, b, c);
    Dreieck(z, a, b, d);
    Dreieck(z, a, c, d);
    Dreieck(z, b, c, d);
    for (int n = 1; n <= 4; ++n) BeschriftenAusZeile(z, zeile, zahlen, n);
  }
  if (gross("TETRAEDER "))
    for (int n = 1; n <= 4; ++n) z.Fusspunkt(zahlen.Punkt(n));
  const bool pgGross = gross("PARALLELOGRAMM");
  if (pgGross || wort("parallelogramm ")) {
    const Punkt3 d = Parallelogramm(z, zahlen.Punkt(1), zahlen.Punkt(2), zahlen.Punkt(3), pgGross);
    const std::string dText = PunktText(d);
    // With a given corner missing, the written-back D would count as that corner at the next
    // "Zeichne": another figure and a second D. Such a line is drawn but left as typed.
    if (KlammerNr(zeile, 3) != std::string::npos && zeile.find(dText) == std::string::npos) {
      zeile = Abschneiden(zeile, 3, {" D("}) + " D" + dText;
      // Numbers 10 to 12 must now be the new D, as the label of point 4 is placed from them.
      zahlen = Zahlen(zeile);
    }
    for (int n = 1; n <= 3; ++n) BeschriftenAusZeile(z, zeile, zahlen, n);
    if (KlammerNr(zeile, 4) != std::string::npos) BeschriftenAusZeile(z, zeile, zahlen, 4);
  }
  const bool spatGross = gross("SPAT");
  if (spatGross || wort("spat")) {
    const Punkt3 a = zahlen.Punkt(1), b = zahlen.Punkt(2), d = zahlen.Punkt(3), e = zahlen.Punkt(4);
    const Spatecken s = Spat(z, a, b, d, e, spatGross);
    const std::string text =
        " C" + PunktText(s.c) + " H" + PunktText(s.h) + " F" + PunktText(s.f) + " G" + PunktText(s.g);
    // The four corners are compared as one text, so a change in one of them replaces the whole
    // block. Cutting at " C(" is enough because C is written first.
    if (KlammerNr(zeile, 4) != std::string::npos && zeile.find(text) == std::string::npos) {
      zeile = Abschneiden(zeile, 4, {" C("}) + text;
      zahlen = Zahlen(zeile);
    }
    for (int n = 1; n <= 8; ++n)
      if (KlammerNr(zeile, n) != std::string::npos) BeschriftenAusZeile(z, zeile, zahlen, n);
  }
  // The arrowless vector runs from the origin to p as the diagonal of an axis-parallel box whose
  // corner G is p itself.
  if (wort("vektor")) {
    const Punkt3 p = zahlen.Punkt(1);
    z.Strecke(farben::Rot, Punkt3{}, p);
    Spat(z, Punkt3{}, Punkt3{p.x1, 0, 0}, Punkt3{0, p.x2, 0}, Punkt3{0, 0, p.x3}, true);
  }
  if (wort("kreis")) Kreis(z, zeile, zahlen, gross("KREIS"));
  // Reads numbers 1 to 3 as centre and 4 as radius; a line containing "kugel durch" in either case
  // is kept out of this reading.
  if (wort("kugel") && klein.find("kugel durch") == std::string::npos)
    Kugel(z, zahlen.Punkt(1), zahlen(4));
  if (gross("KUGEL")) z.Fusspunkt(zahlen.Punkt(1));
  return zeile;
}

namespace {
// Named first: clang 14 crashes on _cp literals inside a braced static table.
const std::string kPunktMenue = "Punkt hinzufügen"_cp;
const std::string kPUNKTMenue = "PUNKT (Großschrift heißt: mit Fußpunkt)"_cp;
const std::string kStreckeMenue = "Strecke hinzufügen"_cp;
const std::string kGeradeMenue = "Gerade hinzufügen"_cp;
const std::string kDreieckMenue = "Dreieck hinzufügen"_cp;
const std::string kParallelogrammMenue = "Paralleogramm hinzufügen"_cp;
const std::string kKreisMenue = "KREIS hinzufügen"_cp;
const std::string kKugelMenue = "KUGEL hinzufügen"_cp;
const std::string kSpatMenue = "SPAT hinzufügen"_cp;
const std::string kTetraederMenue = "Tetraeder hinzufügen"_cp;
const std::string kParallelogrammHinweis =
    "Drei Punkte genügen. Der vierter Punkt wird nach \"Zeichne\" berechnet und hier eingetragen."_cp;
const std::string kSpatHinweis =
    "(Spat ABCD-EFGH mit Kanten AB, AE ... Punkte werden nach \"Zeichne\" berechnet und eingetragen."_cp;
// Shared by the menu table and KreisBeispielzeile, so an empty script and the menu item give the
// same line.
const std::string kKreisZeile = "KREIS M(6|5.5|6) r=2 in Ebene mit Normalenvektor n=(0 1 1)";
}  // namespace

// The first field is also the key that BeispielHinzufuegen compares character by character with
// the clicked item.
const std::vector<Skriptbeispiel>& Skriptbeispiele() {
  // Built on the first call from the constants above, so it must not be called from another file's
  // static initialiser, which may run before they exist.
  static const std::vector<Skriptbeispiel> beispiele{
      {kPunktMenue, "Punkt(7 2 3)", ""},
      {kPUNKTMenue, "PUNKT(7 4 3)", ""},
      {kStreckeMenue, "Strecke A(2|3|6) B(0|6|5,5)", ""},
      {kGeradeMenue, "Gerade A(2|3|6) u(-2|3|-1,5)", ""},
      {kDreieckMenue, "DREIECK A(1|0|1) B(11|7|5) C(2|3|2)", ""},
      {kParallelogrammMenue, "Parallelogramm A(5|7|7) B(5|10|7) C(4|8|5)", kParallelogrammHinweis},
      {kKreisMenue, kKreisZeile, ""},
      {kKugelMenue, "KUGEL M(2|9|2) r=2", ""},
      {kSpatMenue, "SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|4)", kSpatHinweis},
      {kTetraederMenue, "TETRAEDER A(-1 1 0) B(8 0 0) C(0 6 0) D(0 0 6)", ""},
  };
  return beispiele;
}

const std::string& KreisBeispielzeile() { return kKreisZeile; }

std::vector<std::string> BeispielMitErklaerungZeilen() {
  // From PUNKT to SPAT, with the tetrahedron before the spat.
  std::vector<std::string> zeilen;
  // These are positions in the table of Skriptbeispiele; inserting or moving an entry there
  // changes this selection. Entry 0, the plain Punkt, is left out.
  for (const size_t i : {1, 2, 3, 4, 5, 6, 7, 9, 8}) zeilen.push_back(Skriptbeispiele()[i].zeile);
  return zeilen;
}

const std::string& BeispielMitErklaerungHinweis() {
  static const std::string text =
      "Jetzt auf \"Zeichnen klicken\"\rGroßschrift bewirkt: Fußpunkte werden mit eingezeichnet.\r\r"
      "Klick auf Zeichenfläche: Skript wieder sichtbar.\rBeachte: die fehlenden Punkte beim Parallelogramm\r"
      "und Spat werden berechnet."_cp;
  return text;
}

const std::string& ZuerstAllesLoeschenHinweis() {
  static const std::string text = "Zuerst \"Alles löschen\" klicken!"_cp;
  return text;
}

const std::string& SkriptHinweistext() {
  static const std::string text =
      "Ist das Bild sichtbar, dann erscheint\rDieses Skipt wieder, wenn Sie \rauf das Bild klicken.\r\r"
      "Wichtig ist die Schreibweise:\rAlle Buchstaben groß: Lage über der x1-x2-Ebene wird veranschaulicht.\r"
      "Durch Ihre Auswahl wird eine eine Zeile im Zeichenblatt zugefügt.\rKlicken Sie dann auf \"Zeichne\"!\r"
      "Eventl. vorher \"Alles löschen\".\rBeim Parallelogramm und Spat werden durch \"Zeichnen\"\r"
      "die fehlenden Punkte berechnet."_cp;
  return text;
}
