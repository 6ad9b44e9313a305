#pragma once
// What the real and the complex sheet do alike with their three columns (input, computation,
// closed form) under the header labels of the same names.
class QLabel;
class QTextEdit;
class QWidget;
class TForm2Rechenblatt;

struct Blattspalten {
  QTextEdit* eingabe;
  QTextEdit* rechnung;
  QTextEdit* term;
  QLabel* kopfEingabe;
  QLabel* kopfRechnung;
  QLabel* kopfTerm;
};

// "Drucken ...": the columns as a ruled table under their heads, titled like the sheet.
void SpaltenDrucken(QWidget* blatt, const Blattspalten& s);
// "Export nach LaTeX".
void SpaltenAlsLatex(const Blattspalten& s);
// "Export nach Maple": the input column as Maple commands on the clipboard.
void SpaltenNachMaple(const Blattspalten& s);
// "Nur die Berechnungen löschen": the result columns emptied; the shared check box for mixed
// numbers flips, and its own reaction follows.
void BerechnungenLoeschen(const Blattspalten& s, TForm2Rechenblatt* einstellungen);
// "Alles löschen", once the user confirms: one step of the input column's undo history.
void SpaltenLoeschen(const Blattspalten& s);
// "Immer im Vordergrund": the sheet as a strip 200 pixels high along the bottom of the free
// area, on top.
void AlsStreifenImVordergrund(QWidget* blatt);
