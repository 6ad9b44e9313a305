// Single-calculation window "Einzelrechnung" (TForm1rechenblatt_einzeln).
#include "worksheet/einzelrechnung.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <vector>

#include "shell/bildschirmplatz.h"
#include "shell/qtext.h"
#include "shell/schrift.h"
#include "worksheet/rechenblatt.h"

// Qt::Window makes this a top-level window even with a parent; the parent then still owns and
// deletes it.
TForm1rechenblatt_einzeln::TForm1rechenblatt_einzeln(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form1rechenblatt_einzeln"));
  setWindowTitle(QStringLiteral("Einzelrechnung"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  Label1 = new QLabel(QStringLiteral("Eingabe"), this);
  const QFont schrift = FestbreitenschriftPixel(16);
  auto feld = [&](const char* name, bool nurLesen) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(name));
    e->setFont(schrift);
    e->setReadOnly(nurLesen);
    return e;
  };
  Edit1 = feld("Edit1", false);
  Edit2 = feld("Edit2", true);
  Edit3 = feld("Edit3", true);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(Label1);
  spalte->addWidget(Edit1);
  spalte->addWidget(Edit2);
  spalte->addWidget(Edit3);
  spalte->addStretch();
  resize(480, 150);
  connect(Edit1, &QLineEdit::returnPressed, this, &TForm1rechenblatt_einzeln::Edit1Enter);
}

void TForm1rechenblatt_einzeln::Edit1Enter() {
  // The sheet's computation ends by calling Rechnen while this window is visible.
  if (BlattRechnen && isVisible())
    BlattRechnen();
  else
    Rechnen();
}

void TForm1rechenblatt_einzeln::Rechnen() {
  const std::string term = ZuCp1252(Edit1->text());
  // Empty input returns before anything is written, so the last value and term stay in the output
  // fields.
  if (term.empty()) return;
  const Einzelergebnis e = EinzelRechnen(term);
  Edit2->setText(ZuQString(e.wert));
  Edit3->setText(ZuQString(e.term));
  // setText leaves the cursor at the end, so a long value would show its tail; position 0 brings
  // its first digits into view.
  Edit2->setCursorPosition(0);
}

void TForm1rechenblatt_einzeln::BeimBlattZeigen(const QWidget* blatt, const QWidget* menueleiste) {
  // The lambda below can run after this call has returned, when either widget may be gone. The
  // QPointers are null then, and the window goes to the area's top left corner.
  QPointer<const QWidget> b(blatt), m(menueleiste);
  // Computed again when the window manager reports the frame, from the sheet's place then.
  RahmenSetzen(this, [this, b, m](const QMargins& rand, const QRect& bereich) {
    // The place is chosen for the window with its frame: 480 x 150 with margins of 1, 30, 1 and 1
    // needs 482 x 181.
    QRect r(QPoint(), size().grownBy(rand));
    if (!b || !m) return r.translated(bereich.topLeft());
    const QRect blattRahmen = b->frameGeometry();
    const QRect leiste(m->mapToGlobal(QPoint(0, 0)), m->size());
    std::vector<QRect> plaetze;
    for (int i = 0; i < 3; ++i) {
      QRect p = r;
      if (i == 0) p.moveBottomRight(blattRahmen.bottomRight());
      // QRect edges are inclusive: with the sheet's top at 200 the bottom lands on 199, touching
      // without overlap.
      if (i == 1) p.moveBottomRight(QPoint(blattRahmen.right(), blattRahmen.top() - 1));
      if (i == 2) p.moveTopRight(QPoint(blattRahmen.right(), blattRahmen.bottom() + 1));
      // The shift into the screen area can push a place back over the menu bar, so the overlap is
      // tested afterwards.
      p = InBereichVerschoben(p, bereich);
      if (!p.intersects(leiste)) return p;
      plaetze.push_back(p);
    }
    // No place is free of the menu bar (a tiny screen): the sheet's corner is the least harm.
    return plaetze.front();
  });
  show();
  raise();
  activateWindow();
}

// A plain QWidget does not close on Escape as a QDialog does, so the key is handled here and the
// others go to the base class.
void TForm1rechenblatt_einzeln::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(ereignis);
}
