// The list editor's file keys: Ctrl+S saves, Ctrl+O reads, as its buttons do.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "plotfenster.h"
#include "plot/listenfenster.h"
#include "plot/schaubildausgabe.h"

namespace {

// A one-line list makes a round trip through a file: Ctrl+S writes it, the list is emptied, and
// Ctrl+O must bring the same line back into the input that form1 reports.
TEST_F(PlotFensterTest, ListeneditorStrgSUndStrgO) {
  TForm3sb* liste = form1->Listenfenster();
  form1->ETerm->setText(QStringLiteral("x^2"));
  liste->ZeilenSetzen({"x^3"});
  const QString datei = Pfad("tasten.txt");
  // Both hooks answer with the same path, so reading gets the file just saved.
  plotDateidialoge().speichern = [&](QWidget*, const QString&, const QString&, const QString&) { return datei; };
  plotDateidialoge().oeffnen = plotDateidialoge().speichern;
  liste->show();
  liste->activateWindow();
  // Qt delivers shortcuts only in the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(liste));
  liste->MListe->setFocus();
  for (QPushButton* k : {liste->BSpeichern, liste->BEinlesen, liste->BDrucken})
    EXPECT_FALSE(k->toolTip().isEmpty()) << "the key is named on the button";
  QTest::keyClick(liste->MListe, Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(QFile::exists(datei));
  // Emptied first, so "x^3" can only come from the file.
  liste->ZeilenSetzen({});
  form1->ETerm->clear();
  QTest::keyClick(liste->MListe, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(form1->Eingabe().Liste, std::vector<std::string>{"x^3"});
  // The hooks hold a reference to the local datei and must not outlive it.
  plotDateidialoge() = {};
  liste->hide();
}

}  // namespace
