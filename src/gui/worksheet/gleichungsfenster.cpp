/*
 * Searches an interval for the solutions of an equation and draws its two sides in a separate plot
 * window. Computing and plotting both copy the input fields into a Gleichungsloeser, pass it to
 * the solver functions and write its strings back into the fields. The scan runs in the GUI thread
 * and handles events between its steps, so rechnet_ has to block a second run and closing
 * meanwhile, while Stopp asks the scan to end. Solution lines and the sheet steps of the examples
 * go through hooks, each tested before it is called.
 */
#include "worksheet/gleichungsfenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "plot/qtleinwand.h"
#include "shell/qtext.h"
#include "shell/schrift.h"
#include "shell/steuerelemente.h"
#include "worksheet/gleichungsgraph.h"
#include "worksheet/gleichungsloeser.h"

// A companion of the solver, kept above it: as a plain window the manager buried it behind the
// maximised sheet as soon as the pupil clicked the solver again.
TForm4rechenblatt::TForm4rechenblatt(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("Form4rechenblatt"));
  setWindowTitle(QStringLiteral("Schaubild"));
  resize(400, 400);
}

void TForm4rechenblatt::Zeichnen(const std::string& links, const std::string& rechts, Real a, Real b, Real s) {
  // An image with a side of 0 is null and cannot be painted on, hence at least 1 pixel. The size
  // is that of the window now; a later resize does not draw the graph anew.
  Bild = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
  {
    // The inner block ends the painter before the window is shown, so paintEvent reads a finished
    // image.
    QPainter maler(&Bild);
    QtLeinwand l(maler, Bild.width(), Bild.height());
    GleichungsgraphZeichnen(l, links, rechts, a, b, s);
  }
  show();
  update();
}

void TForm4rechenblatt::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // After a resize the window can be larger than the image, and before the first plot there is no
  // image, so the white ground is painted first.
  p.fillRect(rect(), Qt::white);
  if (!Bild.isNull()) p.drawImage(0, 0, Bild);
}

TForm3rechenblatt::TForm3rechenblatt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form3rechenblatt"));
  setWindowTitle(QStringLiteral("Berechnung der Lösungen einer Gleichung"));
  auto* spalte = new QVBoxLayout(this);
  EGl = new QLineEdit(this);
  EGl->setObjectName(QStringLiteral("EGl"));
  EGl->setFont(Festbreitenschrift(13));
  spalte->addWidget(EGl);

  auto* felder = new QGridLayout;
  auto feld = [&](const char* name, const QString& text, const QString& titel, int zeile) {
    auto* e = new QLineEdit(text, this);
    e->setObjectName(QLatin1String(name));
    felder->addWidget(new QLabel(titel, this), zeile, 0);
    felder->addWidget(e, zeile, 1);
    return e;
  };
  EMin = feld("EMin", QStringLiteral("-20"), QStringLiteral("Minimum für x"), 0);
  EMax = feld("EMax", QStringLiteral("+20"), QStringLiteral("Maximum für x"), 1);
  ES = feld("ES", ZuQString(GleichungsStandardSchritt()),
            QStringLiteral("Schrittweite\nbei der Suche nach Vorzeichenwechsel"), 2);
  spalte->addLayout(felder);

  auto* knoepfe = new QHBoxLayout;
  auto knopf = [&](const char* name, const QString& text) {
    QPushButton* k = Knopf(this, text, name);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in an input field
    // would then press one of them.
    k->setAutoDefault(false);
    knoepfe->addWidget(k);
    return k;
  };
  BSchliessen = knopf("BSchliessen", QStringLiteral("Schließen"));
  BBerechnen = knopf("BBerechnen", QStringLiteral("Berechnen"));
  BStop = knopf("BStop", QStringLiteral("Stop"));
  BStop->setStyleSheet(QStringLiteral("color: white; background-color: red;"));
  BStop->hide();
  BSchaubild = knopf("BSchaubild", QStringLiteral("Schaubild"));
  spalte->addLayout(knoepfe);

  auto* beispiele = new QHBoxLayout;
  beispiele->addWidget(new QLabel(QStringLiteral("Beispiele"), this));
  for (int n = 1; n <= GleichungsBeispielAnzahl; ++n) {
    auto* k = new QPushButton(QString::number(n), this);
    k->setObjectName(QStringLiteral("BBeispiel%1").arg(n));
    k->setAutoDefault(false);
    beispiele->addWidget(k);
    BBeispiele.push_back(k);
    // n is captured by value, so each button keeps its own number after the loop has moved on.
    connect(k, &QPushButton::clicked, this, [this, n] { BeispielClick(n); });
  }
  spalte->addLayout(beispiele);

  spalte->addWidget(new QLabel(QStringLiteral("Bemerkungen"), this));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  spalte->addWidget(Memo1, 1);

  // Owned by the dialog as its child, but a window of its own because of its Qt::Tool flag.
  Form4 = new TForm4rechenblatt(this);

  connect(BSchliessen, &QPushButton::clicked, this, &QDialog::close);
  connect(BBerechnen, &QPushButton::clicked, this, &TForm3rechenblatt::Button2Click);
  connect(BStop, &QPushButton::clicked, this, &TForm3rechenblatt::BStopClick);
  connect(BSchaubild, &QPushButton::clicked, this, &TForm3rechenblatt::Button7Click);
  resize(560, 420);
}

void TForm3rechenblatt::Button2Click() {
  // The scan handles events, so this slot can be entered again before the first call has returned.
  if (rechnet_) return;
  rechnet_ = true;
  Gleichungsloeser g;
  g.gleichung = ZuCp1252(EGl->text());
  g.minimum = ZuCp1252(EMin->text());
  g.maximum = ZuCp1252(EMax->text());
  g.schritt = ZuCp1252(ES->text());
  Memo1->clear();
  // Only Stop works while the scan runs; events are processed between its steps.
  std::vector<QWidget*> gesperrt{BSchliessen, BBerechnen, BSchaubild, EGl, EMin, EMax, ES};
  // The example buttons are locked too, because they overwrite the fields and start a computation
  // themselves.
  gesperrt.insert(gesperrt.end(), BBeispiele.begin(), BBeispiele.end());
  for (QWidget* w : gesperrt) w->setEnabled(false);
  // Must be reset before the scan starts; a flag left from an earlier stop would end the new run
  // at its first callback.
  Stopp = false;
  BStop->show();
  std::vector<std::string> zeilen;
  const Loeserlauf lauf = GleichungLoesen(g, zeilen, [this] {
    // Events come before the test, so a click on Stop takes effect in the same callback.
    QApplication::processEvents();
    return !Stopp;
  });
  BStop->hide();
  for (QWidget* w : gesperrt) w->setEnabled(true);
  EGl->setText(ZuQString(g.gleichung));
  EMin->setText(ZuQString(g.minimum));
  EMax->setText(ZuQString(g.maximum));
  ES->setText(ZuQString(g.schritt));
  // After a stop the remarks and the lines found so far are dropped, and Memo1 keeps what was
  // written during the run, such as the message of BStopClick. The fields above are written back
  // in either case.
  if (lauf != Loeserlauf::Abgebrochen) {
    for (const std::string& z : g.bemerkungen) Memo1->appendPlainText(ZuQString(z));
    if (!zeilen.empty() && ZeilenAnhaengen) ZeilenAnhaengen(zeilen);
  }
  rechnet_ = false;
}

void TForm3rechenblatt::BStopClick() {
  // Only raises the flag; the scan returns at its next callback and Button2Click then unlocks the
  // fields.
  Stopp = true;
  Memo1->appendPlainText(QStringLiteral("Berechnung abgebrochen!"));
}

void TForm3rechenblatt::Button7Click() {
  Gleichungsloeser g;
  g.gleichung = ZuCp1252(EGl->text());
  g.minimum = ZuCp1252(EMin->text());
  g.maximum = ZuCp1252(EMax->text());
  g.schritt = ZuCp1252(ES->text());
  auto [links, rechts] = GleichungTeilen(g);
  Real a, b, s;
  std::string meldung;
  const bool gut = GleichungsIntervall(g, a, b, s, meldung);
  // The fields are written back before the result is tested, so they show the solver's strings
  // even when the interval is refused.
  EMin->setText(ZuQString(g.minimum));
  EMax->setText(ZuQString(g.maximum));
  ES->setText(ZuQString(g.schritt));
  if (!gut) {
    oberflaeche().Meldung(meldung);
    return;
  }
  Form4->Zeichnen(links, rechts, a, b, s);
}

void TForm3rechenblatt::BeispielClick(int n) {
  const GleichungsBeispiel b = GleichungsBeispielNr(n);
  if (!b.blatt.empty()) {
    // The question comes from 6 sheet lines on; 5 or fewer are overwritten without asking.
    // Declining returns before any field or sheet line has changed.
    if (BlattZeilen && BlattZeilen().size() >= 6 && !oberflaeche().JaNeinFrage("Bisherige Rechnung überschreiben?"_cp))
      return;
    if (BlattSetzen) BlattSetzen(b.blatt);
    if (BlattRechnen) BlattRechnen();
  }
  // An empty step, minimum or maximum in the example keeps what the field holds now, which may
  // come from the user or an earlier example.
  if (!b.schritt.empty()) ES->setText(ZuQString(b.schritt));
  EGl->setText(ZuQString(b.gleichung));
  if (!b.minimum.empty()) EMin->setText(ZuQString(b.minimum));
  if (!b.maximum.empty()) EMax->setText(ZuQString(b.maximum));
  // Example 4 draws before it computes, so the plot is already on view during the scan; the test
  // further down keeps it from being drawn twice.
  const bool schaubildZuerst = n == 4;
  if (schaubildZuerst) {
    Button7Click();
    Form4->move(Form4->x(), y() + 100);
  }
  Button2Click();
  if (b.blattRechnen) {
    if (BlattRechnen) BlattRechnen();
    if (BlattNachOben) BlattNachOben();
  }
  if (b.schaubild && !schaubildZuerst) Button7Click();
  // The hint comes last, when the computation and plot it accompanies are done.
  if (!b.hinweis.empty()) oberflaeche().Meldung(b.hinweis);
}

void TForm3rechenblatt::closeEvent(QCloseEvent* ereignis) {
  // A running scan ends first; its own loop returns once it sees the flag.
  if (rechnet_) {
    Stopp = true;
    ereignis->ignore();
    return;
  }
  Form4->hide();
  QDialog::closeEvent(ereignis);
}

// Escape arrives here without a close event before it, so the guard of closeEvent is needed here
// as well.
void TForm3rechenblatt::reject() {
  if (rechnet_) {
    Stopp = true;
    return;
  }
  Form4->hide();
  QDialog::reject();
}
