// The sheets' "Export nach LaTeX" and "Drucken ..." (the columns as a table, read back from PDF).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QPrinter>
#include <QTextEdit>

#include "../pdfwerkzeug.h"
#include "blattfenster.h"
#include "shell/druckerwahl.h"
#include "worksheet/komplex.h"
#include "worksheet/komplexblattfenster.h"

namespace {

// Adds printing to the sheet fixture: the printer choice is replaced by a function that directs
// the output to a PDF in the temporary folder and accepts at once, so the tests can read back what
// was printed.
class BlattAusgabe : public BlattFensterTest<ProtokollOberflaeche> {
protected:
  void SetUp() override {
    BlattFensterTest::SetUp();
    druck = ordner.filePath(QStringLiteral("blatt.pdf"));
    DruckerwahlSetzen([this](QPrinter& d, bool) {
      d.setOutputFormat(QPrinter::PdfFormat);
      d.setOutputFileName(druck);
      return true;
    });
  }
  void TearDown() override {
    // The installed function captures this fixture and must be gone before the fixture is.
    DruckerwahlSetzen({});
    BlattFensterTest::TearDown();
  }
  QString druck;
};

TEST_F(BlattAusgabe, ReellesBlattAlsLatexUndAlsTabelle) {
  QString blatt = QStringLiteral("  Größen\na=2\nb=1/3  ein Drittel\nc=sqrt(8)\n");
  // Eighty further rows, 1/4 to 80/4, push the table beyond one page.
  for (int k = 1; k <= 80; ++k) blatt += QStringLiteral("%1/4\n").arg(k);
  w->RE1->setPlainText(blatt);
  w->Werteberechnen1->trigger();
  w->ExportLatex1->trigger();
  const QString latex = QApplication::clipboard()->text();
  // Row b shows the full pattern: input, fraction, decimal value and remark as text. The braces in
  // 0{,}333333333 stop TeX from adding a space after the comma.
  for (const char* teil : {"\\begin{align*}", "&\\text{Größen} \\\\", "b &= \\frac{1}{3} = 0{,}333333333 && \\text{ein Drittel} \\\\",
                           "c &= \\sqrt{8} = 2{,}828427125 = 2\\cdot \\sqrt{2} \\\\", "\\end{align*}"})
    EXPECT_TRUE(latex.contains(QString::fromUtf8(teil))) << teil << "\n" << latex.toStdString();
  ASSERT_EQ(ui.Protokoll.size(), 1u);
  EXPECT_TRUE(ui.Protokoll[0].starts_with("Hinweis: Der LaTeX-Text befindet sich in der Zwischenablage"));

  w->Drucken1->trigger();
  const QString text = PdfText(druck);
  // Heads on every page, the rows with their three cells.
  const int seiten = Seiten(druck);
  EXPECT_GE(seiten, 2);
  EXPECT_EQ(text.count(QStringLiteral("Eingabe Rechnung Als Bruch, Wurzel etc.")), seiten) << text.toStdString();
  // The row 80/4 is the last one of the sheet, so finding it shows that the table was printed to
  // its end.
  for (const char* zeile : {"Größen", "b=1/3 ein Drittel b=0,333333333 b=1/3", "c=sqrt(8) c=2,828427125 c=2*sqrt(2)",
                            "80/4 20"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile << "\n" << text.toStdString();
}

TEST_F(BlattAusgabe, KomplexesBlattEbenso) {
  // The complex variables outlive the window, so they are cleared before and after the test.
  KomplexVariablenLeeren();
  TForm1rechenblatt2 k(w->Form2);
  k.TonAus1->setChecked(true);
  k.RE1->setPlainText(QStringLiteral("a=2+3i\nb=a*i"));
  k.Berechnen1->trigger();
  k.Latex1->trigger();
  const QString latex = QApplication::clipboard()->text();
  // (2+3i)*i = 2i+3i², and with i² = -1 that is -3+2i.
  EXPECT_TRUE(latex.contains(QStringLiteral("b &= a\\cdot i = -3+2i"))) << latex.toStdString();
  k.Drucken1->trigger();
  const QString text = PdfText(druck);
  EXPECT_TRUE(text.contains(QStringLiteral("b=a*i b=-3+2i"))) << text.toStdString();
  KomplexVariablenLeeren();
}

}  // namespace
