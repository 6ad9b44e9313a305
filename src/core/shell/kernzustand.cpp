#include "kernzustand.h"

#include "engine/oberflaeche.h"
#include "engine/primzahlen.h"
#include "engine/termjit.h"
#include "engine/termzustand.h"
#include "modulkennung.h"
#include "precision/bint.h"
#include "worksheet/blattzustand.h"
#include "worksheet/komplex.h"

void KernZuruecksetzen() {
  OberflaecheZuruecksetzen();
  TermZustandZuruecksetzen();
  DezimalzeichenSetzen(DezimalzeichenBestimmen(','));
  JitErlauben(true);
  BlattZustandZuruecksetzen();
  KomplexVariablenLeeren();
  GenauZustandZuruecksetzen();
  PrimZustandZuruecksetzen();
  Modulkennung() = ' ';
}
