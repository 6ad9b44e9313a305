#pragma once
// A canvas that records every primitive with the state it was drawn with, so tests can
// assert exact pixel positions, colours and pens.
#include <string>
#include <vector>

#include "plot/leinwand.h"

struct Grundelement {
  enum class Art { MoveTo, LineTo, Ellipse, Rechteck, Text, Fuellen };
  Art art = Art::MoveTo;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // MoveTo/Text: (x1, y1); LineTo: from (x1, y1) to (x2, y2)
  std::string text;
  Stift stift;
  Pinsel pinsel;
  Schrift schrift;
  Farbe fuellfarbe = 0;
};

class Aufzeichnung : public Leinwand {
public:
  Aufzeichnung(int breite = 1600, int hoehe = 1200) : breite_(breite), hoehe_(hoehe) {}

  std::vector<Grundelement> elemente;

  int Breite() const override { return breite_; }
  int Hoehe() const override { return hoehe_; }
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Rechteck(int x1, int y1, int x2, int y2) override;
  void Text(int x, int y, const std::string& text) override;
  void Fuellen(Farbe farbe) override;

  void Leeren() { elemente.clear(); }
  // Every element of this kind, in drawing order.
  std::vector<Grundelement> Alle(Grundelement::Art art) const;
  // Texts in drawing order.
  std::vector<std::string> Texte() const;
  // Connected runs: a MoveTo followed by at least one LineTo.
  int Stuecke() const;

private:
  int breite_, hoehe_;
  int px_ = 0, py_ = 0;
  void Aufnehmen(Grundelement e);
};
