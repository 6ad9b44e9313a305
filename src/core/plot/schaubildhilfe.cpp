/*
 * Builds the help text of the plot window from a fixed introduction followed by the generated
 * function list, whose line ends are first brought to the CR used in the introduction.
 */
#include "schaubildhilfe.h"

#include "engine/cp1252.h"
#include "engine/funktionsliste.h"

std::string SchaubildHilfeText() {
  std::string text =
      "Schaubilder zeichnen\r\r"
      "Ein Klick auf das Schaubild blendet dieses Eingabefenster aus oder wieder ein.\r"
      "Über die Liste (Datei|Liste ...) können beliebig viele Kurven, Texte, Kreise, Rechtecke und Strecken "
      "gezeichnet werden, wenn \"Zeichne alle Kurven\" angekreuzt ist.\r"
      "\"Auch Ableitung zeichnen\" zeichnet zu jeder Kurve das Schaubild der Ableitung in Rot.\r"
      "LEx und LEy sind die Längeneinheiten der Achsen in cm (z. B. 1/2 oder 2).\r"
      "M(x0|y0) ist der Punkt in der Mitte des Bildschirms; so lässt sich das Schaubild verschieben.\r"
      "Hinter dem Term kann nach zwei Leerstellen ein Intervall [a;b] oder Parameter wie a=1/3 b=-3 stehen.\r"
      "Vor dem Term darf \"f(x)=\", \"y=\" oder \"f(x):=\" stehen: f(x)=a*x^2+b  a=1/4  b=-4\r\r"
      "Funktionen:\r"_cp;
  std::string liste = FunktionslisteText({"Term (nach zwei Leerstellen)", true});
  // Erasing at p + 1 removes the LF and keeps the CR, and ++p then steps past that CR, so the
  // search goes on behind it.
  for (size_t p = 0; (p = liste.find("\r\n", p)) != std::string::npos;) liste.erase(p + 1, 1), ++p;
  return text + liste;
}
