// The line colours stay readable on light and dark palettes.
#include "../frischerzustand.h"
#include "worksheet/zeilenfarben.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPalette>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <cmath>
#include <set>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "worksheet/blatttermwert.h"
#include "worksheet/blattzustand.h"
#include "worksheet/rechenblattfenster.h"

namespace {

// Linearises each sRGB channel before weighting it, because brightness adds up only in linear
// light. The weights sum to 1, so black gives 0 and white gives 1.
double Leuchtdichte(const QColor& c) {
  auto kanal = [](int v) {
    const double x = v / 255.0;
    return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

// The contrast ratio of the web accessibility guidelines; 4.5 is their bar for body text.
double Kontrast(const QColor& a, const QColor& b) {
  const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05 keeps
  // the divisor above zero for black: equal colours give 1, black on white gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette Palette(const QColor& grund) {
  QPalette p;
  p.setColor(QPalette::Base, grund);
  return p;
}

TEST(Zeilenfarben, HellBleibenDieGewohntenFarben) {
  const QColor erwartet[8] = {QColor(0, 0, 0),     QColor(128, 0, 0),  QColor(255, 0, 0),   QColor(128, 0, 255),
                              QColor(0, 0, 255),   QColor(0, 128, 64), QColor(255, 128, 0), QColor(128, 128, 0)};
  for (int i = 0; i < 17; ++i) EXPECT_EQ(Zeilenfarbe(i, Palette(Qt::white)), erwartet[i % 8]) << i;
}

TEST(Zeilenfarben, DunkelHellUndUnterscheidbarMitGleichemFarbton) {
  for (const QColor grund : {QColor(0x2b, 0x2b, 0x2b), QColor(0x1e, 0x1e, 0x2e), QColor(Qt::black)}) {
    SCOPED_TRACE(grund.name().toStdString());
    std::set<QRgb> verschieden;
    for (int i = 0; i < 8; ++i) {
      const QColor hell = Zeilenfarbe(i, Palette(Qt::white)), dunkel = Zeilenfarbe(i, Palette(grund));
      EXPECT_GE(Kontrast(dunkel, grund), 4.5) << i << " " << dunkel.name().toStdString();
      if (hell.hslSaturation() > 0) {
        EXPECT_EQ(dunkel.hslHue(), hell.hslHue()) << i;
      }
      verschieden.insert(dunkel.rgb());
    }
    // The set merges equal colours; fewer than eight means that two lines became the same when
    // they were adapted to the ground.
    EXPECT_EQ(verschieden.size(), 8u);
  }
}

TEST(Zeilenfarben, BlattAufDunklerPaletteFaerbtLesbar) {
  QTemporaryDir ordner;
  ProtokollOberflaeche ui;
  FrischerZustand(ordner, ui);
  BlattVariablenLeeren();
  {
    TForm1rechenblatt w;
    w.Tonaus1->setChecked(true);
    QPalette dunkel = w.palette();
    dunkel.setColor(QPalette::Base, QColor(0x2b, 0x2b, 0x2b));
    dunkel.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    // The palette must be in place before Berechnen, so that the colours are chosen against the
    // dark ground.
    w.setPalette(dunkel);
    w.RE1->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"));
    w.Berechnen(true);
    for (QTextEdit* spalte : {w.RE1, w.RE2}) {
      int i = 0;
      for (QTextBlock b = spalte->document()->begin(); b.isValid(); b = b.next(), ++i) {
        // Only the first fragment of a line is looked at, which is enough as long as a line has
        // one colour.
        const QColor farbe = b.begin().fragment().charFormat().foreground().color();
        EXPECT_GE(Kontrast(farbe, QColor(0x2b, 0x2b, 0x2b)), 4.5)
            << spalte->objectName().toStdString() << " line " << i << " " << farbe.name().toStdString();
      }
      // Without this count an empty column would pass, since the loop would check nothing.
      EXPECT_EQ(i, 8);
    }
  }
  // The window is already destroyed here, and ui is a local object, so its pointer has to be
  // withdrawn before the test returns. Later tests share the process and would otherwise inherit
  // the variable.
  BlattZustandZuruecksetzen();
  OberflaecheSetzen(nullptr);
  qunsetenv("QUORBEL_ZUSTAND");
}

// Text typed after a run is in the field's normal colour, whatever line colour stands under the
// caret (the third line is red); the computed lines keep their colours.
TEST(Zeilenfarben, GetippterTextInNormalfarbe) {
  QTemporaryDir ordner;
  ProtokollOberflaeche ui;
  FrischerZustand(ordner, ui);
  BlattVariablenLeeren();
  {
    TForm1rechenblatt w;
    w.Tonaus1->setChecked(true);
    w.RE1->setPlainText(QStringLiteral("1\n2\n3"));
    w.Berechnen(true);
    // Block numbers start at 0, so 2 is the third line.
    QTextCursor c(w.RE1->document()->findBlockByNumber(2));
    c.movePosition(QTextCursor::EndOfBlock);
    w.RE1->setTextCursor(c);
    // insertPlainText takes the format at the caret, so the new text would turn red if the window
    // did not set the normal one.
    w.RE1->insertPlainText(QStringLiteral("+4"));
    const QTextBlock dritte = w.RE1->document()->findBlockByNumber(2);
    ASSERT_EQ(dritte.text(), QStringLiteral("3+4"));
    QColor erste, letzte;
    // A fragment is a run of one format. If "+4" had taken the line colour, "3+4" would be a
    // single fragment, both colours would be equal and one expectation would fail.
    for (auto it = dritte.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.position() == dritte.position()) erste = f.charFormat().foreground().color();
      // The block length counts the paragraph separator, hence the - 1: "3+4" has length 4 and its
      // last fragment ends 3 after the start.
      if (f.position() + f.length() == dritte.position() + dritte.length() - 1)
        letzte = f.charFormat().foreground().color();
    }
    EXPECT_EQ(erste, Zeilenfarbe(2, w.RE1->palette()));
    EXPECT_EQ(letzte, w.RE1->palette().color(QPalette::Text));
  }
  BlattZustandZuruecksetzen();
  OberflaecheSetzen(nullptr);
  qunsetenv("QUORBEL_ZUSTAND");
}

}  // namespace
