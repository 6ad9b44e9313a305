// The examples of the menu LSG.
#include <string>
#include <vector>

#include "engine/kodierung.h"
#include "lgs.h"

namespace {

// Separates the coefficient rows from the readable form of the same system: Zeilen appends these
// two lines after the rows and then adds the equations as formulas. The 8*8, 11*4,
// infinite-solution and Hilbert examples do without it.
std::vector<std::string> Erklaerung() {
  return {"Nach Klicken auf \"Rechnen\" wird das folgende Gleichungssystem gelöst.",
          "******************************************"};
}

// Goes under each example, since LgsBeispiel appends it after the branch of Zeilen has been
// chosen. A hint that applies to a single example therefore belongs in that branch and not here.
std::vector<std::string> Schluss() {
  return {"*************************************************",
          "*    Jetzt auf \"Rechne Lin. Gl.-System\" klicken *",
          "*       (vorher Koeffizienten ändern)           *",
          "*************************************************",
          "Es wird versucht, ganzzahlig auf der linken Seite zu rechnen und das Ergebnis",
          "als Bruch auszugeben.",
          "Tipps *: Löschen Sie vorher dieses Feld mit \"alles löschen\".",
          "      *: Übertragen Sie die Aufgabe und Ergebnisse mit \"Kopieren\" und \"Einfügen\".",
          "      *: Der Trennstrich \"|\" kann, muss aber nicht eingegeben sein.",
          "      *: Brüche - allgemein alle Rechenausdrücke ohne Leerstelle- sind erlaubt.",
          "      *: Dezimalzahlen sind mit Punkt oder Komma erlaubt.",
          "      *: Die Probe rechnet mit dem Ausgangsgleichungssystem."};
}

// Appends copies and leaves mehr as it was. The two arguments must be different vectors, because
// insert may not take its range from the vector it is changing.
void dazu(std::vector<std::string>& zeilen, const std::vector<std::string>& mehr) {
  zeilen.insert(zeilen.end(), mehr.begin(), mehr.end());
}

// The name is compared exactly, including case, and an unknown name ends silently in the last
// branch, so the result is never empty. A system with n unknowns has n+1 numbers per row, the last
// being the right side.
std::vector<std::string> Zeilen(const std::string& name) {
  std::vector<std::string> z;
  if (name == "LinGlZweiMalZwei") {
    // The row "5   -7  |9" stands for 5*x1 - 7*x2 = 9, the first formula added below. Rows and
    // formulas are separate texts, so a changed coefficient has to be changed in both.
    z = {"n=2 (Zahl der Unbekannten) m=2 (Zahl der Gleichungen)", "5   -7  |9", "-3   2  |4"};
    dazu(z, Erklaerung());
    dazu(z, {"5*x1  - 7*x2 =9", "-3*x1 + 2*x2 =4"});
  } else if (name == "LinGlDreiMalDrei") {
    z = {"n=3 (Zahl der Unbekannten) m=3 (Zahl der Gleichungen)", "5   -7  1 | 9", "-3   2  3 | 4",
         "2    3  4 | 0"};
    dazu(z, Erklaerung());
    dazu(z, {"5*x1 - 7*x2 + 1*x3 = 9", "-3x1 + 2*x2 + 3*x3 = 4", "2*x1 + 3*x2 + 4*x3 = 0"});
  } else if (name == "BeispielLSG331") {
    // The first two equations are equal, so two independent ones remain for three unknowns and one
    // parameter t stays free. Check with (5;-2;0): 5-4+0 = 1 and 10-4+0 = 6. The direction
    // (-2;1/2;1) is (3;-3/2;1) minus (5;-2;0).
    z = {"//   (Kommentarzeilen enthalten wie Sie hier sehen zwei Schrägstriche).",
         "// Hier sehen Sie ein Beispiel eines Gleichungssystem mit unendlich viele Löungen.",
         "//   Klicken Sie nun auf \"Rechne\"!",
         "//   Sie sehen dann in der Probe die folgenden zwei Lösungsvektoren:",
         "//   (x1,y1,z1) = (5;-2;0) und (x2,y2,z2) = (3;-3/2;1).",
         "//   Der Lösungsraum ist dann L = {(x1,y1,z1) +t*(x2-x1,y2-y1,z2-z1) | t reelle Zahl}. Somit:",
         "// Lösungsraum L = {(5;-2;0) + t*(-2;1/2;1)| t Element von R}",
         "n=3 (Zahl der Unbekannten) m=3 (Zahl der Gleichungen)",
         "1  2  1 | 1",
         "1  2  1 | 1",
         "2  2  3 | 6"};
  } else if (name == "BeispielAchtMalAcht") {
    // Written without the bar: the ninth number of a row is the right side. It is 0 throughout, so
    // the system is homogeneous and the zero vector solves it in any case.
    z = {"n=8 m=8",
         " 3   1  -2  -4  -3  -1  -3   0  0",
         " 0   0   0  -4  -1   1  -2   0  0",
         " 0   0   1  -2  -2   0  -1   0  0",
         " 0   0   0  -3   2   0   0   0  0",
         "-1   2   0   1   0  -1  -2  -1  0",
         "-1   0   0   0  -1  -1  -1   1  0",
         "-1   0   0   0  -1   1   0   0  0",
         " 2  -1   2   3   1   0   1  -1  0"};
  } else if (name == "BespielLGS10101") {
    // Row i, column k holds 1/(i+k-1), and the right side is 1 in row 4 alone. The solution is
    // thus column 4 of the inverse, which equals its row 4 because the matrix is symmetric.
    z = {"// Hier wird die 4. Zeile der Inversen der \"Hilbertmatrix\" berechner,",
         "// von der bekannt ist, dass sie numerisch sehr instabil ist.",
         "// Man weiß, dass die Lösung ganzzahlig sein muss. Vegleiche mit der berechneten Lösung!",
         "n=8 (Zahl der Unbekannten) m= (Zahl der Gleichungen)",
         "1    1/2  1/3  1/4  1/5  1/6  1/7  1/8  0",
         "1/2  1/3  1/4  1/5  1/6  1/7  1/8  1/9  0",
         "1/3  1/4  1/5  1/6  1/7  1/8  1/9  1/10 0",
         "1/4  1/5  1/6  1/7  1/8  1/9  1/10 1/11 1",
         "1/5  1/6  1/7  1/8  1/9  1/10 1/11 1/12 0",
         "1/6  1/7  1/8  1/9  1/10 1/11 1/12 1/13 0",
         "1/7  1/8  1/9  1/10 1/11 1/12 1/13 1/14 0",
         "1/8  1/9  1/10 1/11 1/12 1/13 1/14 1/15 0"};
  } else if (name == "LinElfMalVier") {
    // Four homogeneous equations for eleven unknowns, so at least seven parameters stay free in
    // the solution.
    z = {"n=11  m=4",
         "0  1  0  1  0  0  0 -1 -10   0   0  0",
         "0 -1  1  0  0  0  1  0   1 -10   0  0",
         "0  1 -1  0  0  1  0  0   0   1 -10  0",
         "1  0  0  0 -9 -1  0  0   0   0   1  0"};
  } else {
    // Mixes fractions with decimals written with point and with comma, the notations that the
    // closing hints allow. The coefficient rows have to stay above the line of stars and the
    // prose.
    z = {"n=5 (Zahl der Unbekannten) m=4 (Zahl der Gleichungen)",
         "1/2   -0.5   0      0     -0,5     |1/2",
         "0      0     -1      1     -1      |1/3",
         "10/9   0    -20/9    0     10/9    |1/4",
         "0     20      0    -10    -10      |1/5",
         "******* Lineare Gleichungssysteme ********",
         "Die Koeffizienten des LGS stehen in den ersten Zeilen.",
         "Es handelt sich um 4 Gleichungen mit 5 Unbekannten."};
    dazu(z, Erklaerung());
    dazu(z, {"1/2*x1  - 0,5*x2              -0,5*x5=1/2", "        ...",
             "           20*x2      -10*x4 - 10 *x5=1/5"});
  }
  return z;
}

}  // namespace

// The conversion runs last, over example and closing lines together, so that each line is
// converted exactly once. Text added after that loop would stay UTF-8 and show wrong umlauts.
std::vector<std::string> LgsBeispiel(const std::string& name) {
  std::vector<std::string> z = Zeilen(name);
  dazu(z, Schluss());
  // The lines above are written in UTF-8 (clang 14 cannot convert literals inside these lists).
  for (std::string& zeile : z) zeile = Utf8ZuCp1252(zeile);
  return z;
}
