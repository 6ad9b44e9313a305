/*
 * Routes the core's messages and questions to one process-wide interface object and supplies the
 * recorder used when none is installed. Callers fetch the target through oberflaeche() on each
 * use, so installing another object takes effect at once. The installed object is not owned here
 * and must outlive its installation. The recorder flattens each text to one line for Schreiben,
 * while questions first take their reply from Antwort.
 */
#include "oberflaeche.h"

#include <exception>

namespace {
ProtokollOberflaeche& standard() {
  static ProtokollOberflaeche p;
  return p;
}
Oberflaeche* installiert = nullptr;

// One protocol line per call: line breaks inside a text are written as "\n".
std::string einzeilig(const std::string& text) {
  std::string s;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // CR LF counts as one break, so it yields a single "\n" mark, as a lone CR or LF does.
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      s += "\\n";
    } else if (c == '\n') {
      s += "\\n";
    } else {
      s += c;
    }
  }
  return s;
}
}  // namespace

Oberflaeche& oberflaeche() { return installiert ? *installiert : standard(); }
void OberflaecheSetzen(Oberflaeche* o) { installiert = o; }
void OberflaecheZuruecksetzen() {
  installiert = nullptr;
  // The same object is overwritten, so references to it stay valid, but Ausgabe, Feld and
  // HoechstZeilen also return to their defaults.
  standard() = ProtokollOberflaeche{};
}

void Abgesichert(const std::function<void()>& aktion) {
  try {
    aktion();
  } catch (const std::exception& e) {
    oberflaeche().Meldung(e.what());
  } catch (...) {
    oberflaeche().Meldung("Unbekannter Fehler");
  }
}

void ProtokollOberflaeche::Schreiben(std::string zeile) {
  // Must come before the move below; lines beyond HoechstZeilen are still passed on here.
  if (Ausgabe) Ausgabe(zeile);
  if (Protokoll.size() < HoechstZeilen)
    Protokoll.push_back(std::move(zeile));
  else
    ++Ungespeichert;
}

bool ProtokollOberflaeche::Antwort() {
  if (Antworten.empty()) return StandardAntwort;
  bool a = Antworten.front();
  Antworten.pop_front();
  return a;
}

void ProtokollOberflaeche::FehlerAnzeigen(const std::string& text, long) { Schreiben("Meldung: " + einzeilig(text)); }
void ProtokollOberflaeche::Meldung(const std::string& text) { Schreiben("Hinweis: " + einzeilig(text)); }
bool ProtokollOberflaeche::Hinweis(const std::string& text) {
  Schreiben("Hinweis: " + einzeilig(text));
  // Takes no entry from Antworten, so scripts list replies for questions only.
  return true;
}
bool ProtokollOberflaeche::HinweisFrage(const std::string& text) {
  bool a = Antwort();
  Schreiben("Frage: " + einzeilig(text) + (a ? " -> Ja" : " -> Nein"));
  return a;
}
bool ProtokollOberflaeche::JaNeinFrage(const std::string& text) { return HinweisFrage(text); }
bool ProtokollOberflaeche::Eingabe(const std::string& titel, const std::string& frage, const std::string&,
                                   std::string& wert) {
  bool a = Antwort();
  Schreiben("Frage: " + einzeilig(titel.empty() ? frage : titel + ": " + frage) + " [" + wert + "]" +
            (a ? " -> Ja" : " -> Nein"));
  // wert is left untouched, so a "Ja" accepts the preset.
  return a;
}
bool ProtokollOberflaeche::Eingabe2(const std::string& titel, const std::string& frage1, const std::string& frage2,
                                    const std::string&, std::string& wert1, std::string& wert2) {
  bool a = Antwort();
  Schreiben("Frage: " + einzeilig((titel.empty() ? "" : titel + ": ") + frage1 + " [" + wert1 + "] " + frage2 +
                                  " [" + wert2 + "]") +
            (a ? " -> Ja" : " -> Nein"));
  return a;
}
