/*
 * Carries out the column commands on whatever sheet hands over its Blattspalten, keeping no state
 * between calls. Printing and both exports read the columns as lines through MemoZeilen and leave
 * the sheet unchanged; the two delete commands write to the text fields directly.
 */
#include "worksheet/spaltenblatt.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTextCursor>
#include <QTextEdit>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "shell/bildschirmplatz.h"
#include "shell/memozeilen.h"
#include "shell/rueckgaengig.h"
#include "worksheet/blattausgabe.h"
#include "worksheet/blattlatex.h"
#include "worksheet/einstellungsfenster.h"
#include "worksheet/maple.h"

void SpaltenDrucken(QWidget* blatt, const Blattspalten& s) {
  BlattDrucken(blatt->windowTitle(),
               {s.kopfEingabe->text().trimmed(), s.kopfRechnung->text().trimmed(), s.kopfTerm->text().trimmed()},
               {MemoZeilen(s.eingabe), MemoZeilen(s.rechnung), MemoZeilen(s.term)}, blatt);
}

void SpaltenAlsLatex(const Blattspalten& s) {
  LatexInZwischenablage(BlattLatex(MemoZeilen(s.eingabe), MemoZeilen(s.rechnung), MemoZeilen(s.term)));
}

void SpaltenNachMaple(const Blattspalten& s) {
  QStringList l;
  for (const std::string& z : MapleExport(MemoZeilen(s.eingabe))) l << ZuQString(z);
  QGuiApplication::clipboard()->setText(l.join(QLatin1Char('\n')));
  oberflaeche().Meldung(
      "Die Exportierte Datei befindet sich in der Zwischenablage und kann nach Maple exportiert werden.");
}

void BerechnungenLoeschen(const Blattspalten& s, TForm2Rechenblatt* einstellungen) {
  s.rechnung->clear();
  s.term->clear();
  // click() rather than setChecked(), because it also emits clicked().
  einstellungen->CBgemischteZahl->click();
}

void SpaltenLoeschen(const Blattspalten& s) {
  if (!oberflaeche().JaNeinFrage("Wirklich alles löschen?"_cp)) return;
  // The input column is emptied through the step's cursor, since QTextEdit::clear() would wipe its
  // undo history. The result columns can use clear().
  Spaltenschritt schritt(s.eingabe, {s.rechnung, s.term});
  s.rechnung->clear();
  s.term->clear();
  schritt.Abschliessen([](QTextCursor& c) { TextImSchrittErsetzen(c, QString()); });
}

// Leaves the maximised state first. Changing a window flag hides the window, hence the final
// show(). With a free area from y = 0 and 1040 high, the strip starts at y = 840.
void AlsStreifenImVordergrund(QWidget* blatt) {
  blatt->showNormal();
  const QRect b = FreierBereich(blatt);
  blatt->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  RahmenSetzen(blatt, QRect(b.x(), b.y() + b.height() - 200, b.width(), 200));
  blatt->show();
}
