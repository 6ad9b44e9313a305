// Parameter window "Parameter" (TFormParameter).
#include "plot/parameterfenster.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "engine/termwert.h"
#include "engine/texthilfen.h"
#include "plot/eingabefenster.h"
#include "plot/linienparameter.h"
#include "plot/sichtaenderung.h"
#include "shell/qtext.h"
#include "engine/oberflaeche.h"

namespace {

// Shows one slider row per parameter of a chosen curve line and writes changes back into that
// line's text. Aktualisieren collects the lines, ReglerAufbauen builds the rows of the chosen one,
// and BereichGeaendert maps its range onto whole slider positions. A moved slider or a typed value
// ends in WertSetzen, which changes the line through the input window and then the copy in
// zeilen_. still_ is set while the code itself changes the combo box or a slider, so that their
// signals are not taken for user input.
constexpr int GroessteStellung = 100000;

// A result that is not finite becomes 0, so the slider arithmetic never meets a NaN or an
// infinity.
Real FeldWert(const QLineEdit* e) {
  const Real v = WertOderNull(ZuCp1252(e->text()));
  return std::isfinite(v) ? v : 0;
}

// Decimals that write every multiple of the step exactly (0,25 needs 2), at most 8.
int StellenDesSchritts(Real schritt) {
  for (int d = 0; d < 8; ++d) {
    const Real s = std::fabs(schritt) * std::pow(10.0L, d);
    // The tolerance absorbs rounding in the product. For 0.25 the products are 0.25, 2.5 and 25,
    // so d = 2 is returned; 1/3 never comes out whole and ends at 8.
    if (std::fabs(s - std::nearbyint(s)) < 1e-9L * std::max<Real>(1, s)) return d;
  }
  return 8;
}

QLineEdit* KleinesFeld(QWidget* eltern, const QString& text, int breite) {
  auto* e = new QLineEdit(text, eltern);
  e->setFixedWidth(breite);
  return e;
}

}  // namespace

TFormParameter::TFormParameter(TForm1sb& eingabe, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), eingabe_(eingabe) {
  setObjectName(QStringLiteral("FormParameter"));
  setWindowTitle(QStringLiteral("Parameter"));
  auto* spalte = new QVBoxLayout(this);
  auto* kopf = new QHBoxLayout;
  kopf->addWidget(new QLabel(QStringLiteral("Kurve:"), this));
  CBZeile = new QComboBox(this);
  CBZeile->setObjectName(QStringLiteral("CBZeile"));
  CBZeile->setMinimumWidth(280);
  kopf->addWidget(CBZeile, 1);
  spalte->addLayout(kopf);
  flaeche_ = new QWidget(this);
  raster_ = new QGridLayout(flaeche_);
  raster_->setContentsMargins(0, 0, 0, 0);
  spalte->addWidget(flaeche_);
  spalte->addStretch(1);
  connect(CBZeile, &QComboBox::currentIndexChanged, this, [this] {
    if (!still_) Abgesichert([this] { ReglerAufbauen(); });
  });
}

// As a tool window it shares the input window's shortcuts, and Esc there is "Beenden": here
// Esc only closes the sliders.
bool TFormParameter::event(QEvent* ereignis) {
  // Accepting the override makes Qt deliver Esc as an ordinary key press, which keyPressEvent then
  // handles, instead of triggering the shortcut.
  if (ereignis->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape) {
    ereignis->accept();
    return true;
  }
  return QWidget::event(ereignis);
}

void TFormParameter::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(ereignis);
}

void TFormParameter::Aktualisieren() {
  const SchaubildEingabe e = eingabe_.Eingabe();
  std::vector<Zeilenwahl> neu;
  bool eingabeInListe = false;
  for (size_t i = 0; i < e.Liste.size(); ++i) {
    const std::string& z = e.Liste[i];
    if (IstKommentar(z) || ZeilenartBestimmen(z) != Zeilenart::Kurve || ParameterDerZeile(z).empty()) continue;
    neu.push_back({static_cast<int>(i), z});
    // Compared without surrounding blanks, so an input term that is also a listed curve gets no
    // second entry.
    eingabeInListe |= Getrimmt(z) == Getrimmt(e.ETerm);
  }
  if (!eingabeInListe && !ParameterDerZeile(e.ETerm).empty()) neu.insert(neu.begin(), {-1, e.ETerm});
  // Keep the chosen line when it is still there.
  const int vorher = CBZeile->currentIndex();
  // The choice is kept by list index, not by text. -2 stands for no earlier choice and matches no
  // entry, since entries carry -1 or a real index; the first line is then chosen.
  const int vorherIndex = vorher >= 0 && vorher < static_cast<int>(zeilen_.size()) ? zeilen_[vorher].listenIndex : -2;
  zeilen_ = std::move(neu);
  // Clearing and filling the combo box changes its current index several times. Without still_
  // each change would rebuild the sliders; so they are built once, at the end.
  still_ = true;
  CBZeile->clear();
  int wahl = 0;
  for (size_t i = 0; i < zeilen_.size(); ++i) {
    CBZeile->addItem(ZuQString(Getrimmt(zeilen_[i].zeile)));
    if (zeilen_[i].listenIndex == vorherIndex) wahl = static_cast<int>(i);
  }
  if (!zeilen_.empty()) CBZeile->setCurrentIndex(wahl);
  still_ = false;
  ReglerAufbauen();
}

// Deletes the old widgets at once, so it must not run inside a signal of one of the sliders;
// WertSetzen defers its refresh for that reason.
void TFormParameter::ReglerAufbauen() {
  for (const Regler& r : regler_) {
    delete r.slider;
    delete r.wert;
    delete r.von;
    delete r.bis;
    delete r.schritt;
  }
  regler_.clear();
  // Deleting a widget also takes its item out of the layout, so what remains here are the headings
  // and name labels, or the hint shown when there was no curve.
  while (QLayoutItem* rest = raster_->takeAt(0)) {
    delete rest->widget();
    delete rest;
  }
  const int wahl = CBZeile->currentIndex();
  if (wahl < 0 || wahl >= static_cast<int>(zeilen_.size())) {
    raster_->addWidget(new QLabel(QStringLiteral("Keine Kurve mit Parametern (z. B. \"a*x^2+b  a=1/4 b=-4\")."),
                                  flaeche_),
                       0, 0);
    adjustSize();
    return;
  }
  const char* const koepfe[] = {"", "", "Wert", "von", "bis", "Schritt"};
  for (int s = 0; s < 6; ++s) raster_->addWidget(new QLabel(QString::fromLatin1(koepfe[s]), flaeche_), 0, s);
  const std::vector<Linienparameter> parameter = ParameterDerZeile(zeilen_[static_cast<size_t>(wahl)].zeile);
  for (size_t i = 0; i < parameter.size(); ++i) {
    const Linienparameter& p = parameter[i];
    const Real v = WertOderNull(p.wert);
    Regler r;
    r.name = p.name;
    r.slider = new QSlider(Qt::Horizontal, flaeche_);
    r.slider->setObjectName(ZuQString("Regler_" + p.name));
    r.slider->setMinimumWidth(220);
    r.wert = KleinesFeld(flaeche_, ZuQString(p.wert), 70);
    // The range starts as the value plus and minus 10. A value of 2 gives -8 to 12, which at the
    // step 1/10 makes 200 positions with the knob at 100.
    r.von = KleinesFeld(flaeche_, ZuQString(SichtZahl(v - 10, 4)), 75);
    r.bis = KleinesFeld(flaeche_, ZuQString(SichtZahl(v + 10, 4)), 75);
    r.schritt = KleinesFeld(flaeche_, QStringLiteral("1/10"), 55);
    const int zeile = static_cast<int>(i) + 1;
    raster_->addWidget(new QLabel(ZuQString(p.name + " ="), flaeche_), zeile, 0);
    raster_->addWidget(r.slider, zeile, 1);
    raster_->addWidget(r.wert, zeile, 2);
    raster_->addWidget(r.von, zeile, 3);
    raster_->addWidget(r.bis, zeile, 4);
    raster_->addWidget(r.schritt, zeile, 5);
    regler_.push_back(r);
    // The index is captured rather than a reference, because regler_ is still growing and may move
    // its elements.
    connect(r.slider, &QSlider::valueChanged, this, [this, i] {
      if (!still_) Abgesichert([&] { ReglerBewegt(i); });
    });
    connect(r.wert, &QLineEdit::returnPressed, this, [this, i] { Abgesichert([&] { WertGetippt(i); }); });
    for (QLineEdit* feld : {r.von, r.bis, r.schritt})
      connect(feld, &QLineEdit::editingFinished, this, [this, i] { Abgesichert([&] { BereichGeaendert(i); }); });
    // Sets range and knob under still_, so building a row does not write to the curve line.
    BereichGeaendert(i);
  }
  adjustSize();
}

// The slider's positions are the steps from "von" to "bis"; the value field sets the knob.
void TFormParameter::BereichGeaendert(size_t i) {
  const Regler& r = regler_[i];
  const Real von = FeldWert(r.von), bis = FeldWert(r.bis);
  Real schritt = std::fabs(FeldWert(r.schritt));
  // A zero step or an empty or reversed range leaves the slider the single position 0 and avoids
  // the divisions below.
  if (!(schritt > 0) || !(bis > von)) schritt = 0;
  const Real stellungen = schritt > 0 ? std::nearbyint((bis - von) / schritt) : 0;
  // A new range can push the knob to another position; its signal would overwrite the value field
  // through ReglerBewegt.
  still_ = true;
  // From -10 to 10 in steps of 0.5 there are 40 steps, so the positions run from 0 to 40. The cap
  // also keeps this cast within int.
  r.slider->setRange(0, static_cast<int>(std::clamp<Real>(stellungen, 0, GroessteStellung)));
  const Real v = FeldWert(r.wert);
  // The knob goes to the nearest step while the field keeps its text: 2.2 in that range gives
  // 24.4, hence position 24.
  if (schritt > 0) r.slider->setValue(static_cast<int>(std::clamp<Real>(std::nearbyint((v - von) / schritt), 0, stellungen)));
  still_ = false;
}

void TFormParameter::ReglerBewegt(size_t i) {
  const Regler& r = regler_[i];
  const Real schritt = std::fabs(FeldWert(r.schritt));
  // The inverse of the mapping in BereichGeaendert: position 24 from -10 in steps of 0.5 gives 2.
  const Real v = FeldWert(r.von) + r.slider->value() * schritt;
  const std::string text = SichtZahl(v, StellenDesSchritts(schritt));
  r.wert->setText(ZuQString(text));
  WertSetzen(i, text);
}

void TFormParameter::WertGetippt(size_t i) {
  // The text is passed on as typed, not as a computed number. The knob follows afterwards; regler_
  // is still intact then, as WertSetzen only schedules a rebuild.
  WertSetzen(i, ZuCp1252(regler_[i].wert->text()));
  BereichGeaendert(i);
}

void TFormParameter::WertSetzen(size_t i, const std::string& text) {
  const int wahl = CBZeile->currentIndex();
  if (wahl < 0 || wahl >= static_cast<int>(zeilen_.size())) return;
  Zeilenwahl& z = zeilen_[static_cast<size_t>(wahl)];
  const std::string neu = ParameterSetzen(z.zeile, regler_[i].name, text);
  if (neu == z.zeile) return;
  // The old text goes along with the index, so the input window can tell whether the line is still
  // the one shown here.
  if (!eingabe_.ParameterzeileSetzen(z.listenIndex, z.zeile, neu)) {
    // The list changed under the window: show what is there now, once the slider that
    // called here has finished its signal.
    QTimer::singleShot(0, this, [this] { Abgesichert([this] { Aktualisieren(); }); });
    return;
  }
  // Updated only after the input window took the change, because the next change starts from this
  // text and hands it over as the old one.
  z.zeile = neu;
  still_ = true;
  CBZeile->setItemText(wahl, ZuQString(Getrimmt(neu)));
  still_ = false;
}
