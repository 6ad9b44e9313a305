#pragma once
// The only way core code reaches the user. The GUI installs a Qt implementation;
// tests and the command-line program use ProtokollOberflaeche, which records every
// call and answers questions from a script.
#include <deque>
#include <functional>
#include <string>
#include <vector>

class Oberflaeche {
public:
  virtual ~Oberflaeche() = default;
  // Error window "Arithmetischer Fehler" with text and running count.
  virtual void FehlerAnzeigen(const std::string& text, long anzahl) = 0;
  // Lets pending window events run (long computations call this at fixed points).
  virtual void Nachrichten() = 0;
  // Plain information message box.
  virtual void Meldung(const std::string& text) = 0;
  virtual bool Hinweis(const std::string& text) = 0;
  virtual bool HinweisFrage(const std::string& text) = 0;
  virtual bool JaNeinFrage(const std::string& text) = 0;
  virtual bool Eingabe(const std::string& titel, const std::string& frage, const std::string& hinweis,
                       std::string& wert) = 0;
  virtual bool Eingabe2(const std::string& titel, const std::string& frage1, const std::string& frage2,
                        const std::string& hinweis, std::string& wert1, std::string& wert2) = 0;
  // The calculator's parameter field (lines separated by CR LF).
  virtual std::string Parameterfeld() = 0;
  virtual void ParameterfeldSetzen(const std::string& text) = 0;
  // Progress texts go to a window caption.
  virtual void FensterTitel(const std::string& text) = 0;
  // Cancel window of a long prime computation: true opens it (the calculator window is
  // disabled meanwhile), false closes it and enables and shows the calculator again.
  // Its confirmed "Abbrechen" sets primZustand().AbbruchAngefordert (primzahlen.h).
  virtual void AbbruchfensterZeigen(bool /*zeigen*/) {}
  // Progress text in the open cancel window's label.
  virtual void AbbruchfensterText(const std::string& /*text*/) {}
};

// Records every call as one line ("Meldung: ...", "Hinweis: ...", "Frage: ... -> Ja")
// and answers from `Antworten` (front first), else with the default (OK / Yes / preset).
class ProtokollOberflaeche : public Oberflaeche {
public:
  std::vector<std::string> Protokoll;
  std::deque<bool> Antworten;
  bool StandardAntwort = true;
  std::string Feld = "x=1\r\nx0=0\r\nx'=0";
  std::string Titel;
  // Called with every new protocol line (the CLI prints it at once).
  void (*Ausgabe)(const std::string& zeile) = nullptr;
  // Lines kept in Protokoll; later ones are only counted. A batch run that mutes the
  // engine's reports of undefined points would otherwise keep millions of them.
  size_t HoechstZeilen = static_cast<size_t>(-1);
  long Ungespeichert = 0;

  void FehlerAnzeigen(const std::string& text, long anzahl) override;
  void Nachrichten() override {}
  void Meldung(const std::string& text) override;
  bool Hinweis(const std::string& text) override;
  bool HinweisFrage(const std::string& text) override;
  bool JaNeinFrage(const std::string& text) override;
  bool Eingabe(const std::string& titel, const std::string& frage, const std::string& hinweis,
               std::string& wert) override;
  bool Eingabe2(const std::string& titel, const std::string& frage1, const std::string& frage2,
                const std::string& hinweis, std::string& wert1, std::string& wert2) override;
  std::string Parameterfeld() override { return Feld; }
  void ParameterfeldSetzen(const std::string& text) override { Feld = text; }
  void FensterTitel(const std::string& text) override { Titel = text; }
  // Batch runs have no window to cancel from.
  void AbbruchfensterZeigen(bool) override {}
  void AbbruchfensterText(const std::string&) override {}

private:
  void Schreiben(std::string zeile);
  bool Antwort();
};

// Shows nothing and asks nothing, for computations the user has already seen or never sees:
// messages and the error window are dropped, questions get `antwort`, input dialogs are cancelled.
// The parameter field is read from `vorher`; with `durchreichen`, events, a new parameter text
// and the caption still reach it.
class StilleOberflaeche : public Oberflaeche {
public:
  StilleOberflaeche(Oberflaeche& vorher, bool antwort, bool durchreichen)
      : vorher_(vorher), antwort_(antwort), durchreichen_(durchreichen) {}

  void FehlerAnzeigen(const std::string&, long) override {}
  void Nachrichten() override {
    if (durchreichen_) vorher_.Nachrichten();
  }
  void Meldung(const std::string&) override {}
  bool Hinweis(const std::string&) override { return antwort_; }
  bool HinweisFrage(const std::string&) override { return antwort_; }
  bool JaNeinFrage(const std::string&) override { return antwort_; }
  bool Eingabe(const std::string&, const std::string&, const std::string&, std::string&) override { return false; }
  bool Eingabe2(const std::string&, const std::string&, const std::string&, const std::string&, std::string&,
                std::string&) override {
    return false;
  }
  std::string Parameterfeld() override { return vorher_.Parameterfeld(); }
  void ParameterfeldSetzen(const std::string& text) override {
    if (durchreichen_) vorher_.ParameterfeldSetzen(text);
  }
  void FensterTitel(const std::string& text) override {
    if (durchreichen_) vorher_.FensterTitel(text);
  }

private:
  Oberflaeche& vorher_;
  const bool antwort_, durchreichen_;
};

// The installed implementation; without one, a process-wide ProtokollOberflaeche.
Oberflaeche& oberflaeche();
// nullptr restores the default protocol implementation.
void OberflaecheSetzen(Oberflaeche* o);
// The default implementation again, with an empty protocol and default answers.
void OberflaecheZuruecksetzen();

// Runs an entry point (a window handler, a menu item) so that nothing escapes: what a
// computation throws is shown in a message box, as the application would, never passed on.
void Abgesichert(const std::function<void()>& aktion);
