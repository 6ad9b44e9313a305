#pragma once
// The screenshot tool as a whole: its four windows and the entry other windows call.
#include "screenshot/markierungsfenster.h"
#include "screenshot/steuerfenster.h"
#include "screenshot/vorschaufenster.h"

// Created once at program start (after the input dialog, before the graph window) and kept
// for the whole run; while it exists, BildschirmfotoZeigen() reaches it.
class Bildschirmfoto {
public:
  Bildschirmfoto();
  ~Bildschirmfoto();
  Bildschirmfoto(const Bildschirmfoto&) = delete;
  Bildschirmfoto& operator=(const Bildschirmfoto&) = delete;

  // Shows the control window and both markers on top of everything else.
  void Zeigen();

  TForm_ba2 Form_ba2;
  TForm_ba3 Form_ba3;
  TForm_ba4 Form_ba4;
  TForm_ba1 Form_ba1;
};

// What the graph window's "Bildschirmausschnitt speichern" calls (plot and 3D pop-up).
// False when no tool exists (the program creates it at start).
bool BildschirmfotoZeigen();
