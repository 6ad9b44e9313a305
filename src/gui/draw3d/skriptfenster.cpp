/*
 * Lets the user edit a drawing script and shows its picture in a separate graph window. The script
 * moves both ways between the text field and z_: SkriptLesen fetches the typed text before a step
 * that needs it, and SkriptZeigen writes the lines in z_ back. Drawing into the graph window goes
 * through Zeichnen, where zeichnet_ admits one run at a time; right-click menu, drag and wheel
 * arrive there as view changes. Printing, exporting and copying work on a copy of z_ and do not
 * redraw the graph window.
 */
#include "draw3d/skriptfenster.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "draw3d/ansicht.h"
#include "draw3d/bild3d.h"
#include "shell/dialogregel.h"
#include "draw3d/skript3d.h"
#include "engine/dateiname.h"
#include "engine/oberflaeche.h"
#include "engine/textdatei.h"
#include "engine/zustandsdatei.h"
#include "plot/schaubildausgabe.h"
#include "plot/schaubildfenster.h"
#include "screenshot/bildschirmfoto.h"
#include "shell/memozeilen.h"
#include "shell/menueeintrag.h"
#include "shell/modulkennung.h"
#include "shell/qtext.h"
#include "shell/steuerelemente.h"
#include "shell/textfelddatei.h"
#include "shell/schrift.h"

namespace {


// The task window draws in these modules too; its lines then stand in the script.
constexpr char kZeichnendeModule[] = {'3', 'l', 'q', 'g', 'k', 'a'};

}  // namespace

// schaubild may be null: the script can then still be edited, but Zeichnen returns false without
// drawing.
TForm3D::TForm3D(TForm2sb* schaubild, QWidget* parent) : Modulfenster(parent), schaubild_(schaubild) {
  setObjectName(QStringLiteral("Form3D"));
  setWindowTitle(QStringLiteral("Skript fürs Zeichnen"));

  auto* zentral = new QWidget(this);
  auto* leiste = new QWidget(zentral);
  auto* knoepfe = new QHBoxLayout(leiste);
  BSchliessen = Knopf(leiste, QStringLiteral("Schließen"), "BSchliessen");
  Button2 = Knopf(leiste, QStringLiteral("Zeichne"), "Button2");
  Button1 = Knopf(leiste, QStringLiteral("Zurücksetzen auf Standardeinheiten"), "Button1");
  BLoeschen = Knopf(leiste, QStringLiteral("Alles löschen"), "BLoeschen");
  for (QPushButton* k : {BSchliessen, Button2, Button1, BLoeschen}) knoepfe->addWidget(k);
  knoepfe->addStretch(1);

  Memo1 = new QPlainTextEdit(zentral);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(Festbreitenschrift(16, true));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);

  auto* haupt = new QVBoxLayout(zentral);
  haupt->setContentsMargins(0, 0, 0, 0);
  haupt->addWidget(leiste);
  haupt->addWidget(Memo1, 1);
  setCentralWidget(zentral);

  using T = TForm3D;
  Datei1 = menuBar()->addMenu(QStringLiteral("Datei"));
  Einlesen1 = Menueeintrag(Datei1, QStringLiteral("Einlesen"), "Einlesen1", this, &T::Einlesen1Click);
  Speichern1 = Menueeintrag(Datei1, QStringLiteral("Speichern"), "Speichern1", this, &T::Speichern1Click);
  Datei1->addSeparator();
  Schliessen1 = Menueeintrag(Datei1, QStringLiteral("Schließen"), "Schliessen1", this, &T::SchliessenClick);
  Einlesen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Speichern1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  // The picture's menu: its keys and the ways to paper and into other programs.
  Bild1 = menuBar()->addMenu(QStringLiteral("Bild"));
  Zeichne1 = Menueeintrag(Bild1, QStringLiteral("Zeichne"), "Zeichne1", this, &T::Button2Click);
  // Return and the keypad's Enter are different keys in Qt, so both are listed.
  Zeichne1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  Bild1->addSeparator();
  Drucken1 = Menueeintrag(Bild1, QStringLiteral("Drucken …"), "Drucken1", this, &T::Drucken1Click);
  Drucken1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  BildExportieren1 =
      Menueeintrag(Bild1, QStringLiteral("Bild exportieren …"), "BildExportieren1", this, &T::BildExportieren1Click);
  BildKopieren1 = Menueeintrag(Bild1, QStringLiteral("Bild kopieren"), "BildKopieren1", this, &T::BildKopieren1Click);
  BildKopieren1->setShortcut(QKeySequence::Copy);
  Memo1->installEventFilter(this);
  Beispiel1 = menuBar()->addMenu(QStringLiteral("Beispiel"));
  for (const Skriptbeispiel& b : Skriptbeispiele()) {
    // The lambda keeps its own copy of the text. It reads the field before adding the example,
    // because SkriptZeigen overwrites the field and would otherwise drop typed lines.
    const std::string punkt = b.menuepunkt;
    connect(Beispiel1->addAction(ZuQString(punkt)), &QAction::triggered, this, [this, punkt] {
      SkriptLesen();
      BeispielHinzufuegen(z_, punkt);
      SkriptZeigen();
    });
  }
  Beispiel1->addSeparator();
  BeispielMitErklaerung1 =
      Menueeintrag(Beispiel1, QStringLiteral("Beispiel mit Erklärung"), "BeispielMitErklaerung1", this, [this] {
        SkriptLesen();
        BeispielMitErklaerung(z_);
        SkriptZeigen();
      });
  Hinweis1 = Menueeintrag(menuBar(), QStringLiteral("Hinweis"), "Hinweis1", this,
                          [] { oberflaeche().Hinweis(SkriptHinweistext()); });

  connect(BSchliessen, &QPushButton::clicked, this, &TForm3D::SchliessenClick);
  connect(Button2, &QPushButton::clicked, this, &TForm3D::Button2Click);
  connect(Button1, &QPushButton::clicked, this, &TForm3D::Button1Click);
  // Empties only the field; z_.skript keeps its lines until the next SkriptLesen.
  connect(BLoeschen, &QPushButton::clicked, Memo1, &QPlainTextEdit::clear);

  PopupMenu3D = new QMenu(this);
  PopupMenu3D->setObjectName(QStringLiteral("PopupMenu3D"));
  for (const std::string& punkt : AnsichtMenuepunkte())
    connect(PopupMenu3D->addAction(ZuQString(punkt)), &QAction::triggered, this, [this, punkt] { PopupKlick(punkt); });
  PopupMenu3D->addSeparator();
  Bildschirmausschnitt1 = Menueeintrag(PopupMenu3D, QStringLiteral("Bidschirmausschnitt speichern"),
                                       "Bildschirmausschnitt1", this, [] { BildschirmfotoZeigen(); });

  // The dialogs are held as callables, so they can be replaced. An empty path from ExportDialog
  // means that the user cancelled.
  ExportDialog = [](const QString& vorschlag) {
    return DateiSpeichernDialog(QStringLiteral("Bild exportieren"), vorschlag, BildexportFilter());
  };
  OeffnenDialog = [](const QString& ordner) {
    return DateiOeffnenDialog(QStringLiteral("Einlesen"), ordner, QStringLiteral("Alle Dateien (*)"));
  };
  SpeichernDialog = [](const QString& vorschlag) {
    return DateiSpeichernDialog(QStringLiteral("Speichern"), vorschlag, QStringLiteral("Alle Dateien (*)"));
  };

  resize(900, 500);
  GraphfensterAnschliessen();
}

TForm3D::~TForm3D() = default;

// Registers a set of handlers for each module letter that draws in the graph window. Right click,
// drag and wheel act alike for all of them; click, Esc and closing depend on the module.
void TForm3D::GraphfensterAnschliessen() {
  if (!schaubild_) return;
  for (char modul : kZeichnendeModule) {
    TForm2sb::Modul m;
    if (modul == '3') {
      // A click switches between the two: a visible script window is hidden, otherwise the picture
      // goes and the script returns.
      m.klick = [this] {
        if (isVisible()) {
          hide();
        } else {
          ZurueckZumSkript();
        }
      };
      m.esc = [this] { ZurueckZumSkript(); };
      m.schliessen = [this] { ZurueckZumSkript(); };
    } else {
      // The task window drew this; its lines in the script window are no place to go on.
      m.klick = m.esc = m.schliessen = [this] {
        // Without a task window callback the script window is the place to return to.
        if (!AufgabenfensterZeigen) return ZurueckZumSkript();
        if (schaubild_) schaubild_->hide();
        AufgabenfensterZeigen();
      };
    }
    // The point is relative to the image, while popup() expects screen coordinates.
    m.rechtsKlick = [this](QPoint punkt) {
      PopupMenu3D->popup(schaubild_->Image1->mapToGlobal(punkt));
    };
    // Left/right: the angle in 5 degree steps per 10 pixels; up/down: k per 20 pixels.
    m.ziehen = [this](QPoint weg) {
      const auto& p = AnsichtMenuepunkte();
      // Movement below a full step is kept for the next event, so slow drags are not lost. 27
      // pixels to the right give two steps and leave 7; another 3 give the third.
      zugRest_ += weg;
      std::vector<std::string> schritte;
      for (; zugRest_.x() >= 10; zugRest_.rx() -= 10) schritte.push_back(p[0]);
      for (; zugRest_.x() <= -10; zugRest_.rx() += 10) schritte.push_back(p[1]);
      for (; zugRest_.y() <= -20; zugRest_.ry() += 20) schritte.push_back(p[2]);
      for (; zugRest_.y() >= 20; zugRest_.ry() -= 20) schritte.push_back(p[3]);
      AnsichtSchritte(schritte);
    };
    // The wheel: all three units at once, a notch each.
    m.rad = [this](QPointF, double stufen, Qt::KeyboardModifiers) {
      const auto& p = AnsichtMenuepunkte();
      std::vector<std::string> schritte;
      // Part turns are rounded: 0.4 gives no step, while -2 runs twice through entries 3, 5 and 7,
      // six steps in all.
      const int n = static_cast<int>(std::lround(stufen));
      for (int i = 0; i < std::abs(n); ++i)
        for (size_t j : {2u, 4u, 6u}) schritte.push_back(p[n > 0 ? j : j + 1]);
      AnsichtSchritte(schritte);
    };
    schaubild_->ModulSetzen(modul, std::move(m));
  }
}

// Collects view steps and draws them in one go, so a burst of mouse events does not cost one
// picture per event. Without a view in z_ there is nothing to change and the steps are dropped.
void TForm3D::AnsichtSchritte(const std::vector<std::string>& punkte) {
  if (punkte.empty() || !z_.ansicht) return;
  ausstehend_.insert(ausstehend_.end(), punkte.begin(), punkte.end());
  if (!zeitgeber_) {
    zeitgeber_ = new QTimer(this);
    zeitgeber_->setSingleShot(true);
    // An interval of 0 fires once the events already waiting have been handled, which lets their
    // steps join the same batch.
    zeitgeber_->setInterval(0);
    connect(zeitgeber_, &QTimer::timeout, this, [this] {
      // A picture is still being drawn, and Zeichnen would refuse; the steps stay queued and the
      // timer tries again.
      if (zeichnet_) {
        zeitgeber_->start();
        return;
      }
      // The queue is emptied before drawing, so steps arriving meanwhile form the next batch.
      const std::vector<std::string> schritte = std::move(ausstehend_);
      ausstehend_.clear();
      Zeichnen([&](Leinwand& lw) { return AnsichtMenueKlicks(z_, lw, schritte); });
    });
  }
  if (!zeitgeber_->isActive()) zeitgeber_->start();
}

void TForm3D::ZurueckZumSkript() {
  if (schaubild_) schaubild_->hide();
  show();
  raise();
  activateWindow();
}

void TForm3D::SkriptLesen() { z_.skript = MemoZeilen(Memo1); }

// setPlainText replaces the whole text and with it the cursor position and the undo history.
void TForm3D::SkriptZeigen() {
  QStringList zeilen;
  for (const std::string& z : z_.skript) zeilen << ZuQString(z);
  Memo1->setPlainText(zeilen.join(QLatin1Char('\n')));
}

// The module letter matters on closing too: BeimSchliessen stores the script only under '3'. The
// result of the read is not checked, so a missing state brings no message.
void TForm3D::Oeffnen() {
  Modulkennung() = '3';
  std::vector<std::string> zeilen;
  ZustandLesen('3', zeilen);
  z_.skript = std::move(zeilen);
  SkriptZeigen();
  show();
  raise();
  activateWindow();
}

// The lines have to go through the text field, because Button2Click reads the script back from
// there; lines set only in z_ would be overwritten.
void TForm3D::SkriptZeichnen(const std::vector<std::string>& zeilen) {
  z_.skript = zeilen;
  SkriptZeigen();
  Button2Click();
}

// Runs one drawing between Vorbereiten and Fertig and passes on its result. It returns false
// without drawing when there is no graph window or another run is under way.
bool TForm3D::Zeichnen(const std::function<bool(Leinwand&)>& zeichnen) {
  if (!schaubild_ || zeichnet_) return false;
  zeichnet_ = true;
  Leinwand& lw = schaubild_->Vorbereiten(farben::Schwarz);
  // The renderer gets the current size of the graph window; Bild3DZeichnen resets both values in
  // its copy.
  z_.bildschirmBreite = schaubild_->Rahmen().width();
  z_.bildschirmHoehe = schaubild_->Rahmen().height();
  const bool gezeichnet = zeichnen(lw);
  schaubild_->Fertig();
  zeichnet_ = false;
  // The drawing step works on z_ and may have changed the script, so the field is brought in line.
  SkriptZeigen();
  if (FehlerfensterVerbergen) FehlerfensterVerbergen();
  return gezeichnet;
}

void TForm3D::Button2Click() {
  // Tested before hide(), or the script window would vanish without a new picture.
  if (zeichnet_) return;
  hide();
  SkriptLesen();
  Zeichnen([this](Leinwand& lw) {
    ::SkriptZeichnen(z_, lw);
    return true;
  });
}

void TForm3D::Button1Click() {
  if (zeichnet_) return;
  SkriptLesen();
  // Checked before the window is hidden, so that the example line can be seen.
  if (z_.skript.empty()) {
    // Nothing to draw yet: only the example line, the window stays for the user to see it.
    z_.skript.push_back(KreisBeispielzeile());
    SkriptZeigen();
    return;
  }
  hide();
  Zeichnen([this](Leinwand& lw) { return StandardeinheitenZeichnen(z_, lw); });
}

void TForm3D::PopupKlick(const std::string& menuepunkt) {
  // A menu click changes an existing view, so a picture has to come first. Unlike drag steps, a
  // click during a running drawing is dropped, not queued.
  if (zeichnet_ || !z_.ansicht) return;
  Zeichnen([this, &menuepunkt](Leinwand& lw) { return AnsichtMenueKlick(z_, lw, menuepunkt); });
}

void TForm3D::SchliessenClick() { close(); }

// The title bar's close acts as "Schließen", so the work is done here.
void TForm3D::BeimSchliessen() {
  if (Modulkennung() == 'g') oberflaeche().Hinweis("gibts nicht");
  // In the geometry module the script holds task lines; they must not replace the pupil's script.
  if (Modulkennung() == '3') {
    // Takes in lines typed since the last drawing before they are stored.
    SkriptLesen();
    ZustandSchreiben('3', z_.skript);
  }
  if (schaubild_) schaubild_->hide();
}

void TForm3D::Einlesen1Click() {
  // The field is rewritten only after a successful read; otherwise the typed text stays.
  if (TextfeldEinlesen('i', OeffnenDialog, z_.skript)) SkriptZeigen();
}

// The field is read inside the callback, when the lines are asked for. The returned reference
// points to the member z_.skript, so it stays valid after the lambda ends.
void TForm3D::Speichern1Click() {
  TextfeldSpeichern('i', SpeichernDialog, [this]() -> const std::vector<std::string>& {
    SkriptLesen();
    return z_.skript;
  });
}

Zeichnung3D TForm3D::Bildstand() {
  SkriptLesen();
  Zeichnung3D z = z_;
  return z;
}

void TForm3D::Drucken1Click() {
  // A running drawing is working on z_, so no copy is taken from it until that has finished.
  if (zeichnet_) return;
  Bild3DDrucken(Bildstand(), this);
}

void TForm3D::BildExportieren1Click() {
  if (zeichnet_) return;
  // Suggests the folder of the last file under the letter that Einlesen and Speichern use too:
  // after "C:/Skripte/a.txt" it is "C:/Skripte/3D-Zeichnung.png", with no earlier file just the
  // name.
  const QFileInfo letzte(ZuQString(LetzterDateiname('i')));
  const QString vorschlag = (letzte.fileName().isEmpty() ? QString() : letzte.absolutePath() + QLatin1Char('/')) +
                            QStringLiteral("3D-Zeichnung.png");
  QString pfad = ExportDialog(vorschlag);
  if (pfad.isEmpty()) return;
  // Bild3DExportieren picks the format by the extension and refuses a name without one, so "bild"
  // becomes "bild.png" while "bild.svg" stays.
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".png");
  QString grund;
  if (!Bild3DExportieren(pfad, Bildstand(), kBild3DGroesse, &grund)) oberflaeche().Meldung(ZuCp1252(grund));
}

void TForm3D::BildKopieren1Click() {
  if (zeichnet_) return;
  QGuiApplication::clipboard()->setImage(Bild3D(Bildstand()));
}

bool TForm3D::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Ctrl+C copies marked script text; with nothing marked it copies the picture.
  if (objekt == Memo1 && ereignis->type() == QEvent::ShortcutOverride) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    // Returning true keeps the field from claiming the key, so the shortcut of BildKopieren1
    // fires. With text marked the event passes on and the field copies as usual.
    if (taste->matches(QKeySequence::Copy) && !Memo1->textCursor().hasSelection()) return true;
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}
