// Examples window "Beispiele" (TForm6Beispiele) of the real worksheet.
#include "worksheet/beispielfenster.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/oberflaeche.h"
#include "shell/bildschirmplatz.h"
#include "shell/qtext.h"
#include "shell/rtfhinweis.h"
#include "shell/steuerelemente.h"
#include "worksheet/rechenblattfenster.h"

namespace {

// White bold text on red. A QLabel does not paint its Window colour by itself, so
// setAutoFillBackground is what makes the red visible.
QLabel* Anleitung(const QString& text, QWidget* eltern, const char* name) {
  auto* l = new QLabel(text, eltern);
  l->setObjectName(QLatin1String(name));
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor(255, 0, 0));
  p.setColor(QPalette::WindowText, QColor(255, 255, 255));
  l->setPalette(p);
  l->setAutoFillBackground(true);
  l->setMargin(4);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

// blatt must not be null: it is the parent, gets the event filter and is used by the handlers
// without a check.
TForm6Beispiele::TForm6Beispiele(TForm1rechenblatt* blatt) : QDialog(blatt), blatt_(blatt) {
  setObjectName(QStringLiteral("Form6Beispiele"));
  setWindowTitle(QStringLiteral("Beispiele"));
  setModal(true);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  BBeispielZeigen = Knopf(Panel1, QStringLiteral("Beispiel zeigen"), "BBeispielZeigen");
  BBeispielZeigen->setDefault(true);
  BAbbrechen = Knopf(Panel1, QStringLiteral("Abbrechen"), "BAbbrechen");
  Label2 = Anleitung(QStringLiteral("2.Hier: Klick auf \"Beispiel zeigen\""), Panel1, "Label2");
  auto* oben = new QHBoxLayout(Panel1);
  oben->setContentsMargins(0, 0, 0, 0);
  oben->addWidget(BBeispielZeigen);
  oben->addWidget(BAbbrechen);
  oben->addWidget(Label2);
  oben->addStretch();

  RadioGroup1 = new QGroupBox(QStringLiteral("Auswahl"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  Auswahl = new QButtonGroup(this);
  auto* liste = new QVBoxLayout(RadioGroup1);
  liste->setSpacing(2);
  int i = 0;
  for (const std::string& titel : BeispielTitel()) {
    auto* r = new QRadioButton(ZuQString(titel), RadioGroup1);
    r->setObjectName(QStringLiteral("RB%1").arg(i + 1));
    // Button ids start at 1, so an id is the example number itself: the first entry is named RB1
    // and has id 1. Gewaehlt and Waehlen rely on this.
    Auswahl->addButton(r, ++i);
    liste->addWidget(r);
    Eintraege.push_back(r);
  }
  // Needs at least one title, since front() on an empty vector is undefined.
  Eintraege.front()->setChecked(true);

  Label1 = Anleitung(QStringLiteral("1. Hier: Auswahl treffen"), this, "Label1");
  Label3 = Anleitung(QStringLiteral("3.Menü \"Rechnen|Werte berechnen\""), this, "Label3");
  auto* hinweise = new QVBoxLayout;
  hinweise->addWidget(Label1);
  hinweise->addStretch();
  hinweise->addWidget(Label3);
  auto* mitte = new QHBoxLayout;
  mitte->addWidget(RadioGroup1, 1);
  mitte->addLayout(hinweise);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(Panel1);
  spalte->addLayout(mitte, 1);

  // Lets eventFilter see when the sheet leaves its maximised state, which LayoutSetzen may be
  // waiting for.
  blatt_->installEventFilter(this);
  connect(BBeispielZeigen, &QPushButton::clicked, this, &TForm6Beispiele::BBeispielZeigenClick);
  connect(BAbbrechen, &QPushButton::clicked, this, &TForm6Beispiele::BAbbrechenClick);
}

// checkedId() is -1 when nothing is checked; max turns that into example 1.
int TForm6Beispiele::Gewaehlt() const { return std::max(1, Auswahl->checkedId()); }

void TForm6Beispiele::Waehlen(int n) {
  // button() gives null for an unknown number, so the selection then stays as it is.
  if (QAbstractButton* r = Auswahl->button(n)) r->setChecked(true);
}

void TForm6Beispiele::BAbbrechenClick() { reject(); }

bool TForm6Beispiele::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Acts only if LayoutSetzen left a geometry behind and the sheet is now neither maximised nor
  // full screen; other state changes pass by.
  if (objekt == blatt_ && ereignis->type() == QEvent::WindowStateChange && ausstehend_.isValid() &&
      !(blatt_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    const QRect ziel = ausstehend_;
    // Cleared before the geometry is applied, so a later state change by the user does not bring
    // it back.
    ausstehend_ = QRect();
    // The zero timer waits until the current event is done. With the sheet as context the call is
    // dropped if the sheet is destroyed, and the captured copies keep it independent of this
    // dialog.
    QTimer::singleShot(0, blatt_, [w = blatt_, ziel] {
      w->move(ziel.topLeft());
      w->resize(ziel.size());
    });
  }
  return QDialog::eventFilter(objekt, ereignis);
}

// Works in two steps: first the window geometry, which Drittel and an already maximised full-size
// layout skip, then the four splitter widths computed from the resulting window width.
void TForm6Beispiele::LayoutSetzen(BeispielLayout layout) {
  using L = BeispielLayout;
  if (layout == L::Unveraendert) return;
  TForm1rechenblatt& w = *blatt_;
  const QRect schirm = FreierBereich(&w);
  // Read before the window is resized, as the resize would already redistribute the columns whose
  // old widths are needed below.
  const QList<int> alt = w.Splitter->sizes();
  // What the window's frame and the splitter handles take from its width.
  const int rahmen = (w.isVisible() ? w.width() - w.Splitter->width() : 4) + 3 * w.Splitter->handleWidth();
  int breite = w.width();
  const bool maximiert = w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  const bool vollbild = layout == L::Vollbild || layout == L::VollbildSpalten;
  // A maximised window already has the full size; the others get their geometry.
  if (layout != L::Drittel && !(vollbild && maximiert)) {
    // Sizes are those of the whole window with its frame, as the user sees it.
    const QSize rand = w.frameGeometry().size() - w.geometry().size();
    QRect ziel = schirm;
    if (!vollbild) {
      // Nine tenths of the free area, centred: 1920 x 1040 gives 1728 x 936, set in by 96 and 52
      // pixels.
      const int b = schirm.width() * 9 / 10, h = schirm.height() * 9 / 10;
      ziel = QRect(schirm.x() + (schirm.width() - b) / 2, schirm.y() + (schirm.height() - h) / 2, b, h);
    }
    // move() places the outer frame but resize() sets the inner size, so the frame is subtracted
    // from the size only.
    ziel = QRect(ziel.topLeft(), ziel.size() - rand);
    if (maximiert) {
      // A window manager restores the old normal geometry after the state change; the
      // new one is set again once that has happened.
      ausstehend_ = ziel;
      // Clears just these two bits and keeps the other state flags. ausstehend_ has to be set
      // before, because the state change may arrive during this call.
      w.setWindowState(w.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    w.move(ziel.topLeft());
    w.resize(ziel.size());
    // Uses the target width, since w.width() may not show the new size yet.
    breite = ziel.width();
  }
  const int platz = breite - rahmen;
  // Sizes that fill the splitter exactly, so it has nothing to redistribute when it
  // takes the new width.
  if (layout == L::VollbildSpalten) {
    // Columns 1 to 3 keep their widths; the preset column takes what the window gained.
    w.Splitter->setSizes({alt[0], alt[1], alt[2], std::max(1, platz - alt[0] - alt[1] - alt[2])});
    return;
  }
  // Thirds of the free screen area, not of the window; they hold for the layouts without
  // percentages.
  int eingabe = schirm.width() / 3, wert = schirm.width() / 3;
  if (layout == L::Spalten40_30) {
    eingabe = breite * 40 / 100;
    wert = breite * 30 / 100;
  } else if (layout == L::Spalten30_30) {
    eingabe = wert = breite * 30 / 100;
  }
  // The preset column keeps its share (at most a tenth); the closed forms take the rest.
  int summe = 0;
  for (int s : alt) summe += s;
  // With old widths 450, 300, 200, 50 and a new width of 1500 the preset column gets 50 * 1500 /
  // 1000 = 75, below the limit of 150. A sum of 0 would divide by zero, so a tenth is used then.
  const int vorgabe = summe > 0 ? std::min(breite / 10, alt.value(3) * breite / summe) : breite / 10;
  // With breite 1500, platz 1480, the 40/30 layout and vorgabe 75 this gives 600, 450, 355 and 75,
  // together 1480. The third column never falls below 1.
  w.Splitter->setSizes({eingabe, wert, std::max(1, platz - eingabe - wert - vorgabe), vorgabe});
}

// Fills a temporary Rechenblatt first and touches the sheet only once loading has succeeded. The
// dialog closes at the very end, after messages, hand-over and calculation.
void TForm6Beispiele::BBeispielZeigenClick() {
  const int n = Gewaehlt();
  Rechenblatt modell;
  // The model starts with the sheet's current input lines. If loading fails, the sheet is
  // unchanged and the dialog stays open.
  modell.eingabe = blatt_->Zeilen(blatt_->RE1);
  if (!BlattBeispielLaden(modell, n)) return;
  const Blattbeispiel b = BlattBeispiel(n);
  // The old results belong to the previous input and must not stand beside the new one.
  blatt_->RE2->clear();
  blatt_->RE_term->clear();
  LayoutSetzen(b.layout);
  QStringList zeilen;
  for (const std::string& z : modell.eingabe) zeilen << ZuQString(z);
  blatt_->RE1->setPlainText(zeilen.join(QLatin1Char('\n')));

  if (b.mitGleichungsloeser) {
    if (GleichungsloeserVorgeben)
      GleichungsloeserVorgeben(b.gleichungsloeser);
    else
      oberflaeche().Hinweis(GleichungsvorgabeText(b.gleichungsloeser));
  }
  if (!b.meldung.empty()) oberflaeche().Meldung(b.meldung);
  if (!b.rtfText.empty()) RtfHinweis(QStringLiteral("Hinweis"), ZuQString(b.rtfText), 90);
  if (b.rechnenUndVorschau) {
    // Calculates before the calculation view is opened, and after the new text has been put into
    // RE1.
    blatt_->Berechnen(true);
    blatt_->RechnungzeigenClick();
  }
  accept();
}
