// quorbel-cli termsuche: the closed form of a value, by the quick search or by one form.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "befehle.h"
#include "engine/oberflaeche.h"
#include "engine/texthilfen.h"
#include "worksheet/blattziel.h"
#include "worksheet/blatttermwert.h"
#include "worksheet/blattzustand.h"
#include "worksheet/rechenblatt.h"
#include "worksheet/termdialog.h"
#include "worksheet/termsuche.h"

namespace {
// "-15" -> -15; false for anything but an integer in [unten, oben].
bool Exponent(const std::string& text, int unten, int oben, int& e) {
  if (text.empty()) return false;
  size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (i == text.size() || text.find_first_not_of("0123456789", i) != std::string::npos || text.size() > 4) return false;
  e = std::stoi(text);
  return e >= unten && e <= oben;
}

Real Zehnhoch(int e) {
  Real v = 1;
  for (int i = 0; i < std::abs(e); ++i) v *= 10;
  return e < 0 ? 1 / v : v;
}

// One search by name; false for an unknown name. `meldung` is the dialog's message
// when nothing is found (empty for the forms without a dialog button).
bool Form(const std::string& name, Real x, bool& gefunden, std::string& text, std::string& meldung) {
  const std::string keineWurzel = "Keine Wurzel gefunden";
  if (name == "Bruch") {
    gefunden = BruchForm(x, blattZustand().gemischt, text);
    meldung = "Keinen Bruch gefunden";
  } else if (name == "Quadratwurzel") {
    gefunden = QuadratwurzelForm(x, text);
    meldung = keineWurzel;
  } else if (name == "Kubikwurzel") {
    gefunden = KubikwurzelForm(x, text);
  } else if (name.rfind("Wurzelsumme:", 0) == 0) {
    int n;
    if (!Exponent(name.substr(12), 1, 5000, n)) return false;
    gefunden = WurzelsummenForm(n, x, text);
    meldung = keineWurzel;
  } else if (name == "Trig") {
    gefunden = TrigForm(x, text);
  } else if (name == "Log:lb") {
    gefunden = LogForm("lb", 2, x, text);
  } else if (name == "Log:lg") {
    gefunden = LogForm("lg", 10, x, text);
  } else if (name == "Log:ln") {
    gefunden = LogForm("ln", std::exp(1.0L), x, text);
  } else if (name == "Pi") {
    gefunden = PiForm(x, text);
  } else if (name == "Wurzeltabelle") {
    gefunden = WurzeltabellenForm(x, text);
    meldung = keineWurzel;
  } else if (name == "Wurzelkombination") {
    gefunden = WurzelkombinationsForm(x, text);
    meldung = keineWurzel;
  } else if (name == "Primfaktoren") {
    TermDialog d;
    d.AktuellerWert = x;
    TermDialogPrimfaktoren(d);  // its message goes through the Oberflaeche itself
    gefunden = !d.Term.empty();
    text = d.Term;
  } else {
    return false;
  }
  return true;
}
}  // namespace

int TermsucheBefehl(std::vector<std::string>& args) {
  std::string form, nenner, fehler;
  bool falsch = false;
  bool mitForm = OptionNehmen(args, "--form", form, falsch);
  bool mitNenner = OptionNehmen(args, "--nenner", nenner, falsch);
  bool mitFehler = OptionNehmen(args, "--fehler", fehler, falsch);
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  if (falsch || args.size() != 1) return -1;
  auto& z = blattZustand();
  int e;
  if (mitNenner) {
    if (!Exponent(nenner, 0, 18, e)) return -1;
    z.maxNenner = Zehnhoch(e);
  }
  if (mitFehler) {
    if (!Exponent(fehler, -18, -1, e)) return -1;
    z.maxFehler = Zehnhoch(e);
  }

  // The value as a sheet line would get it; a fault ends the line as in the sheet.
  std::vector<std::string> werte, terme;
  Real x = 0;
  {
    const Blattziel ziel{&werte, &terme, {}};
    BlattzielAktiv aktiv(ziel);
    try {
      x = BlattTermWert(args.front());
    } catch (const std::exception&) {
      BlattFehler("unklar");
    }
  }
  if (EnthaeltAbbruch(werte)) {
    std::string m = werte.front();
    for (size_t i; (i = m.find(Abbruch)) != std::string::npos;) m.erase(i, std::string(Abbruch).size());
    oberflaeche().Meldung(Getrimmt(m));
    return 0;
  }

  if (!mitForm) {
    std::string t = TermZumWert(x, z.gemischt);
    if (!t.empty()) Ausgeben(t);
    return 0;
  }
  bool gefunden = false;
  std::string text, meldung;
  if (!Form(form, x, gefunden, text, meldung)) {
    std::fprintf(stderr, "quorbel-cli: unbekannte Form %s\n", form.c_str());
    return -1;
  }
  if (gefunden)
    Ausgeben(text);
  else if (!meldung.empty())
    oberflaeche().Meldung(meldung);
  return 0;
}
