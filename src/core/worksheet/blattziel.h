#pragma once
// Where the reports of the worksheet evaluators (BlattFehler) go. A computation installs its
// target for its own length (BlattzielAktiv), and the innermost one takes every report alone:
// a sheet run its own columns, the equation solver its "undefined" flag, a single calculation
// a row of its own. Outside every computation the reports go to the targets that the visible
// sheet windows registered (BlattzielAnmelden), in the order they registered.
#include <functional>
#include <string>
#include <vector>

struct Blattziel {
  // Columns to mark: the report goes into row terme->size() of werte (see AbbruchEintragen).
  std::vector<std::string>* werte = nullptr;
  std::vector<std::string>* terme = nullptr;
  // Called with every report (besides the columns, if both are set).
  std::function<void(const std::string&)> melden;
};

class BlattzielAktiv {
public:
  explicit BlattzielAktiv(const Blattziel& ziel);
  ~BlattzielAktiv();
  BlattzielAktiv(const BlattzielAktiv&) = delete;
  BlattzielAktiv& operator=(const BlattzielAktiv&) = delete;

private:
  const Blattziel* ziel_;
};

void BlattzielAnmelden(const Blattziel* ziel);
void BlattzielAbmelden(const Blattziel* ziel);

// The targets a report goes to now: the innermost active one, else every registered one.
std::vector<const Blattziel*> AktuelleBlattziele();
// The target whose columns name the row being computed (innermost active, else the first
// registered one with columns); nullptr if none.
const Blattziel* ZeilenBlattziel();
// True while a computation's target is installed.
bool BlattzielLaeuft();
// No active and no registered target (program start; tests).
void BlattzieleZuruecksetzen();
