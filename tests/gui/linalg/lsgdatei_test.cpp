// Task window on paper and in documents: print, PDF, ODF and LaTeX of the field, and the keys.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include "../pdfwerkzeug.h"
#include "engine/cp1252.h"
#include "lsgfenstertest.h"
#include "shell/druckerwahl.h"

namespace {

class LsgDatei : public LsgFensterGrundlage<ProtokollOberflaeche> {
protected:
  void SetUp() override {
    LsgFensterGrundlage::SetUp();
    fenster->Oeffnen('l');
    // Keys reach the menus' shortcuts only in the active window.
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    fenster->Memo1->setFocus();
    fenster->ExportDialog = [this](const QString&, const QString& vorschlag, const QString&) {
      vorgeschlagen = vorschlag;
      return ziel;
    };
  }
  void TearDown() override {
    DruckerwahlSetzen({});
    LsgFensterGrundlage::TearDown();
  }
  // A 9x9 system: its elimination fills several pages.
  QString LangeElimination() {
    fenster->Memo1->setPlainText(QStringLiteral(
        "n=9 m=9\n-2 9 8 -5 2 6 9 -7 -9 6\n-1 8 -2 -3 6 8 8 6 3 -5\n-2 -5 7 3 -9 -7 -4 9 -8 0\n"
        "-9 -1 6 3 4 3 9 5 -5 2\n-6 -8 -5 6 -3 -1 4 0 4 7\n3 9 2 8 9 4 9 -2 1 -9\n-1 -4 1 8 9 9 -6 -3 9 -1\n"
        "0 -6 -7 6 6 -7 2 -7 4 -5\n-9 0 4 4 -6 -8 -8 3 9 1"));
    fenster->BRechneLsg->click();
    return fenster->Memo1->toPlainText();
  }
  // Every line of the field is in the printed text (white space aside: long lines wrap).
  static void AlleZeilenGedruckt(const QString& feld, const QString& pdf) {
    QString gedruckt = pdf;
    gedruckt.remove(QLatin1Char(' '));
    for (QString zeile : feld.split(QLatin1Char('\n'))) {
      zeile.remove(QRegularExpression(QStringLiteral("\\s")));
      EXPECT_TRUE(gedruckt.contains(zeile)) << zeile.toStdString();
    }
  }
  // Each page carries the caption and its number.
  void KopfAufJederSeite(const QString& pdf, const QString& text) {
    const int seiten = Seiten(pdf);
    EXPECT_GE(seiten, 2) << "a 9x9 elimination takes more than one page";
    EXPECT_EQ(text.count(fenster->windowTitle()), seiten) << text.toStdString();
    for (int s = 1; s <= seiten; ++s) EXPECT_TRUE(text.contains(QStringLiteral("Seite %1").arg(s)));
  }

  QString ziel, vorgeschlagen;
};

TEST_F(LsgDatei, DruckenGibtJedeZeileMitUeberschriftAufSeiten) {
  const QString feld = LangeElimination();
  ASSERT_TRUE(feld.contains(QStringLiteral("Probe mit Lösung"))) << feld.toStdString();
  const QString druck = ordner.filePath(QStringLiteral("druck.pdf"));
  PdfDrucker pdf{druck};
  DruckerwahlSetzen(std::ref(pdf));
  QTest::keyClick(fenster->Memo1, Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(pdf.auftraege, 1);
  EXPECT_TRUE(pdf.mitDialog);
  EXPECT_TRUE(ui.Protokoll.empty()) << ui.Protokoll.front();
  const QString text = PdfText(druck);
  AlleZeilenGedruckt(feld, text);
  KopfAufJederSeite(druck, text);
  // Cancelling the dialog prints nothing and says nothing.
  DruckerwahlSetzen([](QPrinter&, bool) { return false; });
  fenster->Drucken1->trigger();
  EXPECT_TRUE(ui.Protokoll.empty());
}

TEST_F(LsgDatei, AlsPdfUndAlsDokument) {
  const QString feld = LangeElimination();
  ziel = ordner.filePath(QStringLiteral("loesung.pdf"));
  fenster->AlsPdf1->trigger();
  EXPECT_TRUE(vorgeschlagen.endsWith(QStringLiteral(".pdf"))) << vorgeschlagen.toStdString();
  const QString text = PdfText(ziel);
  AlleZeilenGedruckt(feld, text);
  KopfAufJederSeite(ziel, text);

  ziel = ordner.filePath(QStringLiteral("loesung.odt"));
  fenster->AlsDokument1->trigger();
  EXPECT_TRUE(vorgeschlagen.endsWith(QStringLiteral(".odt")));
  // The document reads back with the same text, blanks and tabs included.
  QTextDocument gelesen;
  gelesen.setPlainText(OdfAbsaetze(ziel).join(QLatin1Char('\n')));
  EXPECT_EQ(gelesen.toPlainText(), feld);

  // A file that cannot be written is named in the message; nothing is left behind.
  ziel = ordner.filePath(QStringLiteral("fehlt/loesung.pdf"));
  fenster->AlsPdf1->trigger();
  ASSERT_EQ(ui.Protokoll.size(), 1u);
  EXPECT_NE(ui.Protokoll[0].find("fehlt/loesung.pdf"), std::string::npos) << ui.Protokoll[0];
  EXPECT_FALSE(QFileInfo::exists(ziel));
  // Cancelling the dialog writes nothing.
  ui.Protokoll.clear();
  ziel.clear();
  fenster->AlsDokument1->trigger();
  EXPECT_TRUE(ui.Protokoll.empty());
}

TEST_F(LsgDatei, AlsLatexKopieren) {
  fenster->Memo1->setPlainText(QStringLiteral("n=2 m=2\n5 -7 | 9\n-3 2 | 4"));
  fenster->BRechneLsg->click();
  fenster->AlsLatex1->trigger();
  const QString latex = QApplication::clipboard()->text();
  EXPECT_TRUE(latex.contains(QStringLiteral("\\begin{array}{rr|r}\n5 & -7 & 9 \\\\\n-3 & 2 & 4\n\\end{array}")))
      << latex.toStdString();
  EXPECT_TRUE(latex.contains(QStringLiteral("Probe mit Lösung"))) << latex.toStdString();
  ASSERT_EQ(ui.Protokoll.size(), 1u);
  EXPECT_TRUE(ui.Protokoll[0].starts_with("Hinweis: Der LaTeX-Text steht in der Zwischenablage")) << ui.Protokoll[0];
}

TEST_F(LsgDatei, TastenStehenImMenueUndWirken) {
  struct Taste {
    QAction* punkt;
    QKeySequence taste;
  };
  const Taste tasten[] = {{fenster->Einlesen1, QKeySequence(Qt::CTRL | Qt::Key_O)},
                          {fenster->Speichern1, QKeySequence(Qt::CTRL | Qt::Key_S)},
                          {fenster->Drucken1, QKeySequence(Qt::CTRL | Qt::Key_P)},
                          {fenster->Rechnen1, QKeySequence(Qt::CTRL | Qt::Key_Return)},
                          {fenster->Rechnen1, QKeySequence(Qt::Key_F9)},
                          {fenster->Zeichne1, QKeySequence(Qt::CTRL | Qt::Key_D)},
                          {fenster->Rueckgaengig1, QKeySequence(QKeySequence::Undo)}};
  for (const Taste& t : tasten) {
    SCOPED_TRACE(t.punkt->text().toStdString());
    EXPECT_TRUE(t.punkt->shortcuts().contains(t.taste));
    // In a menu, so the menu shows the key.
    EXPECT_FALSE(t.punkt->associatedObjects().isEmpty());
  }
  // Ctrl+Enter and F9 compute; the field gets no line break from them.
  for (const auto& [taste, mod] : {std::pair{Qt::Key_Return, Qt::ControlModifier}, std::pair{Qt::Key_F9, Qt::NoModifier}}) {
    fenster->Memo1->setPlainText(QStringLiteral("n=2 m=2\n5 -7 | 9\n-3 2 | 4"));
    QTest::keyClick(fenster->Memo1, taste, mod);
    EXPECT_TRUE(fenster->Memo1->toPlainText().contains(QStringLiteral("x1=")));
    EXPECT_EQ(fenster->LRechne->text(), QStringLiteral("21"));
  }
  // Ctrl+D hands the drawing lines over in the geometry module.
  std::vector<std::string> gezeichnet;
  fenster->ZeichnenVerbinden([&](const std::vector<std::string>& z) { gezeichnet = z; });
  fenster->Oeffnen('g');
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  fenster->Memo1->setPlainText(QStringLiteral("PUNKT(1|2|3)"));
  QTest::keyClick(fenster->Memo1, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(gezeichnet, std::vector<std::string>{"PUNKT(1|2|3)"});
}

}  // namespace
