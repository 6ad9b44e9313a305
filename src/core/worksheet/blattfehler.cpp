#include <string>

#include "blattfunktionen.h"
#include "blattziel.h"
#include "blatttermwert.h"
#include "blattzustand.h"
#include "rechenblatt.h"

// A report marks the row being computed (the row count of column 3) with " Abbruch! ",
// which ends the computation after this line and keeps the line's value out of its row.
void BlattFehler(const std::string& meldung) {
  auto& z = blattZustand();
  if (z.fehlerStumm > 0) return;
  // Inside an evaluation every report costs work in proportion to the row it scans,
  // so a loop that reports without end cannot grow a row without bound.
  if (z.tiefe > 0) {
    size_t laenge = 0;
    if (const Blattziel* zeile = ZeilenBlattziel(); zeile && zeile->terme && zeile->terme->size() < zeile->werte->size())
      laenge = (*zeile->werte)[zeile->terme->size()].size();
    BlattAufwand(1 + static_cast<std::int64_t>(laenge));
  }
  for (const Blattziel* ziel : AktuelleBlattziele()) {
    if (ziel->melden) ziel->melden(meldung);
    if (ziel->werte) AbbruchEintragen(*ziel->werte, ziel->terme ? ziel->terme->size() : 0, meldung);
  }
}

void AbbruchEintragen(std::vector<std::string>& werte, size_t r, const std::string& meldung) {
  if (werte.size() <= r) werte.resize(r + 1);
  if (werte[r].find(meldung) != std::string::npos) return;
  werte[r] += Abbruch + meldung + " ";
}

bool EnthaeltAbbruch(const std::vector<std::string>& werte) {
  for (const auto& z : werte)
    if (z.find(Abbruch) != std::string::npos) return true;
  return false;
}
