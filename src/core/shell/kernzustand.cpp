/*
 * Puts the core back into its starting state by calling each part's own reset in turn; the decimal
 * separator and the module key have no such call here and are set directly.
 */
#include "kernzustand.h"

#include "engine/oberflaeche.h"
#include "engine/primzahlen.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "modulkennung.h"
#include "precision/bint.h"
#include "worksheet/blattziel.h"
#include "worksheet/blattzustand.h"
#include "worksheet/komplex.h"
#include "worksheet/termsuche.h"

void KernZuruecksetzen() {
  OberflaecheZuruecksetzen();
  TermZustandZuruecksetzen();
  DezimalzeichenSetzen(DezimalzeichenBestimmen(','));
  TermAuswertungZuruecksetzen();
  BlattZustandZuruecksetzen();
  BlattzieleZuruecksetzen();
  KomplexVariablenLeeren();
  WurzeltabelleLeeren();
  GenauZustandZuruecksetzen();
  PrimZustandZuruecksetzen();
  Modulkennung() = ' ';
}
