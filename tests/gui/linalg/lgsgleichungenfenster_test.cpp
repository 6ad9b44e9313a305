// The linear-system and equation tasks driven through the task window's menus and buttons.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <random>

#include "lsgfenstertest.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "linalg/lsgfenster.h"
#include "shell/modulkennung.h"

namespace {

class AufgabenImFensterTest : public LsgFensterGrundlage<ProtokollOberflaeche> {
protected:
  // Gives null for an unknown name where at() would throw, so the test can fail with the menu name
  // from its trace.
  QAction* Punkt(const char* name) {
    const auto i = fenster->Menuepunkte.find(name);
    return i == fenster->Menuepunkte.end() ? nullptr : i->second;
  }
  QStringList Zeilen() const { return fenster->Memo1->toPlainText().split(QLatin1Char('\n')); }
};

TEST_F(AufgabenImFensterTest, MenuepunkteSchreibenBeispieleUndRechnenSieAus) {
  struct Fall {
    char modus;
    const char* menue;
    QString ergebnis;  // a line the computed field must hold
  };
  const Fall faelle[] = {
      {'l', "LinGlZweiMalZwei", QStringLiteral("o.K.  Probe mit Lösung (-46/11;-47/11)")},
      {'l', "BeispielLSG331", QStringLiteral("x2=-2 +1/2*x3")},
      {'q', "quadreatischeGleichung1", QStringLiteral("       x1+x2=1'3/7   x1*x2=1/7")},
      {'q', "redkubischeGleichung1", QStringLiteral("x=u+v=1/3 Probe:x^3+p*x+q=0")},
      {'q', "kubischeGleichung1", QStringLiteral("Lösung:z1=2                    z2=-1")},
      {'q', "Gleichung4Grades1", QStringLiteral("Lösung:x3=4                    x4=3")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.menue);
    fenster->Oeffnen(f.modus);
    // Two cases can share a mode; without clearing, lines of the previous case could satisfy the
    // check.
    fenster->Memo1->clear();
    QAction* punkt = Punkt(f.menue);
    ASSERT_NE(punkt, nullptr);
    EXPECT_TRUE(punkt->isEnabled());
    punkt->trigger();
    // The result line must be absent from the example text, otherwise finding it later would not
    // prove that the button calculated it.
    EXPECT_FALSE(Zeilen().contains(f.ergebnis));
    fenster->BRechneLsg->click();
    EXPECT_TRUE(Zeilen().contains(f.ergebnis)) << fenster->Memo1->toPlainText().toStdString();
  }
}

// The solution is drawn first and the right-hand sides are computed from it, so the system is
// solvable whatever coefficients follow. The fixed seed repeats the same numbers on each run.
TEST_F(AufgabenImFensterTest, GrossesSystemImFenster) {
  fenster->Oeffnen('l');
  std::mt19937 zufall(2525);
  std::uniform_int_distribution<int> eintrag(-9, 9);
  QString text = QStringLiteral("n=25 m=25\n");
  std::vector<int> x(25);
  for (int& v : x) v = eintrag(zufall);
  for (int r = 0; r < 25; ++r) {
    long b = 0;
    for (int j = 0; j < 25; ++j) {
      const int a = eintrag(zufall);
      // At most 25 * 9 * 9 = 2025 in absolute value, far inside the range of long.
      b += a * x[static_cast<size_t>(j)];
      text += QString::number(a) + QLatin1Char(' ');
    }
    text += QStringLiteral("| ") + QString::number(b) + QLatin1Char('\n');
  }
  fenster->Memo1->setPlainText(text);
  QElapsedTimer uhr;
  uhr.start();
  fenster->BRechneLsg->click();
  const QStringList zeilen = Zeilen();
  // filter() keeps lines that contain the text, so this demands exactly one successful check line.
  EXPECT_EQ(zeilen.filter(QStringLiteral("o.K.  Probe mit")).size(), 1) << fenster->Memo1->toPlainText().toStdString();
  // One line per unknown, x1= to x25=; the anchor keeps out lines that merely mention an unknown
  // further on.
  EXPECT_EQ(zeilen.filter(QRegularExpression(QStringLiteral("^x\\d+="))).size(), 25);
  // Generous: the window must not freeze, on a loaded machine too.
  EXPECT_LT(uhr.elapsed(), 5000);
}

}  // namespace
