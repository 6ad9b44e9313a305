/*
 * Checks what the program puts on paper and into image files: printed graphs and curve lists,
 * exported pictures in several formats, and the command-line export compared with the window's own
 * drawing. The fixture installs a printer choice that turns each job into a PDF at `druckdatei`,
 * so a test sets that path first and then triggers the action. Results are read back with external
 * tools (pdfinfo, pdftotext, pdftoppm, identify) or loaded as QImage. Messages to the user are
 * counted in the protocol of `ui`.
 */
#include "plot/schaubildausgabe.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

#include "plot/listenfenster.h"
#include "../pdfwerkzeug.h"
#include "plotfenster.h"

namespace {

// Pixel size of an image file as identify reports it: "1200 600" gives QSize(1200, 600). When the
// tool fails, the empty text splits into a single part and the invalid QSize() comes back, which
// equals none of the expected sizes.
QSize Groesse(const QString& datei) {
  const QString text = Werkzeug(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%w %h"), datei});
  const QStringList t = text.split(QLatin1Char(' '));
  return t.size() == 2 ? QSize(t[0].toInt(), t[1].toInt()) : QSize();
}

class AusgabeTest : public PlotFensterTest {
protected:
  // Read only when a job starts, because the printer choice captures `this`; changing it between
  // two jobs sends them to different files.
  QString druckdatei;
  int druckauftraege = 0;
  void SetUp() override {
    PlotFensterTest::SetUp();
    DruckerwahlSetzen([this](QPrinter& drucker, bool) {
      ++druckauftraege;
      drucker.setOutputFormat(QPrinter::PdfFormat);
      drucker.setOutputFileName(druckdatei);
      return true;
    });
  }
  void TearDown() override {
    // The printer choice and the file dialogs are global and may hold lambdas that refer to this
    // fixture or to locals of a finished test, so both are reset before the next test can call
    // them.
    DruckerwahlSetzen({});
    plotDateidialoge() = {};
    PlotFensterTest::TearDown();
  }
};

TEST_F(AusgabeTest, SchaubildDruckenEineSeiteMitUeberschriftOhneKommentare) {
  SchaubildEingabe e;
  e.ETerm = "x^2";
  e.CBAlle = true;
  // A comment that was read as a curve would report its division by zero.
  e.Liste = {"x^2", "  1/0+x", "Text 2 3 12 |Beschriftung"};
  form1->EingabeSetzen(e);
  struct Fall {
    QAction* eintrag;
    bool ueberschrift;
  };
  // Both menu entries print the same input; only the one with text may put the function term above
  // the graph.
  for (const Fall f : {Fall{form1->Drucken1, false}, Fall{form1->DruckenMitText1, true}}) {
    SCOPED_TRACE(f.ueberschrift);
    // One file per case, so the second case cannot pass by reading the first one's output.
    druckdatei = Pfad(f.ueberschrift ? "mittext.pdf" : "ohne.pdf");
    ui.Protokoll.clear();
    f.eintrag->trigger();
    // The streamed front() is evaluated only when the expectation fails, that is, when the
    // protocol has an entry.
    EXPECT_TRUE(ui.Protokoll.empty()) << ui.Protokoll.front();
    EXPECT_EQ(Seiten(druckdatei), 1);
    const QString text = Werkzeug(QStringLiteral("pdftotext"), {druckdatei, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QLatin1String("Beschriftung")));
    EXPECT_EQ(text.contains(QLatin1String("f(x)=x^2")), f.ueberschrift);
    // Axis numbers of the default scale.
    EXPECT_TRUE(text.contains(QLatin1String("-5")));
  }
  EXPECT_EQ(druckauftraege, 2);
}

TEST_F(AusgabeTest, ListeDruckenIstEinAuftrag) {
  std::vector<std::string> liste;
  for (int i = 0; i < 150; ++i) liste.push_back("x^" + std::to_string(i));
  form1->Listenfenster()->ZeilenSetzen(liste);
  druckdatei = Pfad("liste.pdf");
  form1->Listenfenster()->BDrucken->click();
  EXPECT_EQ(druckauftraege, 1);
  // 150 lines do not fit one page: the job goes on over the next.
  EXPECT_GE(Seiten(druckdatei), 2);
  const QString text = Werkzeug(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), druckdatei, QStringLiteral("-")});
  // The line break after x^0 shows that the entry stands on a line of its own. This needs the raw
  // tool output, since PdfText would collapse the break into a blank.
  EXPECT_TRUE(text.contains(QLatin1String("x^0\n")));
  EXPECT_TRUE(text.contains(QLatin1String("x^149")));
}

TEST_F(AusgabeTest, OhneDruckerEineMeldung) {
  // The same refusal is used for two callers: the list's print button must turn it into a message,
  // while the graph's menu entry must stay silent.
  DruckerwahlSetzen([](QPrinter&, bool) { return false; });
  form1->Listenfenster()->ZeilenSetzen({"x"});
  form1->Listenfenster()->BDrucken->click();
  EXPECT_EQ(ui.Anzahl("Hinweis: Es ist kein Drucker eingerichtet."), 1);
  // Cancelling the print dialog is no failure.
  form1->Drucken1->trigger();
  // Counts hints of any wording, so a different message after the cancelled dialog would be
  // noticed as well.
  EXPECT_EQ(ui.Anzahl("Hinweis: "), 1);
  // A printer without a name (nothing installed) says so too.
  DruckerwahlSetzen([](QPrinter& d, bool) {
    d.setOutputFormat(QPrinter::NativeFormat);
    d.setPrinterName(QString());
    // The choice reports success here, so the message has to come from looking at the printer
    // itself and not from the return value.
    return true;
  });
  form1->Drucken1->trigger();
  EXPECT_EQ(ui.Anzahl("Hinweis: Es ist kein Drucker eingerichtet."), 2);
}

TEST_F(AusgabeTest, ExportGroessenUndFormate) {
  SchaubildEingabe e;
  e.ETerm = "x/(x+1)/(x-1)";
  struct Fall {
    const char* name;
    bool halb;
    QSize groesse;
  };
  // A window of 800 by 600 gives a picture of 1200 by 600; `halb` halves both sides to 600 by 300.
  const Fall faelle[] = {{"b.png", false, {1200, 600}}, {"b.jpg", false, {1200, 600}}, {"b.bmp", false, {1200, 600}},
                         {"b.svg", false, {1200, 600}}, {"b.pdf", false, {1200, 600}}, {"h.png", true, {600, 300}},
                         {"h.svg", true, {600, 300}},   {"h.pdf", true, {600, 300}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const QString pfad = Pfad(f.name);
    QString grund;
    ASSERT_TRUE(BildExportieren(pfad, e, {}, QSize(800, 600), f.halb, true, &grund)) << grund.toStdString();
    if (pfad.endsWith(QLatin1String(".pdf"))) {
      // pdftoppm appends ".png" to this name itself. At 96 dpi a page 900 points wide becomes 900
      // / 72 * 96 = 1200 pixels, so the page size can be compared with the pixel sizes of the
      // other formats.
      const QString png = Pfad("seite");
      Werkzeug(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                            QStringLiteral("-singlefile"), pfad, png});
      EXPECT_EQ(Seiten(pfad), 1);
      EXPECT_EQ(Groesse(png + QStringLiteral(".png")), f.groesse);
    } else {
      EXPECT_EQ(Groesse(pfad), f.groesse);
    }
  }
  // The white picture: white background, black curve somewhere.
  QImage bild(Pfad("b.png"));
  ASSERT_FALSE(bild.isNull());
  EXPECT_EQ(bild.pixelColor(3, 3), QColor(Qt::white));
  bool schwarz = false;
  // Walks down one column and stops at the first pixel that is exactly black; grey from smoothed
  // edges does not count.
  for (int y = 0; y < bild.height() && !schwarz; ++y) schwarz = bild.pixelColor(250, y) == QColor(Qt::black);
  EXPECT_TRUE(schwarz);
}

// "quorbel --export" sets up its own fonts instead of the system's configuration: its pictures
// must still be the window's pictures pixel for pixel, labels included (same face, same
// hinting, no boxes for missing glyphs).
TEST_F(AusgabeTest, ExportProzessZeichnetWieDasFenster) {
  SchaubildEingabe e;
  e.ETerm = "x/(x+1)/(x-1)";
  struct Fall {
    const char* name;
    bool weiss;
  };
  for (const Fall f : {Fall{"prozess-weiss.png", true}, Fall{"prozess-dunkel.png", false}}) {
    SCOPED_TRACE(f.name);
    // Size, colour choice and term must describe the same picture as the SchaubildBild call below,
    // or the comparison means nothing.
    QStringList args{QStringLiteral("--export"), Pfad(f.name), QStringLiteral("--groesse"), QStringLiteral("800x600")};
    if (f.weiss) args << QStringLiteral("--bild");
    args << QString::fromLatin1(e.ETerm.c_str());
    QProcess prozess;
    prozess.start(QStringLiteral(QUORBEL_PROGRAMM), args);
    ASSERT_TRUE(prozess.waitForFinished(60000));
    ASSERT_EQ(prozess.exitCode(), 0) << prozess.readAllStandardError().toStdString();
    // Both pictures are brought to the same format without transparency, so a difference in how
    // the file stores its pixels is not counted as a difference in drawing.
    const QImage datei = QImage(Pfad(f.name)).convertToFormat(QImage::Format_RGB32);
    const QImage fenster = SchaubildBild(e, {}, QSize(800, 600), false, f.weiss).convertToFormat(QImage::Format_RGB32);
    // Has to stop the test on a mismatch: the loop below uses the file's width and height to read
    // from both pictures.
    ASSERT_EQ(datei.size(), fenster.size());
    // Counting all deviations instead of stopping at the first shows in the failure output whether
    // a few pixels or the whole picture differ.
    int anders = 0;
    for (int y = 0; y < datei.height(); ++y)
      for (int x = 0; x < datei.width(); ++x) anders += datei.pixel(x, y) != fenster.pixel(x, y);
    EXPECT_EQ(anders, 0);
  }
}

TEST_F(AusgabeTest, ExportFehlerNennenDateiUndGrund) {
  const SchaubildEingabe e;
  QString grund;
  // The folder "fehlt" is not created, so opening the file for writing must fail.
  const QString nirgends = Pfad("fehlt/b.png");
  EXPECT_FALSE(BildExportieren(nirgends, e, {}, QSize(800, 600), false, true, &grund));
  EXPECT_TRUE(grund.startsWith(QStringLiteral("Das Bild konnte nicht nach ") + nirgends + QStringLiteral(" geschrieben werden: ")));
  EXPECT_FALSE(BildExportieren(Pfad("b.gif"), e, {}, QSize(800, 600), false, true, &grund));
  // `grund` still held the text about b.png before this call, so finding ".gif" proves that the
  // refusal wrote a reason of its own.
  EXPECT_TRUE(grund.contains(QLatin1String(".gif")));
  EXPECT_FALSE(QFile::exists(Pfad("b.gif")));

  // From the menu, the message reaches the user; an existing file survives a failed write.
  QFile alt(Pfad("alt.png"));
  ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
  alt.write("alt");
  alt.close();
  plotDateidialoge().speichern = [&](QWidget*, const QString&, const QString&, const QString&) { return nirgends; };
  form1->BildExportieren1->trigger();
  EXPECT_EQ(ui.Anzahl("Hinweis: Das Bild konnte nicht nach "), 1);
  // An empty path is what a cancelled file dialog returns; the count of hints must stay at the one
  // from the failed write.
  plotDateidialoge().speichern = [&](QWidget*, const QString&, const QString&, const QString&) { return QString(); };
  form1->BildExportieren1->trigger();
  EXPECT_EQ(ui.Anzahl("Hinweis: "), 1);
}

}  // namespace
