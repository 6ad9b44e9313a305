// Value table "Wertetafel" (TForm7).
#include "plot/wertetafelfenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "plot/wertetafel.h"
#include "shell/bildschirmplatz.h"
#include "shell/steuerelemente.h"
#include "shell/enterkette.h"
#include "shell/fehlerfenster.h"
#include "shell/qtext.h"
#include "shell/textanzeige.h"
#include "shell/schrift.h"

namespace {

constexpr int Schriftgroesse = 13;
// Rows between two looks at pending window events; a slow term gets them every 20 ms anyway.
constexpr int ZeilenJeBlick = 256;

}  // namespace

TForm7::TForm7(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(QStringLiteral("Wertetafel"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);

  Edit1 = Eingabefeld(this, "Edit1", QStringLiteral("-8"), 70);
  Edit2 = Eingabefeld(this, "Edit2", QStringLiteral("8"), 70);
  Edit3 = Eingabefeld(this, "Edit3", QStringLiteral("1/2"), 70);
  new Enterkette({Edit1, Edit2, Edit3}, [this] { Button2Click(); }, this);
  SE_Stellen = new QSpinBox(this);
  SE_Stellen->setObjectName(QStringLiteral("SE_Stellen"));
  // The field sets no limit of its own; below 0 counts as 0 places.
  SE_Stellen->setRange(-999, 999);
  SE_Stellen->setValue(3);
  CheckBox1 = Kaestchen(this, QStringLiteral("Mit Ableitung"), "CheckBox1");
  CheckBox2 = Kaestchen(this, QStringLiteral("Mit Brüchen"), "CheckBox2");
  Button1 = Knopf(this, QStringLiteral("Schließen"), "Button1");
  Button2 = Knopf(this, QStringLiteral("Start"), "Button2");
  for (QPushButton* k : {Button1, Button2}) k->setAutoDefault(false);

  Memo1 = new Textanzeige(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(Festbreitenschrift(Schriftgroesse));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* raster = new QGridLayout;
  raster->setContentsMargins(0, 0, 0, 0);
  const std::pair<const char*, QWidget*> felder[] = {
      {"Von", Edit1}, {"Bis", Edit2}, {"Schrittweite", Edit3}, {"Stellen", SE_Stellen}};
  int spalte = 0;
  for (const auto& [text, w] : felder) {
    raster->addWidget(new QLabel(QString::fromUtf8(text), this), 0, spalte);
    raster->addWidget(w, 1, spalte++);
  }
  raster->addWidget(CheckBox1, 0, spalte);
  raster->addWidget(CheckBox2, 1, spalte++);
  raster->addWidget(Button1, 0, spalte);
  raster->addWidget(Button2, 1, spalte++);
  raster->setColumnStretch(spalte, 1);
  auto* spalten = new QVBoxLayout(this);
  spalten->setContentsMargins(4, 4, 4, 4);
  spalten->addLayout(raster);
  spalten->addWidget(Memo1, 1);

  connect(Button1, &QPushButton::clicked, this, &QWidget::close);
  connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
  // "Mit Ableitung" starts the table again; "Mit Brüchen" waits for the next start.
  connect(CheckBox1, &QCheckBox::clicked, this, &TForm7::Button2Click);
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, &QWidget::close);
  resize(250, 400);
}

void TForm7::Oeffnen() {
  show();
  raise();
  activateWindow();
  // Returns when the table is done or stopped, or at once if one is already being filled. The
  // focus is set afterwards, since the fields are disabled during the run and could not take it.
  Button2Click();
  Edit1->setFocus();
}

void TForm7::Button2Click() {
  if (rechnet_) return;
  rechnet_ = true;
  schliessen_ = false;
  Abgesichert([this] {
    TermZustand& z = termZustand();
    z.StoppAngefordert = false;  // the error window's "Abbrechen" sets it during the run
    Memo1->clear();
    const bool ableitung = CheckBox1->isChecked();
    if (ableitung)
      resize(375, height());
    else if (width() < 250)
      resize(250, height());
    // Only "Schließen" and the error window work while rows are computed.
    for (QWidget* w : std::initializer_list<QWidget*>{Button2, CheckBox1, CheckBox2, Edit1, Edit2, Edit3, SE_Stellen})
      w->setEnabled(false);
    QElapsedTimer uhr;
    uhr.start();
    int berechnet = 0;
    WertetafelErgebnis erg = WertetafelFuellen(
        Term ? Term() : std::string(), ZuCp1252(Edit1->text()), ZuCp1252(Edit2->text()), ZuCp1252(Edit3->text()),
        SE_Stellen->value(), ableitung, CheckBox2->isChecked(), [&] {
          // Not before the first row: on a busy machine preparing the table alone can take 20 ms.
          if (++berechnet % ZeilenJeBlick == 0 || (berechnet > 1 && uhr.elapsed() >= 20)) {
            oberflaeche().Nachrichten();
            uhr.restart();
          }
          return !termZustand().StoppAngefordert && !schliessen_;
        });
    for (QWidget* w : std::initializer_list<QWidget*>{Button2, CheckBox1, CheckBox2, Edit1, Edit2, Edit3, SE_Stellen})
      w->setEnabled(true);
    if (!erg.fehler.empty()) {
      oberflaeche().Meldung(erg.fehler);
      return;
    }
    const int zeilen = static_cast<int>(erg.zeilen.size());
    Memo1->ZeilenSetzen(std::move(erg.zeilen));
    // A stopped table keeps its rows and the window its size.
    if (!erg.abgebrochen) Einpassen(zeilen);
    FehlerfensterVerbergen();
  });
  rechnet_ = false;
}

void TForm7::Einpassen(int zeilen) {
  const QRect schirm = FreierBereich(this);
  const long gewuenscht = static_cast<long>(zeilen) * (Schriftgroesse + 8) + Memo1->y() + 40;
  resize(width(), static_cast<int>(std::min<long>(gewuenscht, schirm.height() - 30)));
  // The title bar stays on the screen as well as the bottom edge.
  VerschiebenNach(this, frameGeometry().topLeft());
}

void TForm7::closeEvent(QCloseEvent* ereignis) {
  // A table being filled ends at its next row; what it has so far stays.
  if (rechnet_) schliessen_ = true;
  // Closing hides the window, and this class does not ask for deletion on close, so the object
  // remains valid for the Button2Click still on the stack.
  QWidget::closeEvent(ereignis);
}
