/*
 * Holds the menus of the task window as one constant table: each menu has a control name, a
 * caption and its items, and an item has a control name, a caption and a short name.
 * Aufgabenmenues() builds the table on the first call and hands out the same object from then on;
 * MenuepunktMitKurzname searches it by short name. MenuepunktKlick looks up handlers by control
 * name, so the table and that lookup have to agree on the spelling.
 */
#include "aufgabenmenue.h"

#include "engine/cp1252.h"

namespace {
// Has no control name and an empty short name, which the search below must not match. The table
// holds a copy of it at each place where it is listed.
const Menuepunkt Trenner{"", "-", ""};
// Captions with umlauts are converted apart from the table: clang 14 crashes on the
// compile-time conversion inside the initializer list.
constexpr const char* TitelQuadrupel = "pythagoräische Zahlenquadrupel"_cp;
// A constexpr pointer can only refer to storage that lasts for the whole program, so the table can
// use these texts without owning them.
constexpr const char* TitelGanzzahlig = "Rechne Lin. Gl.-System allgemein möglichst ganzzahlig"_cp;
constexpr const char* TitelLgs3x3 = "Beispiel LGS 3*3 (genau eine Lösung)"_cp;
constexpr const char* TitelLgs3x3Unendlich = "Beispiel LSG 3*3 (unendlich viele Lösungen)"_cp;
constexpr const char* TitelKomplex = "Gleichungen lösen: Siehe auch \"Rechenblatt komplexe Zahlen|Hilfe|Beispiele\""_cp;
constexpr const char* TitelKettenbrueche = "Kettenbrüche"_cp;
constexpr const char* TitelErlaeuterung = "Erläuterung Kettenbruch"_cp;
constexpr const char* TitelPell = "Rechne für Näherungsbrüche Pellsche Gleichung"_cp;
}

const std::vector<Aufgabenmenue>& Aufgabenmenues() {
  // A function-local static is initialised once, even if several threads call, and lives until the
  // program ends, so references and pointers into it stay valid. Odd spellings in the control
  // names are part of the key and must not be tidied here alone. KomplexMenuepunkt is the constant
  // that MenuepunktKlick compares against, so both follow a change of it. Items that list fewer
  // values leave the rest at their defaults.
  static const std::vector<Aufgabenmenue> menues = {
      {"MAlgebra",
       "Algebra",
       {{"Polynommultiplikation1", "Polynommultiplikation", "polynommult", false},
        {"Polynomdivision1", "Polynomdivision", "polynomdiv"},
        {"BeispielezuPolynommultiplikation1", "Beispiele zur Polynommultiplikation", "polynom-beispiele"},
        Trenner,
        {"Regressionsgeradeberechnen1", "Ausgleichsgerade (Regressionsgerade) berechnen", "regression"},
        {"Regressionsexponentialfunktionermitteln1", "Regressionsexponentialfunktion ermitteln", "regression-exp"},
        Trenner,
        {"PythagoreischeZahlentripel1", "Pythagoreische Zahlentripel", "tripel"},
        {"Pyth1", "Pythagoreische Zahlentripel (Katheten etwa gleich)", "tripel-gleich"},
        {"pythagorischeZahlenquadrupel1", TitelQuadrupel, "quadrupel"}}},
      {"MLSG1",
       "LSG",
       {{"RechneLSG1", "Rechne Lin. Gl.-System allgemein", "lgs"},
        {"RechneLinGlSystemallgemeinmglichstganzzahlig1", TitelGanzzahlig,
         "lgs-ganzzahlig"},
        {"LinGlZweiMalZwei", "Beispiel LGS 2*2", "lgs-beispiel-2x2"},
        {"LinGlDreiMalDrei", TitelLgs3x3, "lgs-beispiel-3x3"},
        {"BeispielLSG331", TitelLgs3x3Unendlich, "lgs-beispiel-3x3-unendlich"},
        {"BeispielLGS541", "Beispiel LGS 5*4", "lgs-beispiel-5x4"},
        {"BeispielAchtMalAcht", "Beispiel LGS 8*8", "lgs-beispiel-8x8"},
        {"BespielLGS10101", "Bespiel LGS Hilbert-Matrix", "lgs-beispiel-hilbert"},
        {"LinElfMalVier", "Beispiel LGS  11*4", "lgs-beispiel-11x4"}}},
      {"MGleichungen",
       "Gleichungen",
       {{"quadreatischeGleichung1", "quadratische Gleichung", "quadratisch"},
        {"redkubischeGleichung1", "red. kubische Gleichung", "reduziert-kubisch"},
        {"kubischeGleichung1", "kubische Gleichung", "kubisch"},
        {"Gleichung4Grades1", "Gleichung 4. Grades", "grad4"},
        {"beliebigeGleichung1", "beliebige Gleichung", "beliebig"},
        {KomplexMenuepunkt, TitelKomplex,
         "komplex"}}},
      {"MGeometrie",
       "Geometrie",
       {{"RechneEbene1", "Ebene x=p+s*u+t*v", "ebene-puv"},
        {"RechneEbeneABC1", "Ebene ABC", "ebene-abc"},
        {"Ebeneax1bx2cx3d1", "Ebene ax1+bx2+cx3=d", "ebene-koordinaten"},
        {"ZweiEbenen1", "Zwei Ebenen", "zwei-ebenen"},
        {"Vektor1", "Vektor", "vektor"},
        {"ZweiVektoren1", "Zwei Vektoren", "zwei-vektoren"},
        {"AbstandPunktEbene1", "Abstand Punkt Ebene", "abstand-punkt-ebene"},
        {"AbstandPunktGerade1", "Abstand Punkt Gerade", "abstand-punkt-gerade"},
        {"GeradeEbene1", "Gerade Ebene", "gerade-ebene"},
        {"zweiGeraden1", "Abstand windschiefer Geraden", "zwei-geraden"},
        {"GeradeKugel1", "Gerade-Kugel", "gerade-kugel"},
        {"Rechne1", "Dreieck", "dreieck", true, "mit Umkreis"},
        {"KugeldurchABCD1", "Kugel durch ABCD", "kugel"},
        Trenner,
        {"Eigenwerte1", "Eigenwerte", "eigenwerte"}}},
      {"MKettenbrueche",
       TitelKettenbrueche,
       {{"ErluterungKettenbruch1", TitelErlaeuterung, "kettenbruch-erlaeuterung"},
        {"RechneKettenbruch1", "Rechne Kettenbruch", "kettenbruch"},
        {"EingabeKettenbruch1", "Eingabe Kettenbruch", "kettenbruch-eingabe"},
        {"RechneKettenbruchundgibPellscheGleichungaus1", TitelPell,
         "pell"}}},
  };
  return menues;
}

// Walks menus and items in table order and returns the first exact match, case included: "pell"
// finds the last item of the last menu, "Pell" gives nullptr. The pointer refers into the static
// table, so the caller must not free it.
const Menuepunkt* MenuepunktMitKurzname(const std::string& kurz) {
  // Separators have an empty short name; without this test an empty text would find the first of
  // them.
  if (kurz.empty()) return nullptr;
  for (const Aufgabenmenue& m : Aufgabenmenues())
    for (const Menuepunkt& p : m.punkte)
      if (kurz == p.kurz) return &p;
  return nullptr;
}
