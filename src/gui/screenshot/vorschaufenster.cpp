// Screenshot preview "Vorschau" (TForm_ba4).
#include "screenshot/vorschaufenster.h"
#include "shell/dialogregel.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>

#include "engine/cp1252.h"
#include "engine/dateiname.h"
#include "engine/oberflaeche.h"
#include "engine/textdatei.h"
#include "screenshot/bildgroesse.h"
#include "screenshot/steuerfenster.h"
#include "shell/qtext.h"

namespace {

// Shows a captured picture and lets the user copy, resize or save it. Two images carry the state:
// original_ keeps the capture, bild_ is what the label shows and what copying, resizing and saving
// work on. AufnahmeZeigen fills both and AufnahmeFehlgeschlagen empties both, switching the
// picture actions to match. The save actions encode bild_ in memory, get a path from the
// replaceable SpeichernDialog and pass the bytes to Schreiben, which reports a failed write
// itself.
constexpr char DateinamenSchluessel = '0';

// Returns an empty string on cancel; the save actions rely on that to tell "not saved" from a
// path.
QString StandardSpeichern(const QString& titel, const QString& filter, const QString& endung,
                          const QString& vorgabe) {
  QFileDialog d(DialogEltern(), titel);
  // Qt's own dialog follows the stacking and focus rule that DialogAusfuehren applies; a native
  // one would not.
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setNameFilter(filter);
  // Completes a name typed without an extension: "bild" becomes "bild.bmp" when the suffix is
  // "bmp".
  d.setDefaultSuffix(endung);
  const QFileInfo info(vorgabe);
  if (!vorgabe.isEmpty()) {
    d.setDirectory(info.absolutePath());
    // A proposal that is a folder only sets the starting directory; a file path also fills in the
    // name.
    if (!info.isDir()) d.selectFile(info.fileName());
  }
  if (DialogAusfuehren(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
  return d.selectedFiles().front();
}

QString LetzterName() { return ZuQString(LetzterDateiname(DateinamenSchluessel)); }

}  // namespace

// Builds the widgets first, then the menus, and switches the picture actions off last, because
// BildAktionenErlauben dereferences all of those action pointers.
TForm_ba4::TForm_ba4(QWidget* parent) : QMainWindow(parent), SpeichernDialog(StandardSpeichern) {
  setObjectName(QStringLiteral("Form_ba4"));
  setWindowTitle(QStringLiteral("Vorschau"));
  // Closing the preview as the last visible window must not end the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  Flaeche = new QScrollArea(this);
  Flaeche->setObjectName(QStringLiteral("Flaeche"));
  Flaeche->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: red; }"));
  Flaeche->setFrameShape(QFrame::NoFrame);
  Flaeche->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1 = new QLabel;
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The picture sits at (2, 2) on the red ground.
  Image1->setContentsMargins(2, 2, 0, 0);
  // The scroll area takes ownership of the label, which was created without a parent.
  Flaeche->setWidget(Image1);
  setCentralWidget(Flaeche);

  QMenu* datei = menuBar()->addMenu(QStringLiteral("Datei"));
  Zurueck1 = datei->addAction(QStringLiteral("Zurück zur Aufnahme"), this, &TForm_ba4::Zurueck1Click);
  Zwischenablage1 =
      datei->addAction(QStringLiteral("Bild in die Zwischenablage"), this, &TForm_ba4::Zwischenablage1Click);
  BMP1 = datei->addAction(QStringLiteral("Speichern als BMP-Datei"), this, &TForm_ba4::BMP1Click);
  for (std::size_t i = 0; i < JPG.size(); ++i) {
    // Copied into the lambda by value: a reference to this loop variable would dangle by the time
    // the action fires. JPG[i] always belongs to JpgQualitaeten[i], so JPG[1] saves with quality
    // 90.
    const int q = JpgQualitaeten[i];
    JPG[i] = datei->addAction(QStringLiteral("Speichern als JPG-Datei (%1%)").arg(q), this,
                              [this, q] { JPGClick(q); });
  }
  Beenden1 = datei->addAction(QStringLiteral("Beenden"), this, &TForm_ba4::Beenden1Click);
  Zwischenablage1->setShortcut(QKeySequence::Copy);
  BMP1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
  Groesse1 = bearbeiten->addAction(QStringLiteral("Größe verändern"), this, &TForm_ba4::Groesse1Click);
  Original1 = bearbeiten->addAction(QStringLiteral("Ursprüngliches Bild"), this, &TForm_ba4::Original1Click);
  BildAktionenErlauben(false);
}

// "Zurück zur Aufnahme" and "Beenden" are left out, so the user can leave the preview without a
// picture.
void TForm_ba4::BildAktionenErlauben(bool ja) {
  for (QAction* a : {Zwischenablage1, BMP1, Groesse1, Original1}) a->setEnabled(ja);
  for (QAction* a : JPG) a->setEnabled(ja);
}

// Changes only the shown picture; original_, the caption and the enabled actions are up to the
// caller.
void TForm_ba4::BildSetzen(const QImage& bild) {
  bild_ = bild;
  if (bild_.isNull()) {
    Image1->clear();
  } else {
    Image1->setPixmap(QPixmap::fromImage(bild_));
  }
  // The scroll area does not resize its widget by default, so the label must take the new
  // picture's size itself, or the scroll range would stay that of the old one.
  Image1->adjustSize();
}

void TForm_ba4::GroesseImTitel() {
  setWindowTitle(QStringLiteral("%1*%2").arg(bild_.width()).arg(bild_.height()));
}

// Shares one RGB32 image between original_ and bild_. Later resizing assigns a new image to bild_
// and so leaves original_ as captured.
void TForm_ba4::AufnahmeZeigen(const QImage& bild) {
  // Kept here, not only on the clipboard: "Ursprüngliches Bild" must survive other copies.
  original_ = bild.convertToFormat(QImage::Format_RGB32);
  BildSetzen(original_);
  QGuiApplication::clipboard()->setImage(original_);
  setWindowTitle(QStringLiteral("%1x%2").arg(original_.width()).arg(original_.height()));
  BildAktionenErlauben(true);
}

// Clears original_ as well, so that "Ursprüngliches Bild" cannot bring back an earlier capture.
void TForm_ba4::AufnahmeFehlgeschlagen() {
  original_ = QImage();
  BildSetzen(QImage());
  setWindowTitle(QStringLiteral("Vorschau"));
  BildAktionenErlauben(false);
  oberflaeche().Meldung("Fehler");
}

void TForm_ba4::Zurueck1Click() {
  if (steuer_) steuer_->show();  // its showEvent brings the markers back
  hide();
}

void TForm_ba4::Zwischenablage1Click() {
  if (bild_.isNull()) return;
  QGuiApplication::clipboard()->setImage(bild_);
  if (steuer_) steuer_->close();
}

void TForm_ba4::Beenden1Click() {
  if (steuer_) steuer_->close();
  close();
}

// Works from the shown picture, not the capture, so successive changes add up: halving a width of
// 800 twice gives 200. Cancelling or an unusable entry leaves the picture as it is.
void TForm_ba4::Groesse1Click() {
  if (bild_.isNull()) return;
  // Proposed value on the way in, the user's text on the way out.
  std::string wert = "100";
  if (!oberflaeche().Eingabe("Vergrößern Verkleinern"_cp, "Um welchen Prozentsatz", "", wert)) return;
  const Bildgroesse g = NeueBildgroesse(bild_.width(), bild_.height(), wert);
  if (!g.ok) {
    oberflaeche().Meldung(g.meldung);
    return;
  }
  // Both sides are already computed in g, so Qt must not adjust them again to keep the ratio.
  BildSetzen(bild_.scaled(g.breite, g.hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  GroesseImTitel();
}

void TForm_ba4::Original1Click() {
  if (original_.isNull()) return;
  BildSetzen(original_);
  GroesseImTitel();
}

// Returns true only when the file was written; otherwise the user has already seen the reason, and
// callers need no message of their own.
bool TForm_ba4::Schreiben(const QString& pfad, const QByteArray& daten) {
  std::string grund;
  // Built with an explicit length, since image data contains zero bytes that would end a C string
  // early.
  const std::string bytes(daten.constData(), static_cast<std::size_t>(daten.size()));
  if (DateiSchreiben(QFile::encodeName(pfad).toStdString(), bytes, &grund)) return true;
  oberflaeche().Meldung("Die Datei \""_cp + ZuCp1252(pfad) + "\" konnte nicht gespeichert werden: "_cp + grund);
  return false;
}

// Asks for the path first and encodes afterwards, the reverse of JPGClick.
void TForm_ba4::BMP1Click() {
  if (bild_.isNull()) return;
  const QString pfad = SpeichernDialog(QStringLiteral("Speichern als BMP-Datei"),
                                       QStringLiteral("Bitmap-Dateien (*.bmp)"), QStringLiteral("bmp"),
                                       LetzterName());
  if (pfad.isEmpty()) {
    oberflaeche().Meldung("Nicht gespeichert");
    return;
  }
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  // RGB32 is written by Qt's BMP writer as 24 bits per pixel, as paint programs expect.
  if (!bild_.convertToFormat(QImage::Format_RGB32).save(&puffer, "BMP")) {
    oberflaeche().Meldung("Das Bild konnte nicht als BMP-Datei umgewandelt werden."_cp);
    return;
  }
  // Remembered only after a successful write, so a failed save does not change the next proposal.
  if (Schreiben(pfad, daten)) DateinameMerken(DateinamenSchluessel, ZuCp1252(pfad));
}

// Encodes before asking, so a conversion failure is reported without bothering the user with a
// dialog. The path is not remembered afterwards; proposals continue to come from the remembered
// name.
void TForm_ba4::JPGClick(int qualitaet) {
  if (bild_.isNull()) return;
  GroesseImTitel();
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  QImageWriter schreiber(&puffer, "jpeg");
  schreiber.setQuality(qualitaet);
  if (!schreiber.write(bild_.convertToFormat(QImage::Format_RGB32))) {
    // Qt's own reason is English; the failure here is the conversion, not a file.
    oberflaeche().Meldung("Das Bild konnte nicht als JPEG umgewandelt werden."_cp);
    return;
  }
  // Starts in the folder of the last picture; the name is the user's to choose.
  const QString letzter = LetzterName();
  // The trailing slash makes QFileInfo in StandardSpeichern take the whole text as the folder:
  // "/bilder/a.bmp" gives "/bilder/", whose absolutePath is "/bilder". Without it the dialog would
  // open in "/".
  const QString ordner = letzter.isEmpty() ? QString() : QFileInfo(letzter).absolutePath() + QLatin1Char('/');
  const QString pfad = SpeichernDialog(QStringLiteral("Speichern als JPG-Datei (%1%)").arg(qualitaet),
                                       QStringLiteral("JPG-Dateien (*.jpg)"), QStringLiteral("jpg"), ordner);
  if (pfad.isEmpty()) {
    oberflaeche().Meldung("Nicht gespeichert");
    return;
  }
  Schreiben(pfad, daten);
}
