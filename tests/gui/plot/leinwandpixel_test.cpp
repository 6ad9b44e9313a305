// The canvas's shortcuts past QPainter's stroker (axis-parallel lines filled or dotted directly,
// texts laid out once, run ends off the picture left out) give the very pixels the stroker gives.
#include <QImage>
#include <QPainter>
#include <functional>

#include <gtest/gtest.h>

#include "plot/qtleinwand.h"

namespace {

constexpr int kBreite = 90, kHoehe = 70;

QPen Stiftvon(const Stift& s) {
  QPen pen(ZuQColor(s.farbe));
  pen.setWidth(s.breite);
  pen.setStyle(s.art == Stiftart::Gepunktet ? Qt::DotLine : Qt::SolidLine);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::BevelJoin);
  return pen;
}

QImage Leer() {
  QImage b(kBreite, kHoehe, QImage::Format_RGB32);
  b.fill(Qt::black);
  return b;
}

// A run of points drawn by the canvas and, as one polyline, by the plain painter.
struct Zug {
  const char* name;
  Stift stift;
  bool glatt;
  std::vector<QPoint> punkte;
};

QImage DurchLeinwand(const Zug& z) {
  QImage b = Leer();
  QPainter p(&b);
  QtLeinwand lw(p, kBreite, kHoehe, z.glatt);
  lw.stift = z.stift;
  lw.MoveTo(z.punkte[0].x(), z.punkte[0].y());
  for (size_t i = 1; i < z.punkte.size(); ++i) lw.LineTo(z.punkte[i].x(), z.punkte[i].y());
  lw.Abschliessen();
  return b;
}

QImage DurchMaler(const Zug& z) {
  QImage b = Leer();
  QPainter p(&b);
  // Axis-parallel single segments are drawn unsmoothed, as on the canvas.
  const bool achsenparallel = z.punkte.size() == 2 && (z.punkte[0].x() == z.punkte[1].x() || z.punkte[0].y() == z.punkte[1].y());
  p.setRenderHint(QPainter::Antialiasing, z.glatt && !achsenparallel);
  p.setPen(Stiftvon(z.stift));
  p.drawPolyline(z.punkte.data(), static_cast<int>(z.punkte.size()));
  return b;
}

int Abweichungen(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

TEST(LeinwandPixelTest, AchsenparalleleLinienUndZuegeWieDerStroker) {
  const Stift zwei{farben::Weiss, 2, Stiftart::Durchgezogen};
  const Stift punkte{farben::Silber, 1, Stiftart::Gepunktet};
  const Stift punkteDunkel{farben::Gitterdunkel, 1, Stiftart::Gepunktet};
  const Zug faelle[] = {
      // Two pixels wide, both directions, both orders, crossing and touching the edges.
      {"breit rechts", zwei, true, {{10, 20}, {60, 20}}},
      {"breit links", zwei, true, {{60, 21}, {10, 21}}},
      {"breit abwaerts", zwei, true, {{30, 5}, {30, 50}}},
      {"breit aufwaerts", zwei, true, {{31, 50}, {31, 5}}},
      {"breit kurz", zwei, true, {{40, 40}, {41, 40}}},
      {"breit ohne Laenge", zwei, true, {{40, 40}, {40, 40}}},
      {"breit ueber den Rand", zwei, true, {{-5, 0}, {kBreite + 3, 0}}},
      {"breit am unteren Rand", zwei, true, {{0, kHoehe}, {0, -4}}},
      // Dotted grid lines: the dots start at the first point, in either direction.
      {"Punkte rechts", punkte, true, {{3, 10}, {80, 10}}},
      {"Punkte links", punkte, true, {{80, 11}, {4, 11}}},
      {"Punkte abwaerts", punkte, true, {{20, 0}, {20, kHoehe}}},
      {"Punkte aufwaerts", punkte, true, {{21, kHoehe - 1}, {21, 1}}},
      {"Punkte von ausserhalb", punkteDunkel, true, {{-7, 30}, {kBreite + 9, 30}}},
      {"Punkte ueber beide Raender", punkteDunkel, false, {{50, -8}, {50, kHoehe + 5}}},
      {"Punkte scharf", punkte, false, {{2, 60}, {77, 60}}},
      // A smoothed run whose ends lie far beyond the left and right edges.
      {"Zug ueber die Raender", zwei, true, {{-60, 5}, {-30, 20}, {-4, 30}, {20, 33}, {50, 50}, {kBreite + 8, 60},
                                             {kBreite + 40, 66}, {kBreite + 90, 69}}},
      {"Zug ganz ausserhalb", zwei, true, {{kBreite + 10, 5}, {kBreite + 30, 40}, {kBreite + 50, 10}}},
      {"Zug scharf ueber die Raender", {farben::Weiss, 1, Stiftart::Durchgezogen}, false, {{-50, 60}, {-20, 40}, {10, 35}, {70, 12}, {kBreite + 60, 2}}},
  };
  for (const Zug& z : faelle) {
    SCOPED_TRACE(z.name);
    const QImage erwartet = DurchMaler(z);
    const QImage bild = DurchLeinwand(z);
    // A case that draws nothing would prove nothing (except the one of no length).
    if (z.punkte[0] != z.punkte[1] && z.name != std::string("Zug ganz ausserhalb")) {
      EXPECT_NE(Abweichungen(erwartet, Leer()), 0);
    }
    EXPECT_EQ(Abweichungen(bild, erwartet), 0);
  }
}

TEST(LeinwandPixelTest, TexteUndBreitenWieBeimDirektenZeichnen) {
  struct Fall {
    Schrift schrift;
    const char* text;
  };
  const Fall faelle[] = {
      {{12, farben::Weiss, false, 0}, "-2,5"},
      {{14, farben::Weiss, true, 0}, "-2,5"},  // same text, other font: laid out anew
      {{10, farben::Rot, false, 17}, "f(x)=x\xB2"},
      {{12, farben::Weiss, false, 0}, "-2,5"},  // back to the first font
  };
  QImage bild = Leer(), erwartet = Leer();
  QPainter p(&bild), q(&erwartet);
  QtLeinwand lw(p, kBreite, kHoehe, true);
  q.setRenderHint(QPainter::TextAntialiasing, true);
  int y = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    lw.schrift = f.schrift;
    for (int mal = 0; mal < 2; ++mal) {
      lw.Text(3 + 40 * mal, y, f.text);
      QFont font = q.font();
      if (f.schrift.pixelhoehe > 0)
        font.setPixelSize(f.schrift.pixelhoehe);
      else
        font.setPointSize(f.schrift.groesse);
      font.setBold(f.schrift.fett);
      q.setFont(font);
      q.setPen(ZuQColor(f.schrift.farbe));
      q.drawText(QPoint(3 + 40 * mal, y + q.fontMetrics().ascent()), QString::fromLatin1(f.text));
      EXPECT_EQ(lw.TextBreite(f.text), q.fontMetrics().horizontalAdvance(QString::fromLatin1(f.text)));
    }
    y += 17;
  }
  p.end();
  q.end();
  EXPECT_NE(Abweichungen(erwartet, Leer()), 0);
  EXPECT_EQ(Abweichungen(bild, erwartet), 0);
}

}  // namespace
