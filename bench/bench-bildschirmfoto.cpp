// Screenshot tool timings on a real X screen (run under xvfb-run at 1366x768):
// "Vorschau" until the preview shows the picture (its 500 ms wait included), and a
// 1920x1080 JPEG at 100 % from the menu item until the file is on disk.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/oberflaeche.h"
#include "screenshot/bildschirmfoto.h"

namespace {

// Squares of 64 pixels alternate between random noise and a smooth gradient, so the JPEG encoder
// gets both costly and cheap blocks: (64, 0) gives 1 + 0, odd, hence noise; (64, 64) gives 2,
// hence gradient. The fixed seed repeats the same picture in every run.
QImage Detailbild(int breite, int hoehe) {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  QRandomGenerator zufall(4711);
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x)
      bild.setPixel(x, y, (x / 64 + y / 64) % 2 ? (zufall.generate() | 0xFF000000u) : qRgb(x % 256, y % 256, 90));
  return bild;
}

// Sorts its own copy, so the caller keeps the measured order. Needs at least one value; five give
// index 2, the third smallest, and an even count gives the upper of the middle two.
double Median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  return werte[werte.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ProtokollOberflaeche ui;
  OberflaecheSetzen(&ui);
  QTemporaryDir ordner;
  // Set before foto is constructed, so its constructor already runs with the temporary directory
  // in the environment.
  qputenv("QUORBEL_ZUSTAND", ordner.path().toLocal8Bit());
  Bildschirmfoto foto;
  const QSize schirm = QGuiApplication::primaryScreen()->size();

  std::vector<double> aufnahme;
  for (int i = 0; i < 5; ++i) {
    foto.Form_ba4.Zurueck1Click();
    foto.Form_ba2.move(0, 0);
    // frameGeometry counts the window frame too: on a 1366 pixel wide screen a 400 pixel frame
    // starts at 966 and ends flush with the edge.
    foto.Form_ba3.move(schirm.width() - foto.Form_ba3.frameGeometry().width(),
                       schirm.height() - foto.Form_ba3.frameGeometry().height());
    QEventLoop schleife;
    bool ok = false;
    // With schleife as context the connection ends with this round; otherwise later signals would
    // call lambdas whose references are dead.
    QObject::connect(&foto.Form_ba1, &TForm_ba1::Aufgenommen, &schleife, [&](bool gelungen) {
      ok = gelungen;
      schleife.quit();
    });
    // After 10 s without a signal the loop ends with ok still false, and the run fails instead of
    // hanging.
    QTimer::singleShot(10000, &schleife, &QEventLoop::quit);
    QElapsedTimer uhr;
    uhr.start();
    foto.Form_ba1.BVorschauClick();
    schleife.exec();
    if (!ok) {
      std::printf("Aufnahme fehlgeschlagen\n");
      return 1;
    }
    QCoreApplication::processEvents();  // the preview paints its picture
    aufnahme.push_back(uhr.nsecsElapsed() / 1e6);
  }

  std::vector<double> jpeg;
  foto.Form_ba4.AufnahmeZeigen(Detailbild(1920, 1080));
  const QString datei = ordner.filePath(QStringLiteral("gross.jpg"));
  // Answers each save request with the same path, so no dialog waits for a user within the timed
  // span.
  foto.Form_ba4.SpeichernDialog = [&datei](const QString&, const QString&, const QString&, const QString&) {
    return datei;
  };
  for (int i = 0; i < 5; ++i) {
    QElapsedTimer uhr;
    uhr.start();
    foto.Form_ba4.JPGClick(100);
    jpeg.push_back(uhr.nsecsElapsed() / 1e6);
  }

  const double a = Median(aufnahme), j = Median(jpeg);
  std::printf("Bildschirm %dx%d\n", schirm.width(), schirm.height());
  std::printf("Aufnahme bis Vorschau (mit 500 ms Wartezeit): Median %.0f ms (Grenze 1000 ms)\n", a);
  std::printf("JPEG 100 %% 1920x1080 in die Datei: Median %.0f ms (Grenze 300 ms), %lld Bytes\n", j,
              static_cast<long long>(QFileInfo(datei).size()));
  // ui is local to main, so its pointer is withdrawn before ui is destroyed.
  OberflaecheSetzen(nullptr);
  return a <= 1000 && j <= 300 ? 0 : 1;
}
