// The export preview's "Drucken": the preview text on paper, here a PDF file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <memory>

#include "../frischerzustand.h"
#include "../pdfwerkzeug.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "shell/druckerwahl.h"
#include "worksheet/blatttermwert.h"
#include "worksheet/blattzustand.h"
#include "worksheet/exportvorschau.h"
#include "worksheet/rechenblattfenster.h"

namespace {

// Fixture that prints into a PDF in the temporary folder: SetUp installs a Druckerwahl that counts
// its calls in auftraege and turns the QPrinter towards druckdatei, so a test clicks BDrucken and
// reads the file back.
class Exportdruck : public ::testing::Test {
protected:
  QTemporaryDir ordner;
  ProtokollOberflaeche ui;
  std::unique_ptr<TForm1rechenblatt> blatt;
  QString druckdatei;
  int auftraege = 0;

  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    FrischerZustand(ordner, ui);
    BlattVariablenLeeren();
    blatt = std::make_unique<TForm1rechenblatt>();
    blatt->Tonaus1->setChecked(true);
    druckdatei = ordner.filePath(QStringLiteral("vorschau.pdf"));
    // The lambda captures this and must not outlive the fixture, which is why TearDown installs an
    // empty one. Its true lets the print go on; the false in the cancelled case below ends it
    // without a message.
    DruckerwahlSetzen([this](QPrinter& drucker, bool mitDialog) {
      ++auftraege;
      EXPECT_TRUE(mitDialog);
      drucker.setOutputFormat(QPrinter::PdfFormat);
      drucker.setOutputFileName(druckdatei);
      return true;
    });
  }
  void TearDown() override {
    DruckerwahlSetzen({});
    // The window goes before the sheet state is reset. The Oberflaeche is unregistered last,
    // because ui is a member and its pointer would dangle after the test.
    blatt.reset();
    BlattZustandZuruecksetzen();
    OberflaecheSetzen(nullptr);
  }

  // Computes the input before building the preview, since Aufbauen draws on the sheet's columns.
  // The result refers to the sheet's Form5, so it may be used only while blatt lives.
  TForm5rechenblatt& Vorschau(const QString& eingabe) {
    blatt->RE1->setPlainText(eingabe);
    blatt->Berechnen(true);
    blatt->Form5->Aufbauen();
    return *blatt->Form5;
  }
};

TEST_F(Exportdruck, DruckenGibtDenVorschautextAufSeiten) {
  QString eingabe = QStringLiteral("sqrt(8)\na=5  Größe der Seite\n");
  // Far more lines than one page holds at the preview's font size.
  for (int k = 1; k <= 150; ++k) eingabe += QStringLiteral("%1*7\n").arg(k);
  TForm5rechenblatt& v = Vorschau(eingabe);
  const QString vorschau = v.Memo1->toPlainText();
  ASSERT_TRUE(vorschau.contains(QStringLiteral("sqrt(8)=2*sqrt(2)=2,828427125"))) << vorschau.toStdString();
  v.BDrucken->click();
  EXPECT_EQ(auftraege, 1);
  EXPECT_TRUE(ui.Protokoll.empty()) << ui.Protokoll.front();
  ASSERT_TRUE(QFileInfo(druckdatei).size() > 0);
  const QString text = Werkzeug(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), druckdatei, QStringLiteral("-")});
  // The expected strings have single blanks where the preview sets several between a=5 and its
  // remark, hence the folding of blanks before the search.
  for (const char* zeile : {"sqrt(8)=2*sqrt(2)=2,828427125", "a=5 Größe der Seite", "1*7=7", "150*7=1050"})
    EXPECT_TRUE(OhneLeerraumfolgen(text).contains(QString::fromUtf8(zeile))) << zeile << "\n" << text.toStdString();
  // A font shrunk to printer dots would put all 152 lines on one page.
  EXPECT_GE(Seiten(druckdatei), 3);
  // The text changes with the check boxes; the print follows what is shown.
  v.CBFeld2->setChecked(false);
  // This print replaces the first one in the same druckdatei, so the missing decimal value below
  // can only come from the new text.
  v.BDrucken->click();
  const QString ohneFeld2 = PdfText(druckdatei);
  EXPECT_TRUE(ohneFeld2.contains(QStringLiteral("sqrt(8)=2*sqrt(2)")));
  EXPECT_FALSE(ohneFeld2.contains(QStringLiteral("2,828427125")));
}

// The print reads back the same with either monospace family the dependency script installs
// (Liberation Mono stands in for "Courier New" where it is installed, DejaVu elsewhere).
TEST_F(Exportdruck, GleicherTextMitDejaVuUndLiberation) {
  TForm5rechenblatt& v = Vorschau(QStringLiteral("sqrt(8)\na=5  Größe der Seite\nb=1/3"));
  for (const char* familie : {"DejaVu Sans Mono", "Liberation Mono"}) {
    SCOPED_TRACE(familie);
    // Without this check Qt would silently substitute another font and the loop would test the
    // same family twice.
    ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(familie))) << "font not installed";
    QFont f{QString::fromLatin1(familie)};
    // A pixel size depends on the device: 13 pixels are about 3.4 mm at 96 dpi but under 0.3 mm at
    // 1200 dpi.
    f.setPixelSize(13);
    v.Memo1->setFont(f);
    v.BDrucken->click();
    const QString text = PdfText(druckdatei);
    for (const char* zeile : {"sqrt(8)=2*sqrt(2)=2,828427125", "a=5 Größe der Seite", "b=1/3=0,333333333"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile << "\n" << text.toStdString();
  }
}

TEST_F(Exportdruck, AbbruchSchweigtFehlendesZielUndFehlschlagMelden) {
  TForm5rechenblatt& v = Vorschau(QStringLiteral("1+1"));
  struct Fall {
    const char* name;
    Druckerwahl wahl;
    const char* meldung;  // beginning of the message, empty for none
  };
  // The folder fehlt is never created, so a PDF cannot be opened for writing at this path.
  const QString unerreichbar = ordner.filePath(QStringLiteral("fehlt/vorschau.pdf"));
  // The messages are compared in Windows-1252, so ü is written as \xFC; the escape ends at the h,
  // which is no hex digit.
  const Fall faelle[] = {
      {"Dialog abgebrochen", [](QPrinter&, bool) { return false; }, ""},
      {"kein Drucker",
       [](QPrinter& d, bool) {
         d.setOutputFormat(QPrinter::NativeFormat);
         // With neither a printer name nor an output file set, the choice returns true but leaves
         // no target to print to.
         d.setPrinterName(QString());
         return true;
       },
       "Hinweis: Es ist kein Drucker eingerichtet."},
      {"Datei nicht schreibbar",
       [&](QPrinter& d, bool) {
         d.setOutputFormat(QPrinter::PdfFormat);
         d.setOutputFileName(unerreichbar);
         return true;
       },
       "Hinweis: Der Druck konnte nicht ausgef\xFChrt werden"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Emptied for each case, so that the size of 1 below counts this click alone.
    ui.Protokoll.clear();
    DruckerwahlSetzen(f.wahl);
    v.BDrucken->click();
    if (*f.meldung == 0) {
      EXPECT_TRUE(ui.Protokoll.empty());
    } else {
      ASSERT_EQ(ui.Protokoll.size(), 1u);
      EXPECT_TRUE(ui.Protokoll[0].starts_with(f.meldung)) << ui.Protokoll[0];
    }
  }
  EXPECT_FALSE(QFileInfo::exists(unerreichbar));
}

}  // namespace
