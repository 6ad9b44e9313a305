// Huge state files (a runaway history, a damaged list) must not stall the start: the windows
// that read them at creation start empty instead.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "../frischerzustand.h"
#include "calculator/rechnerfenster.h"
#include "engine/zustandsdatei.h"
#include "plot/eingabefenster.h"
#include "plot/schaubildfenster.h"
#include "shell/startfenster.h"

namespace {

TEST(GrosseZustaende, StartfensterInZweiSekunden) {
  QTemporaryDir ordner;
  ProtokollOberflaeche ui;
  FrischerZustand(ordner, ui);
  // Calculator parameters and history, plot list: 50 MB each of plausible lines.
  QByteArray zeile("1+2+3+4+5+6+7+8+9 = 45\r\n");
  QByteArray block;
  while (block.size() < 1 << 20) block += zeile;
  for (const char c : {'2', 'v', '1'}) {
    QFile f(QString::fromStdString(Zustandsdatei(c)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < 50; ++i) ASSERT_EQ(f.write(block), block.size());
  }
  QElapsedTimer uhr;
  uhr.start();
  {
    TFormStart start;
    TForm2sb graph;
    TForm1sb eingabe(&graph);
    TFRechne rechner;
    start.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&start));
    EXPECT_LT(uhr.elapsed(), 2000);
    EXPECT_TRUE(rechner.MVerlauf->toPlainText().isEmpty());
    EXPECT_TRUE(eingabe.ETerm->text().isEmpty());
  }
  // Set aside, not lost; the windows' saves at the end wrote small new files.
  for (const char c : {'2', 'v', '1'}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(QFile(QString::fromStdString(Zustandsdatei(c) + ".zu-gross")).size(), 50 * block.size());
    EXPECT_LT(QFile(QString::fromStdString(Zustandsdatei(c))).size(), ZustandHoechstgroesse);
  }
  OberflaecheSetzen(nullptr);
  qunsetenv("QUORBEL_ZUSTAND");
}

}  // namespace
