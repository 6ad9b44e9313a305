// The QPainter canvas draws runs of segments as simplified polylines, and the PNG writer.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cmath>

#include <gtest/gtest.h>

#include "plot/pngschreiber.h"
#include "plot/qtleinwand.h"

namespace {

QImage Gezeichnet(const std::function<void(QtLeinwand&)>& zeichnen, bool glatt = false) {
  QImage bild(400, 300, QImage::Format_RGB32);
  bild.fill(Qt::black);
  QPainter p(&bild);
  QtLeinwand lw(p, 400, 300, glatt);
  lw.stift = {farben::Weiss, 2, Stiftart::Durchgezogen};
  zeichnen(lw);
  lw.Abschliessen();
  return bild;
}

bool Hell(const QImage& b, int x, int y) {
  return x >= 0 && y >= 0 && x < b.width() && y < b.height() && qGray(b.pixel(x, y)) > 100;
}

// Every lit pixel of a lies within d pixels of a lit pixel of b.
bool Nahe(const QImage& a, const QImage& b, int d) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (!Hell(a, x, y)) continue;
      bool gefunden = false;
      for (int dy = -d; dy <= d && !gefunden; ++dy)
        for (int dx = -d; dx <= d && !gefunden; ++dx) gefunden = Hell(b, x + dx, y + dy);
      if (!gefunden) return false;
    }
  return true;
}

TEST(QtLeinwandTest, ZuegeWeichenUmHoechstensEinPixelVonDenEinzelstreckenAb) {
  // A sine sampled every pixel, as the renderer does it, once as a run and once segment by segment.
  auto probe = [](int x) { return static_cast<int>(std::lround(150 - 100 * std::sin(x / 40.0))); };
  const QImage zug = Gezeichnet([&](QtLeinwand& lw) {
    lw.MoveTo(0, probe(0));
    for (int x = 1; x < 400; ++x) lw.LineTo(x, probe(x));
  });
  const QImage einzeln = Gezeichnet([&](QtLeinwand& lw) {
    for (int x = 1; x < 400; ++x) {
      lw.MoveTo(x - 1, probe(x - 1));
      lw.LineTo(x, probe(x));
      lw.Abschliessen();
    }
  });
  EXPECT_TRUE(Nahe(zug, einzeln, 1));
  EXPECT_TRUE(Nahe(einzeln, zug, 1));
}

TEST(QtLeinwandTest, UmkehrpunkteUndUnterbrechungenBleiben) {
  const QImage b = Gezeichnet([](QtLeinwand& lw) {
    // Up and back down the same column: the turning point at y = 20 stays.
    lw.MoveTo(100, 200);
    lw.LineTo(100, 20);
    lw.LineTo(100, 120);
    // A pen-up move in between: no line joins (200|50) to (300|50).
    lw.MoveTo(150, 50);
    lw.LineTo(200, 50);
    lw.MoveTo(300, 50);
    lw.LineTo(350, 50);
    // A text in between draws what was collected first, with the pen it was collected with.
    lw.MoveTo(10, 280);
    lw.LineTo(60, 280);
    lw.stift.farbe = farben::Rot;
    lw.Text(70, 270, "a");
  });
  EXPECT_TRUE(Hell(b, 100, 21));
  EXPECT_FALSE(Hell(b, 250, 50));
  EXPECT_TRUE(Hell(b, 175, 50));
  EXPECT_TRUE(Hell(b, 325, 50));
  EXPECT_EQ(QColor(b.pixel(35, 280)), QColor(Qt::white));
}

TEST(PngSchreiberTest, PaletteUndEchtfarbeLesenSichGleichZurueck) {
  QImage wenige(301, 97, QImage::Format_RGB32);
  wenige.fill(Qt::white);
  {
    QPainter p(&wenige);
    p.setPen(QPen(Qt::red, 3));
    p.drawLine(0, 0, 300, 96);
    p.drawText(10, 60, QStringLiteral("f(x)=1,5"));
  }
  QImage viele(300, 200, QImage::Format_RGB32);  // 60 000 colours: no palette possible
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) viele.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
  // Rows reach the compressor in batches: a picture of many batches in groups of 1, 2, 3 and
  // 5 equal rows, each group unlike the others (whatever the batch size, some batch begins
  // with a repeated row), and the same whose colours overflow the palette only after several
  // batches are compressed.
  constexpr int kGruppenhoehen[] = {1, 2, 3, 5};
  QImage gross(1000, 700, QImage::Format_RGB32);
  gross.fill(Qt::black);
  for (int y = 0, gruppe = 0; y < 700; ++gruppe) {
    const int hoehe = kGruppenhoehen[gruppe % 4];
    for (int i = 0; i < hoehe && y < 700; ++i, ++y)
      for (int x = 0; x < (gruppe * 37) % 1000; ++x) gross.setPixel(x, y, qRgb(255, 255, 255));
  }
  QImage spaeterViele = gross.copy();
  for (int y = 400; y < 700; ++y)
    for (int x = 0; x < 1000; ++x) spaeterViele.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  struct Fall {
    const char* name;
    const QImage& bild;
    char farbtyp;  // 3 palette, 2 RGB
  };
  const Fall faelle[] = {{"wenige", wenige, 3}, {"viele", viele, 2}, {"gross", gross, 3}, {"spaeterViele", spaeterViele, 2}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const QByteArray png = PngKodieren(f.bild);
    ASSERT_FALSE(png.isEmpty());
    EXPECT_EQ(png.at(25), f.farbtyp);
    QBuffer puffer;
    puffer.setData(png);
    QImageReader leser(&puffer, "png");
    const QImage zurueck = leser.read();
    ASSERT_FALSE(zurueck.isNull()) << leser.errorString().toStdString();
    EXPECT_EQ(zurueck.convertToFormat(QImage::Format_RGB32), f.bild);
  }
  EXPECT_TRUE(PngKodieren(QImage()).isEmpty());
}

}  // namespace
