/*
 * Implements several quorbel-cli subcommands and the argument handling they share. A command first
 * strips its options from args, and what remains has to be exactly one term; text takes its
 * function name off in between. A parameter list is installed through the surface before any term
 * is evaluated, because the term may use it. blatt is different: its arguments are only looked at
 * here and passed on unchanged.
 */
#include "befehle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>

#include "engine/kodierung.h"
#include "engine/parameter.h"
#include "engine/termvorbereitung.h"
#include "engine/termwert.h"
#include "engine/textdatei.h"

void Ausgeben(const std::string& text) {
  std::string s = Cp1252ZuUtf8(text) + "\n";
  std::fputs(s.c_str(), stdout);
}

// Takes the first occurrence only; callers that allow repeats loop until it returns false. The
// values are taken as they stand, so -x -3 works. False means absent or incomplete, and only
// fehler tells the two apart.
bool OptionNehmen(std::vector<std::string>& args, const std::string& name, std::initializer_list<std::string*> werte,
                  bool& fehler) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") return false;
    if (args[i] != name) continue;
    // With two values expected, --mitte 1 as the only arguments gives 0 + 2 >= 2 and is refused
    // before anything is written or removed.
    if (i + werte.size() >= args.size()) {
      fehler = true;
      return false;
    }
    size_t k = i;
    for (std::string* wert : werte) *wert = args[++k];
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(k) + 1);
    return true;
  }
  return false;
}

bool OptionNehmen(std::vector<std::string>& args, const std::string& name, std::string& wert, bool& fehler) {
  return OptionNehmen(args, name, {&wert}, fehler);
}

bool ZeilenLesen(const std::string& pfad, std::vector<std::string>& zeilen) {
  if (pfad != "-") {
    std::string grund;
    if (TextdateiLesen(pfad, zeilen, &grund)) return true;
    std::fprintf(stderr, "quorbel-cli: %s: %s\n", pfad.c_str(), Cp1252ZuUtf8(grund).c_str());
    return false;
  }
  std::string inhalt(std::istreambuf_iterator<char>(std::cin), {});
  // Standard input is read as leniently as a file.
  if (SiehtNachUtf8Aus(inhalt)) {
    // The byte order mark goes while the text is still UTF-8; Windows-1252 has no character for
    // it.
    if (inhalt.starts_with("\xEF\xBB\xBF")) inhalt.erase(0, 3);
    inhalt = Utf8ZuCp1252(inhalt);
  }
  zeilen = ZeilenTeilen(inhalt);
  return true;
}

bool FlagNehmen(std::vector<std::string>& args, const std::string& name) {
  for (size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    if (args[i] == name) {
      args.erase(args.begin() + static_cast<long>(i));
      return true;
    }
  }
  return false;
}

namespace {
// At most 20 significant digits, but no more than the value needs to read back as itself:
// 10^-3 is 0.001, not the 0.00099999999999999999996 that the twentieth digit of the nearest
// Real would show.
void WertAusgeben(Real v) {
  char text[128];
  int stellen = 1;
  for (; stellen < 20; ++stellen) {
    std::snprintf(text, sizeof text, "%.*Lg", stellen, v);
    if (std::strtold(text, nullptr) == v) break;
  }
  // Written as %.20Lg chooses: plain digits unless the exponent is below -4 or from 20 on.
  std::snprintf(text, sizeof text, "%.*Le", stellen - 1, v);
  // Infinity and NaN print without an e, so strchr would return null; they are left to %Lg.
  const int exponent = std::isfinite(v) ? std::atoi(std::strchr(text, 'e') + 1) : 0;
  if (!std::isfinite(v) || exponent < -4 || exponent >= 20) {
    std::snprintf(text, sizeof text, "%.*Lg", stellen, v);
  } else {
    // 0.001 needs 1 digit and has exponent -3, so it gets 1 - 1 + 3 = 3 decimals; 1500 needs 2
    // digits and has exponent 3, so the count is clamped to 0 and it prints in full.
    std::snprintf(text, sizeof text, "%.*Lf", std::max(0, stellen - 1 - exponent), v);
    if (std::strchr(text, '.')) {
      size_t n = std::strlen(text);
      while (text[n - 1] == '0') text[--n] = 0;
      if (text[n - 1] == '.') text[--n] = 0;
    }
  }
  std::printf("%s\n", text);
}

// The rest of the arguments after options is exactly one term ("--" allows a leading "-").
bool EinTerm(std::vector<std::string>& args, std::string& term) {
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  if (args.size() != 1) return false;
  term = args.front();
  return true;
}

void ParameterSetzen(ProtokollOberflaeche& o, const std::string& liste) {
  o.Feld = liste;
  ParameterlisteAufbauen();
}

}  // namespace

int WertBefehl(std::vector<std::string>& args, ProtokollOberflaeche& o) {
  std::string xText, liste, term;
  bool fehler = false;
  bool mitX = OptionNehmen(args, "-x", xText, fehler);
  bool mitListe = OptionNehmen(args, "-p", liste, fehler);
  if (fehler || !EinTerm(args, term)) return -1;
  if (mitListe) ParameterSetzen(o, liste);
  Real v;
  if (mitX) {
    Real x;
    // The parameters are already set here, because x may itself be a term that uses them.
    if (!ZahlLesen(xText, x)) x = WertOderNull(xText);
    v = TermWert(term, x);
  } else {
    try {
      v = Wert(term);
    } catch (const std::exception& e) {
      // Only a malformed parameter x gets here; the windows would show the exception.
      std::fprintf(stderr, "Meldung: %s\n", Cp1252ZuUtf8(e.what()).c_str());
      // The run still prints 0 and returns 0; only stderr shows the failure.
      v = 0;
    }
  }
  WertAusgeben(v);
  return 0;
}

int VorbereitungBefehl(std::vector<std::string>& args, ProtokollOberflaeche&) {
  std::string term;
  if (!EinTerm(args, term)) return -1;
  Ausgeben(Termvorbereitung(term));
  return 0;
}

int TextBefehl(std::vector<std::string>& args, ProtokollOberflaeche& o) {
  std::string liste, term;
  bool fehler = false;
  bool mitListe = OptionNehmen(args, "-p", liste, fehler);
  if (fehler || args.size() < 2) return -1;
  // Removed before EinTerm, so that -- may stand between the name and a term such as -1/2.
  std::string funktion = args.front();
  args.erase(args.begin());
  if (!EinTerm(args, term)) return -1;
  if (mitListe) ParameterSetzen(o, liste);
  std::string text;
  if (!TextFunktion(funktion, WertOderNull(term), text)) {
    std::fprintf(stderr, "quorbel-cli: unbekannte Funktion %s\n", Cp1252ZuUtf8(funktion).c_str());
    return -1;
  }
  Ausgeben(text);
  return 0;
}

// --komplex wins over the other switches wherever it stands: --genau 30 --komplex goes to the
// complex sheet.
int BlattBefehlWaehlen(std::vector<std::string>& args, ProtokollOberflaeche& o) {
  for (const auto& a : args)
    if (a == "--komplex") return BlattKomplexBefehl(args, o);
  for (const auto& a : args)
    if (a == "--genau" || a == "--mod" || a == "--real") return BlattGenauBefehl(args, o);
  return BlattBefehl(args);
}
