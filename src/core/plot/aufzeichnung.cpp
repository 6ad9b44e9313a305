/*
 * Turns each drawing call into a Grundelement and appends it to elemente by way of Aufnehmen,
 * which stamps the current pen, brush and font on it. MoveTo and LineTo share the position
 * px_/py_, so a recorded line knows both its ends. The queries only scan the list and return
 * copies or counts.
 */
#include "plot/aufzeichnung.h"

namespace {

Grundelement Element(Grundelement::Art art, int x1, int y1, int x2, int y2) {
  Grundelement e;
  e.art = art;
  e.x1 = x1;
  e.y1 = y1;
  e.x2 = x2;
  e.y2 = y2;
  return e;
}

}  // namespace

void Aufzeichnung::Aufnehmen(Grundelement e) {
  e.stift = stift;
  e.pinsel = pinsel;
  e.schrift = schrift;
  elemente.push_back(std::move(e));
}

void Aufzeichnung::MoveTo(int x, int y) {
  px_ = x;
  py_ = y;
  Aufnehmen(Element(Grundelement::Art::MoveTo, x, y, x, y));
}

// The element has to be recorded before px_ and py_ move on, as they still hold the start of the
// line. Leeren empties the list but keeps this position.
void Aufzeichnung::LineTo(int x, int y) {
  Aufnehmen(Element(Grundelement::Art::LineTo, px_, py_, x, y));
  px_ = x;
  py_ = y;
}

void Aufzeichnung::Ellipse(int x1, int y1, int x2, int y2) {
  Aufnehmen(Element(Grundelement::Art::Ellipse, x1, y1, x2, y2));
}

void Aufzeichnung::Rechteck(int x1, int y1, int x2, int y2) {
  Aufnehmen(Element(Grundelement::Art::Rechteck, x1, y1, x2, y2));
}

void Aufzeichnung::Text(int x, int y, const std::string& text) {
  Grundelement e = Element(Grundelement::Art::Text, x, y, x, y);
  e.text = text;
  Aufnehmen(std::move(e));
}

void Aufzeichnung::Fuellen(Farbe farbe) {
  Grundelement e = Element(Grundelement::Art::Fuellen, 0, 0, breite_, hoehe_);
  e.fuellfarbe = farbe;
  Aufnehmen(std::move(e));
}

std::vector<Grundelement> Aufzeichnung::Alle(Grundelement::Art art) const {
  std::vector<Grundelement> r;
  for (const auto& e : elemente)
    if (e.art == art) r.push_back(e);
  return r;
}

std::vector<std::string> Aufzeichnung::Texte() const {
  std::vector<std::string> r;
  for (const auto& e : elemente)
    if (e.art == Grundelement::Art::Text) r.push_back(e.text);
  return r;
}

// MoveTo, MoveTo, LineTo, LineTo counts as one run. Other elements in between do not end it, and a
// LineTo with no MoveTo before it is not counted.
int Aufzeichnung::Stuecke() const {
  int n = 0;
  bool offen = false;  // a MoveTo waits for its first LineTo
  for (const auto& e : elemente) {
    if (e.art == Grundelement::Art::MoveTo) {
      offen = true;
    } else if (e.art == Grundelement::Art::LineTo) {
      if (offen) ++n;
      offen = false;
    }
  }
  return n;
}
