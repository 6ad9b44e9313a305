// The 3D window's picture on paper, in files and on the clipboard, and its keys.
#include "draw3d/bild3d.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "../frischerzustand.h"
#include "../pdfwerkzeug.h"
#include "fenster3dtest.h"
#include "draw3d/skriptfenster.h"
#include "engine/oberflaeche.h"
#include "plot/schaubildfenster.h"
#include "shell/druckerwahl.h"
#include "shell/modulkennung.h"

namespace {

// Checks how the 3D picture leaves the window: through the printer, into files of several formats
// and onto the clipboard. The tests start with this four-line script in the memo, trigger the menu
// actions or keys, and look at the result from outside, as PDF text, as SVG source or as pixels
// counted by TinteVon. The export dialog is replaced by a hook that answers with the path in ziel,
// so a test sets ziel before it triggers the export.
const QString kSkript = QStringLiteral(
    "PUNKT(7 4 3)\nDREIECK A(1|0|1) B(11|7|5) C(2|3|2)\nKUGEL M(2|9|2) r=2\n"
    "KREIS M(6|5.5|6) r=2 in Ebene mit Normalenvektor n=(0 1 1)");

// Share of pixels that are not (nearly) white, and whether any is black-ish.
struct Tinte {
  double anteil = 0;
  bool dunkel = false;
};
// One channel below 230 is enough to count a pixel as coloured, but dark needs three channels
// below 60: pure yellow (255, 255, 0) adds to the share and leaves dunkel false. The share is a
// fraction from 0 to 1 and divides by the number of pixels, so the picture must not be empty.
Tinte TinteVon(const QImage& bild) {
  qint64 farbig = 0;
  Tinte t;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      const QColor c = bild.pixelColor(x, y);
      if (c.red() < 230 || c.green() < 230 || c.blue() < 230) ++farbig;
      t.dunkel = t.dunkel || (c.red() < 60 && c.green() < 60 && c.blue() < 60);
    }
  t.anteil = static_cast<double>(farbig) / (static_cast<double>(bild.width()) * bild.height());
  return t;
}

class Bild3DTest : public Fenster3DTest {
protected:
  void SetUp() override {
    Fenster3DTest::SetUp();
    form3->Memo1->setPlainText(kSkript);
    // The hook reads ziel at the moment of the call, so one installation serves several exports,
    // and it keeps the suggested name for a later check.
    form3->ExportDialog = [this](const QString& vorschlag) {
      vorgeschlagen = vorschlag;
      return ziel;
    };
  }
  void TearDown() override {
    // The printing test installs a reference to a printer that lives in the test body. It is gone
    // by now, so the choice is reset before anything else is taken down.
    DruckerwahlSetzen({});
    Fenster3DTest::TearDown();
  }
  QString ziel, vorgeschlagen;
};

// The printed page turned into a picture with pdftoppm: the scene in dark lines on white,
// its texts in the PDF.
TEST_F(Bild3DTest, DruckenGibtDasBildAufWeissemPapier) {
  const QString druck = ordner.filePath(QStringLiteral("bild3d.pdf"));
  PdfDrucker pdf{druck};
  // Passed by reference so that the job count and the dialog flag arrive in this object; a copy
  // would leave them unchanged here.
  DruckerwahlSetzen(std::ref(pdf));
  form3->Drucken1->trigger();
  ASSERT_EQ(pdf.auftraege, 1);
  EXPECT_TRUE(pdf.mitDialog);
  EXPECT_TRUE(ui.Protokoll.empty()) << ui.Protokoll.front();
  EXPECT_EQ(Seiten(druck), 1);
  const QString text = PdfText(druck);
  // The view line of the default view: angle 135 and k = 0,707, written with a decimal comma.
  for (const char* teil : {"al=135", "k=0,707 LEy=1 LEz=1"})
    EXPECT_TRUE(text.contains(QLatin1String(teil))) << teil << "\n" << text.toStdString();
  // The labels of the script's points.
  for (const char* marke : {"A", "B", "C", "M"}) EXPECT_TRUE(text.contains(QLatin1String(marke))) << marke;
  const QString seite = ordner.filePath(QStringLiteral("seite"));
  // With -singlefile the tool adds .png but no page number to the name, so the output is found
  // under seite.png.
  Werkzeug(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                        QStringLiteral("-singlefile"), druck, seite});
  const QImage bild(seite + QStringLiteral(".png"));
  ASSERT_FALSE(bild.isNull());
  EXPECT_GT(bild.width(), bild.height()) << "landscape";
  const QColor ecke = bild.pixelColor(2, 2);
  EXPECT_GT(ecke.lightness(), 240) << "paper stays white";
  const Tinte t = TinteVon(bild);
  EXPECT_TRUE(t.dunkel) << "white lines of the screen are black on paper";
  EXPECT_GT(t.anteil, 0.02);
  EXPECT_LT(t.anteil, 0.6) << "no black page";
  // The window's script and view are not changed by printing.
  EXPECT_EQ(form3->Memo1->toPlainText(), kSkript);
  // The view gets a value when a picture is drawn into the graph window, which printing alone must
  // not do.
  EXPECT_FALSE(form3->Zeichnung().ansicht.has_value());
}

TEST_F(Bild3DTest, BildExportierenInJedemFormat) {
  for (const char* endung : {"png", "jpg", "bmp", "svg", "pdf"}) {
    SCOPED_TRACE(endung);
    ziel = ordner.filePath(QStringLiteral("raum.") + QLatin1String(endung));
    form3->BildExportieren1->trigger();
    ASSERT_TRUE(QFile::exists(ziel));
    EXPECT_TRUE(ui.Protokoll.empty()) << ui.Protokoll.front();
    if (QLatin1String(endung) == QLatin1String("svg")) {
      QFile f(ziel);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QByteArray svg = f.readAll();
      EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
      EXPECT_TRUE(svg.contains("#000000")) << "black lines";
    } else if (QLatin1String(endung) == QLatin1String("pdf")) {
      EXPECT_EQ(Seiten(ziel), 1);
    } else {
      const QImage bild(ziel);
      EXPECT_EQ(bild.size(), kBild3DGroesse);
      EXPECT_GT(bild.pixelColor(2, 2).lightness(), 240);
      // Scaling to 400 x 300 keeps the pixel loop short. The default scaling takes over existing
      // pixels without blending, so dark lines are not washed out to grey.
      EXPECT_TRUE(TinteVon(bild.scaled(400, 300)).dunkel);
    }
  }
  // The last export went to a PDF file, yet the suggestion is still a PNG name: it does not follow
  // the type chosen before.
  EXPECT_TRUE(vorgeschlagen.endsWith(QStringLiteral(".png")));
  // No type: PNG; an unknown one or an unwritable place: a message naming the file.
  ziel = ordner.filePath(QStringLiteral("ohne"));
  form3->BildExportieren1->trigger();
  EXPECT_TRUE(QFile::exists(ziel + QStringLiteral(".png")));
  for (const QString& falsch : {ordner.filePath(QStringLiteral("raum.gif")), ordner.filePath(QStringLiteral("fehlt/raum.png"))}) {
    // Emptied for each case, so that exactly one message belongs to this path.
    ui.Protokoll.clear();
    ziel = falsch;
    form3->BildExportieren1->trigger();
    ASSERT_EQ(ui.Protokoll.size(), 1u);
    EXPECT_NE(ui.Protokoll[0].find(falsch.toStdString()), std::string::npos) << ui.Protokoll[0];
    EXPECT_FALSE(QFile::exists(falsch));
  }
}

TEST_F(Bild3DTest, TastenStrgEnterStrgCStrgPImMenue) {
  form3->show();
  form3->activateWindow();
  // Shortcuts are delivered to the active window, so the key tests wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form3.get()));
  form3->Memo1->setFocus();
  for (QAction* a : {form3->Einlesen1, form3->Speichern1, form3->Zeichne1, form3->Drucken1, form3->BildKopieren1})
    EXPECT_FALSE(a->shortcuts().isEmpty()) << a->text().toStdString();
  // Ctrl+C with marked text copies the text; with nothing marked, the picture.
  QTextCursor c = form3->Memo1->textCursor();
  c.setPosition(0);
  c.setPosition(5, QTextCursor::KeepAnchor);
  form3->Memo1->setTextCursor(c);
  QTest::keyClick(form3->Memo1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("PUNKT"));
  c.clearSelection();
  // textCursor returned a copy; the memo loses its selection when that copy is set back.
  form3->Memo1->setTextCursor(c);
  QTest::keyClick(form3->Memo1, Qt::Key_C, Qt::ControlModifier);
  const QImage kopie = QApplication::clipboard()->image();
  EXPECT_EQ(kopie.size(), kBild3DGroesse);
  EXPECT_TRUE(TinteVon(kopie.scaled(400, 300)).dunkel);
  // Ctrl+Enter draws, as "Zeichne" does, without breaking the line.
  QTest::keyClick(form3->Memo1, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(form3->Zeichnung().ansicht.has_value());
  // The script has three line breaks; an Enter that reached the memo as text would make it four.
  EXPECT_EQ(form3->Memo1->toPlainText().count(QLatin1Char('\n')), kSkript.count(QLatin1Char('\n')));
  form2->hide();
}

}  // namespace
