// "quorbel-cli aufgabe": runs the task window on a field read from a file and prints the field.
#include <cstdio>
#include <string>
#include <vector>

#include "befehle.h"
#include "engine/cp1252.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "linalg/aufgabenfenster.h"
#include "linalg/aufgabenlatex.h"
#include "linalg/aufgabenmenue.h"
#include "shell/modulkennung.h"

namespace {

// Long lists ask "Weitermachen?": Yes for the first n questions, then No, so every run
// ends. Input dialogs take the --eingabe texts in order, then their presets.
struct AufgabeOberflaeche : Oberflaeche {
  // Borrowed, not owned: the protocol has to outlive this object, which AufgabeBefehl keeps as a
  // local.
  ProtokollOberflaeche& p;
  long weiter = 0;
  std::vector<std::string> eingaben;
  // Shared by both input dialogs and never moved back, so a text is handed out once.
  size_t naechste = 0;

  explicit AufgabeOberflaeche(ProtokollOberflaeche& protokoll) : p(protokoll) {}

  void FehlerAnzeigen(const std::string& text, long anzahl) override { p.FehlerAnzeigen(text, anzahl); }
  void Nachrichten() override {}
  void Meldung(const std::string& text) override { p.Meldung(text); }
  bool Hinweis(const std::string& text) override { return p.Hinweis(text); }
  // The answer goes to the front of p.Antworten, ahead of those already queued, before the
  // question is passed on. With weiter = 2 the answers are yes, yes, no, and no from then on.
  bool HinweisFrage(const std::string& text) override {
    if (text != "Weitermachen?") return p.HinweisFrage(text);
    const bool ja = weiter > 0;
    if (ja) --weiter;
    p.Antworten.push_front(ja);
    return p.HinweisFrage(text);
  }
  bool JaNeinFrage(const std::string& text) override { return p.JaNeinFrage(text); }
  bool Eingabe(const std::string& titel, const std::string& frage, const std::string& hinweis,
               std::string& wert) override {
    vorgabe(wert);
    return p.Eingabe(titel, frage, hinweis, wert);
  }
  bool Eingabe2(const std::string& titel, const std::string& frage1, const std::string& frage2,
                const std::string& hinweis, std::string& wert1, std::string& wert2) override {
    // wert1 draws first: with the texts 3 and 5 left it gets 3 and wert2 gets 5; with one left,
    // wert2 keeps its preset.
    vorgabe(wert1);
    vorgabe(wert2);
    return p.Eingabe2(titel, frage1, frage2, hinweis, wert1, wert2);
  }
  std::string Parameterfeld() override { return p.Parameterfeld(); }
  void ParameterfeldSetzen(const std::string& text) override { p.ParameterfeldSetzen(text); }
  void FensterTitel(const std::string& text) override { p.FensterTitel(text); }

  void vorgabe(std::string& wert) {
    if (naechste < eingaben.size()) wert = eingaben[naechste++];
  }
};

// Returns whether the option was present, not whether its number was good: "-1" still returns true
// and sets fehler, so callers must test fehler before using wert.
bool ZahlOption(std::vector<std::string>& args, const char* name, long long& wert, bool& fehler) {
  std::string text;
  if (!OptionNehmen(args, name, text, fehler)) return false;
  try {
    size_t ende = 0;
    wert = std::stoll(text, &ende);
    // stoll stops quietly at the first foreign character: "12a" gives 12 with ende 2 of 3, so the
    // length check is what rejects it.
    if (ende != text.size() || wert < 0) fehler = true;
  } catch (const std::exception&) {
    fehler = true;
  }
  return true;
}

}  // namespace

int AufgabeBefehl(std::vector<std::string>& args, ProtokollOberflaeche& protokoll) {
  bool fehler = false;
  std::string modus = "l", menue;
  // ZahlOption accepts no negative number, so -1 can stand for an absent --code.
  long long code = -1, weiter = 0, runden = 100000, saat = 0;
  OptionNehmen(args, "--modus", modus, fehler);
  const bool mitMenue = OptionNehmen(args, "--menue", menue, fehler);
  ZahlOption(args, "--code", code, fehler);
  ZahlOption(args, "--weiter", weiter, fehler);
  ZahlOption(args, "--runden", runden, fehler);
  const bool mitSaat = ZahlOption(args, "--saat", saat, fehler);
  AufgabeOberflaeche o(protokoll);
  std::string eingabe;
  while (OptionNehmen(args, "--eingabe", eingabe, fehler)) o.eingaben.push_back(eingabe);
  bool zeichne = false, latex = false;
  for (auto [name, ziel] : {std::pair{"--zeichne", &zeichne}, std::pair{"--latex", &latex}})
    for (size_t i = 0; i < args.size(); ++i)
      if (args[i] == name) {
        *ziel = true;
        // Only the first occurrence goes; a repeated switch stays in args and fails the
        // one-argument check below.
        args.erase(args.begin() + static_cast<long>(i));
        break;
      }
  if (zeichne && latex) return -1;
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  if (fehler || args.size() != 1 || modus.size() != 1 || std::string("lqgka").find(modus[0]) == std::string::npos)
    return -1;
  const Menuepunkt* punkt = nullptr;
  if (mitMenue) {
    // Looked up before the input is read, so a wrong name ends the run without touching the file.
    punkt = MenuepunktMitKurzname(menue);
    if (!punkt) {
      std::fprintf(stderr, "quorbel-cli: unbekannter Menüpunkt %s\n", Cp1252ZuUtf8(menue).c_str());
      return -1;
    }
  }

  Aufgabenfenster f;
  if (!ZeilenLesen(args.front(), f.Feld)) return 1;
  // As the start window opens the window, but with the field from the file.
  Modulkennung() = modus[0];
  f.Modus = modus[0];
  if (f.Modus == 'k') f.Aufgabencode = 62;
  // The order decides: 62 is only the starting code for k, the field may change it, and --code
  // overrides both.
  f.Aufgabencode = AufgabencodeBeimOeffnen(f.Feld, f.Aufgabencode);
  if (code >= 0) f.Aufgabencode = static_cast<int>(code);
  f.Rundengrenze = static_cast<long>(runden);
  if (mitSaat) f.Zufallssaat = static_cast<std::uint64_t>(saat);
  o.weiter = static_cast<long>(weiter);

  std::vector<std::string> gezeichnet;
  f.ZeichnenUebergeben = [&](const std::vector<std::string>& zeilen) { gezeichnet = zeilen; };

  OberflaecheSetzen(&o);
  Abgesichert([&] {
    if (punkt)
      MenuepunktKlick(f, punkt->name);
    else
      RechnenKlick(f);
  });
  if (zeichne) Abgesichert([&] { ZeichneKlick(f); });
  // o dies at the return, so the longer-lived protocol has to be set again first.
  OberflaecheSetzen(&protokoll);

  // "Als LaTeX kopieren" of the field after the run.
  if (latex) gezeichnet = AufgabenfeldLatex(f.Feld);
  // The condition groups as (zeichne || latex) ? gezeichnet : f.Feld; if ZeichneKlick hands
  // nothing over, nothing is printed.
  for (const std::string& z : zeichne || latex ? gezeichnet : f.Feld) Ausgeben(z);
  return 0;
}
