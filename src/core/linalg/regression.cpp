// Regression line and exponential regression (codes 114, 115): least squares on points
// typed one per line, with a check of every point against the fitted function.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "aufgabenregister.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/sonderfunktionen.h"
#include "engine/termwert.h"
#include "engine/textdatei.h"
#include "engine/texthilfen.h"
#include "engine/zahltext.h"

namespace {

bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

std::string Sechs(Real x) { return FormatFloat("0.######", x); }

// y is replaced by its logarithm in an exponential fit, so getippt keeps the typed value for the
// check lines, and zeile keeps the typed line for messages.
struct Punkt {
  Real x, y, getippt;
  std::string zeile;
};

// Labels around a number fall away, so "x=3,5" leaves "3,5". A plain word leaves an empty text,
// which Lesen turns into 0.
std::string NurZahlzeichen(const std::string& text) {
  std::string r;
  for (char c : text)
    if (c == '+' || c == ',' || c == '-' || c == '.' || (c >= '0' && c <= '9')) r += c;
  return r;
}

// An empty text or a lone sign reads 0; a decimal separator without any digit is no number.
Real Lesen(const std::string& text) {
  if (text.find_first_of("0123456789") == std::string::npos && text.find_first_of(".,") != std::string::npos)
    throw KonvertierFehler("'" + text + "' ist kein gültiger Gleitkommawert"_cp);
  return text.empty() ? Real(0) : TextZahl(text);
}

std::string Kontrolltext(const std::vector<Punkt>& p) {
  std::string t = "Kontrolle\r";
  auto punkt = [&](const Punkt& q) { t += "x=" + Sechs(q.x) + " y=" + Sechs(q.getippt) + "\r"; };
  // Up to 19 points are listed in full; from 20 on, the first six, dots and the last one stand for
  // them.
  if (p.size() > 19) {
    for (size_t i = 0; i < 6; ++i) punkt(p[i]);
    t += "...\r";
    punkt(p.back());
  } else {
    for (const Punkt& q : p) punkt(q);
  }
  return t;
}

// The fit and its check lines. Returns what the user must see whatever else happens (a
// failed fit, skipped points); "" when all went well.
std::string RegressionRechnen(Aufgabenfenster& f, std::vector<Punkt> p, int modus) {
  // Shown before any logarithm is taken or point dropped, so the user sees the points as they were
  // read.
  oberflaeche().HinweisFrage(Kontrolltext(p));
  if (p.empty()) {
    oberflaeche().Meldung("Werte ohne Leerzeile eingeben!");
    return "";
  }
  std::string bericht;
  if (modus == 1) {
    // ln of y <= 0 does not exist: such a point cannot take part in an exponential fit.
    std::vector<Punkt> positiv;
    for (Punkt& q : p) {
      if (q.y > 0) {
        // With ln y in place of y, the curve exp(m*x + c) becomes the line m*x + c, and the same
        // formulas serve both modes. The squared errors made smallest are therefore those of ln y,
        // not of y.
        q.y = Ln(q.y);
        positiv.push_back(q);
      } else {
        bericht += "\r\nKein Punkt (y<=0):" + q.zeile;
      }
    }
    p = std::move(positiv);
    if (p.empty()) {
      oberflaeche().Meldung("Werte ohne Leerzeile eingeben!");
      return bericht;
    }
  }
  try {
    // Counted after the points with y <= 0 have gone, so the means and the average deviation cover
    // only the points used.
    const Real n = static_cast<Real>(p.size());
    Real sx = 0, sy = 0;
    for (const Punkt& q : p) {
      sx += q.x;
      sy += q.y;
    }
    const Real mx = Pruefen(sx / n), my = Pruefen(sy / n);
    // The sums use distances from the means. For (0,1), (1,3), (2,5) the means are 1 and 3, sxx is
    // 2 and sxy is 4, which gives m = 2 and c = 3 - 2*1 = 1.
    Real sxx = 0, sxy = 0;
    for (const Punkt& q : p) {
      sxx += (q.x - mx) * (q.x - mx);
      sxy += (q.x - mx) * (q.y - my);
    }
    sxx = Pruefen(sxx);
    sxy = Pruefen(sxy);
    // Happens when all x are equal, so also for a single point. Nothing has been written to the
    // field yet, and the catch below turns it into the error text.
    if (sxx == 0) throw MathFehler("Division durch Null");
    const Real m = Pruefen(sxy / sxx);
    const Real c = Pruefen(my - m * mx);
    std::string term = PlattformText(m) + "*x";
    // Sign and magnitude are written separately, so c = -2 reads " - 2"; a c of 0 is left out.
    if (c != 0) term += (c > 0 ? " + " : " - ") + PlattformText(std::fabs(c));
    if (modus == 1) term = "exp(" + term + ")";
    f.Anhaengen((modus == 0 ? "Ausgleichsgerade y1=" : "Regressionsexponentialfunktion y1=") + term);
    size_t wx = 0, wy = 0;
    for (const Punkt& q : p) {
      wx = std::max(wx, PlattformText(q.x).size());
      wy = std::max(wy, PlattformText(q.y).size());
    }
    f.Anhaengen("\r\nProbe:\r\n");
    Real summe = 0;
    for (const Punkt& q : p) {
      // From m and c themselves: the printed term may not read back (e.g. "1,5E-5*x").
      const Real lin = Pruefen(m * q.x + c);
      const Real y1 = modus == 0 ? lin : Pruefen(std::exp(lin));
      // Measured against the typed y, so in an exponential fit the deviation is in the units of
      // the input and not in logarithms.
      const Real abw = Pruefen(std::fabs(q.getippt - y1));
      summe += abw;
      f.Anhaengen("x=" + Auffuellen(PlattformText(q.x), static_cast<long>(wx)) +
                  " y=" + Auffuellen(PlattformText(q.getippt), static_cast<long>(wy)) + " y1=" + Sechs(y1) +
                  " |y - y1|=" + Sechs(abw));
    }
    f.Anhaengen("|y-yp|(durchschnittlich) = " + Sechs(Pruefen(summe / n)));
  } catch (const MathFehler&) {
    // Check lines appended before the error stay in the field.
    bericht += "\rFehler!";
  }
  return bericht;
}

// Reads points from the second line on, since the first holds the title. A line is taken as a
// point, skipped with a note if its numbers cannot be converted, or ends the list if it looks like
// text or has no separator. The fit then runs on what was collected.
void Regression(Aufgabenfenster& f, const std::string& text, int modus) {
  const std::vector<std::string> zeilen = ZeilenTeilen(text);
  std::vector<Punkt> punkte;
  std::string bericht;
  bool bisZumEnde = true;
  for (size_t i = 1; i < zeilen.size(); ++i) {
    const std::string zeile = Getrimmt(zeilen[i]);
    // A "|" wins over a blank, so "1 | 2" splits at the bar and not at the blank before it.
    size_t trenner = zeile.find('|');
    if (trenner == std::string::npos) trenner = zeile.find(' ');
    // An empty line ends up here as well, so points below it are not read.
    if (trenner == std::string::npos) {
      bisZumEnde = false;
      break;
    }
    const std::string xText = Getrimmt(zeile.substr(0, trenner));
    std::string yText = Getrimmt(zeile.substr(trenner + 1));
    // Only the first word after the separator counts as y; remarks behind it are ignored.
    if (const size_t blank = yText.find(' '); blank != std::string::npos) yText.resize(blank);
    Real x, y;
    try {
      x = Lesen(NurZahlzeichen(xText));
      y = Lesen(NurZahlzeichen(yText));
    } catch (const KonvertierFehler&) {
      bericht += "\r\nKein Punkt:" + zeile;
      continue;
    }
    // A text line such as an explanation reads as 0 without holding a 0: the points end there.
    if ((x == 0 && !hat(xText, "0")) || (y == 0 && !hat(yText, "0"))) {
      bisZumEnde = false;
      break;
    }
    punkte.push_back({x, y, y, zeile});
  }
  const std::string wichtig = RegressionRechnen(f, std::move(punkte), modus);
  // Notes on skipped lines are shown if the list ran to the last line or the fit itself has
  // something to report. If reading stopped early and the fit was fine, they are dropped.
  if (!wichtig.empty()) bericht += wichtig;
  else if (!bisZumEnde) bericht.clear();
  if (!bericht.empty()) oberflaeche().Meldung(bericht);
}

const std::vector<std::string>& GeradeBeispiel() {
  static const std::vector<std::string> z = [] {
    // Built once at the first call. Only the hints need the conversion to CP1252, as the title and
    // the points are plain ASCII.
    std::vector<std::string> r = {"   Ausgleichsgerade (Regressinsgerade)"};
    for (const char* p : {"-9 -2,5", "-7 -2", "-5 -1,5", "-3,5 -0,5", "-1,5 0", "0,5 0,5", "3 0", "4 1", "5 0",
                          "6 0,5", "7 2", "8 2,5", "10 1,5", "11 2,5"})
      r.emplace_back(p);
    for (const char* h : {"Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"!",
                          "Dann wird die Ausgleichgerade y=m*x+c so berechnet, dass die Fehlerquadratsumme minimal "
                          "wird.",
                          "Zum Zeichnen: Punkte markieren, kopieren und im Schaubild als Punkte einfügen."})
      r.push_back(Utf8ZuCp1252(h));
    return r;
  }();
  return z;
}

const std::vector<std::string>& ExponentialBeispiel() {
  static const std::vector<std::string> z = [] {
    std::vector<std::string> r = {"    Exponentialfunktion f(x)=exp(a*x+b)"};
    for (const char* p : {"0       1,6", "1       2,1", "2       2,7", "3       3,5", "4       4,5", "5       5,8",
                          "6       7,4", "7       9,5", "8       12", "9       16", "10      20"})
      r.emplace_back(p);
    for (const char* h : {"Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"!",
                          "Dann wird die Regressionseponentialfunktion y=exp(a*x+b) optimal berechnet."})
      r.push_back(Utf8ZuCp1252(h));
    return r;
  }();
  return z;
}

void RegressionAufgabe(Aufgabenfenster& f, int code, int modus, const std::vector<std::string>& beispiel,
                       size_t hinweiszeilen, const char* stichwort, const char* kopf) {
  // stichwort is compared with the lower-cased title, so it must be given in lower case itself.
  if (!Aufgabenanfang(f, code, f.Feld.size() <= 1, beispiel, hat(KleinText(f.Zeile(1)), stichwort),
                      ErsteZeileMuss(Utf8ZuCp1252(kopf) + " ...")))
    return;
  // An untouched example loses its closing hints before it is read. hinweiszeilen must match the
  // number of hint lines in that example, 3 for the line and 2 for the exponential function; a
  // larger number would cut off points.
  if (f.Feld == beispiel) f.Feld.resize(f.Feld.size() - hinweiszeilen);
  Regression(f, f.Text(), modus);
}

void Regressionsgeradeberechnen1Click(Aufgabenfenster& f, const std::string&) {
  RegressionAufgabe(f, 114, 0, GeradeBeispiel(), 3, "gerade", "Ausgleichsgerade");
}

void Regressionsexponentialfunktionermitteln1Click(Aufgabenfenster& f, const std::string&) {
  RegressionAufgabe(f, 115, 1, ExponentialBeispiel(), 2, "ponent", "Regressionsexponentialfunktion");
}

}  // namespace

// Task code and menu name lead to the same handler, so "Rechnen" and the menu item behave alike.
Aufgabenfamilie RegressionAufgaben() {
  return {{{114, Regressionsgeradeberechnen1Click}, {115, Regressionsexponentialfunktionermitteln1Click}},
          {{"Regressionsgeradeberechnen1", Regressionsgeradeberechnen1Click},
           {"Regressionsexponentialfunktionermitteln1", Regressionsexponentialfunktionermitteln1Click}}};
}
