/*
 * Drives the preview window of the screenshot tool through its menu actions and checks the title,
 * clipboard, disk and message boxes. A test hands in a generated picture with Zeigen, sets the
 * answer a dialog shall give, triggers an action and then looks at the effects. The save dialog is
 * replaced by a callback that records its arguments in aufrufe, so no real dialog opens.
 * Percentages go through ui.antwort, while save paths go through the fixture's own antwort; the
 * two must not be confused.
 */
#include <signal.h>
#include <sys/resource.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QtEndian>

#include "engine/cp1252.h"
#include "engine/dateiname.h"
#include "fototest.h"

namespace {

// Arguments of one save dialog call. The member order matches the callback's parameters, because
// the callback fills the struct by position.
struct Dialogaufruf {
  QString titel, filter, endung, vorgabe;
};

class VorschauTest : public FotoTest {
protected:
  // The base SetUp comes first, since it creates foto. The callback reads antwort only when it is
  // called, so a test can change the answer between two saves.
  void SetUp() override {
    FotoTest::SetUp();
    foto->Form_ba4.SpeichernDialog = [this](const QString& t, const QString& f, const QString& e,
                                            const QString& v) {
      aufrufe.push_back({t, f, e, v});
      return antwort;
    };
  }
  // Feeds the picture straight into the window, so these tests need no real screen capture.
  void Zeigen(const QImage& bild) {
    foto->Form_ba4.showMaximized();
    foto->Form_ba4.AufnahmeZeigen(bild);
  }
  QString Pfad(const QString& name) const { return ordner.filePath(name); }
  // A file that cannot be opened gives the same empty array as an empty file, so callers check
  // size or content before they read single bytes.
  static QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Path the scripted save dialog returns; empty plays a cancelled dialog.
  QString antwort;
  std::vector<Dialogaufruf> aufrufe;
};

// Fine noise over smooth shapes: JPEG quality must show in the file size.
QImage Detailbild() {
  QImage bild = Muster(400, 300);
  // The fixed seed gives the same noise in each run, which keeps the file sizes compared later
  // stable.
  QRandomGenerator zufall(4711);
  // Noise fills every second cell of a board of 40 x 30 pixel cells. Pixel (45, 10) has 1 + 0 = 1
  // and gets noise; (45, 35) has 1 + 1 = 2 and keeps the pattern. The OR makes the random colour
  // opaque.
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if ((x / 40 + y / 30) % 2) bild.setPixel(x, y, zufall.generate() | 0xFF000000u);
  return bild;
}

// Each percentage applies to the picture as shown, not to the capture: 200 x 150 becomes 100 x 75
// at 50 %, and 33.3 % of that is 33 x 25. Only Original1Click goes back to the capture.
TEST_F(VorschauTest, GroesseVeraendernUndUrspruenglichesBild) {
  const QImage aufnahme = Muster(200, 150);
  Zeigen(aufnahme);
  TForm_ba4& v = foto->Form_ba4;
  EXPECT_EQ(v.windowTitle(), QStringLiteral("200x150"));

  ui.antwort = "50";
  v.Groesse1Click();
  EXPECT_EQ(ui.titel, "Vergrößern Verkleinern"_cp);
  EXPECT_EQ(ui.frage, "Um welchen Prozentsatz");
  EXPECT_EQ(ui.vorgabe, "100");
  EXPECT_EQ(v.Bild().size(), QSize(100, 75));
  EXPECT_EQ(Gezeigt().size(), QSize(100, 75));
  // The title has "x" between the numbers after a capture, but "*" after a change of size.
  EXPECT_EQ(v.windowTitle(), QStringLiteral("100*75"));
  // Stretched, not cut: the last pixel still shows the capture's far corner (red x, green y).
  const QRgb ecke = v.Bild().pixel(99, 74);
  // At half size the last pixel stands for columns 198 and 199 and rows 148 and 149, and the
  // pattern stores these as red and green. A picture cut to 100 x 75 would show 99 and 74 here.
  EXPECT_NEAR(qRed(ecke), 198, 2);
  EXPECT_NEAR(qGreen(ecke), 148, 2);

  ui.antwort = "abc";  // not a number: 100 %
  v.Groesse1Click();
  EXPECT_EQ(v.Bild().size(), QSize(100, 75));
  EXPECT_EQ(v.windowTitle(), QStringLiteral("100*75"));
  EXPECT_TRUE(ui.meldungen.empty());

  // Refused values leave the picture alone and give exactly one message. 100000 % would turn 100 x
  // 75 into 100000 x 75000.
  for (const char* falsch : {"0", "-5", "100000"}) {
    SCOPED_TRACE(falsch);
    ui.meldungen.clear();
    ui.antwort = falsch;
    v.Groesse1Click();
    EXPECT_EQ(v.Bild().size(), QSize(100, 75));
    EXPECT_EQ(Gezeigt().size(), QSize(100, 75));
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_NE(ui.meldungen[0].find("16384"), std::string::npos) << ui.meldungen[0];
  }

  ui.meldungen.clear();
  ui.eingabeOk = false;  // "Abbrechen" changes nothing
  v.Groesse1Click();
  EXPECT_EQ(v.Bild().size(), QSize(100, 75));
  EXPECT_TRUE(ui.meldungen.empty());
  ui.eingabeOk = true;

  // The decimal comma is accepted. 24.975 has to be rounded to 25; cutting off the fraction would
  // give 24.
  ui.antwort = "33,3";  // 33.3 and 24.975
  v.Groesse1Click();
  EXPECT_EQ(v.Bild().size(), QSize(33, 25));
  EXPECT_EQ(v.windowTitle(), QStringLiteral("33*25"));

  // Other content on the clipboard: the capture is still there.
  QGuiApplication::clipboard()->setText(QStringLiteral("anders"));
  v.Original1Click();
  // QImage comparison also looks at the pixel format, so the picture is first brought to the
  // format Muster uses.
  EXPECT_EQ(v.Bild().convertToFormat(QImage::Format_RGB32), aufnahme);
  EXPECT_EQ(Gezeigt(), aufnahme);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("200*150"));
}

// Ctrl+C puts the picture on the clipboard, Ctrl+S saves it as BMP; both keys stand in the menu.
TEST_F(VorschauTest, StrgCUndStrgS) {
  BildschirmfotoZeigen();
  Zeigen(Muster(200, 150));
  TForm_ba4& v = foto->Form_ba4;
  // Qt matches a window's shortcuts only while that window is active, so the key clicks have to
  // wait for the activation.
  v.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
  EXPECT_EQ(v.Zwischenablage1->shortcut(), QKeySequence(QKeySequence::Copy));
  EXPECT_EQ(v.BMP1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  // Foreign text first, so that a picture found afterwards can only come from Ctrl+C.
  QGuiApplication::clipboard()->setText(QStringLiteral("anders"));
  QTest::keyClick(&v, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(200, 150));
  antwort = Pfad(QStringLiteral("taste.bmp"));
  QTest::keyClick(&v, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(aufrufe.size(), 1u);
  EXPECT_TRUE(QFile::exists(antwort));
}

// After a resize the clipboard must receive the 100 x 75 picture on show, not the 200 x 150
// capture.
TEST_F(VorschauTest, ZwischenablageZurueckUndBeenden) {
  BildschirmfotoZeigen();
  Zeigen(Muster(200, 150));
  TForm_ba4& v = foto->Form_ba4;
  ui.antwort = "50";
  v.Groesse1Click();
  QGuiApplication::clipboard()->setText(QStringLiteral("anders"));
  v.Zwischenablage1Click();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            v.Bild().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(100, 75));
  EXPECT_FALSE(foto->Form_ba1.isVisible());
  EXPECT_FALSE(foto->Form_ba2.isVisible());

  v.Zurueck1Click();
  EXPECT_TRUE(foto->Form_ba1.isVisible());
  EXPECT_TRUE(foto->Form_ba2.isVisible());
  EXPECT_TRUE(foto->Form_ba3.isVisible());
  EXPECT_FALSE(v.isVisible());

  // Zurueck1Click has hidden the preview and brought the other windows back. With the preview
  // shown again, all of them are open and Beenden1Click has something to hide.
  v.show();
  v.Beenden1Click();
  EXPECT_FALSE(v.isVisible());
  EXPECT_FALSE(foto->Form_ba1.isVisible());
  EXPECT_FALSE(foto->Form_ba3.isVisible());
}

TEST_F(VorschauTest, BmpMit24BitUndGemerktemNamen) {
  const QImage aufnahme = Muster(64, 48);
  Zeigen(aufnahme);
  TForm_ba4& v = foto->Form_ba4;
  antwort = Pfad(QStringLiteral("parabel.bmp"));
  v.BMP1Click();
  ASSERT_EQ(aufrufe.size(), 1u);
  EXPECT_EQ(aufrufe[0].filter, QStringLiteral("Bitmap-Dateien (*.bmp)"));
  EXPECT_EQ(aufrufe[0].endung, QStringLiteral("bmp"));
  EXPECT_EQ(aufrufe[0].vorgabe, QString());
  EXPECT_TRUE(ui.meldungen.empty());

  const QByteArray datei = Inhalt(antwort);
  // File header (14 bytes) and info header (40 bytes) make 54. The assertion ends the test before
  // the reads of width at 18, height at 22 and bits per pixel at 28 could run past a short file.
  ASSERT_GE(datei.size(), 54);
  EXPECT_EQ(datei.left(2), QByteArray("BM"));
  EXPECT_EQ(qFromLittleEndian<qint32>(datei.constData() + 18), 64);
  EXPECT_EQ(qFromLittleEndian<qint32>(datei.constData() + 22), 48);
  EXPECT_EQ(qFromLittleEndian<quint16>(datei.constData() + 28), 24);
  EXPECT_EQ(QImage(antwort).convertToFormat(QImage::Format_RGB32), aufnahme);
  EXPECT_EQ(LetzterDateiname('0'), antwort.toStdString());

  // The next dialog proposes it; a cancel writes nothing and keeps the name.
  antwort.clear();
  v.BMP1Click();
  ASSERT_EQ(aufrufe.size(), 2u);
  EXPECT_EQ(aufrufe[1].vorgabe, Pfad(QStringLiteral("parabel.bmp")));
  EXPECT_EQ(ui.meldungen, std::vector<std::string>{"Nicht gespeichert"});
  EXPECT_EQ(LetzterDateiname('0'), Pfad(QStringLiteral("parabel.bmp")).toStdString());
  EXPECT_EQ(QDir(ordner.path()).entryList({QStringLiteral("*.bmp")}), QStringList{"parabel.bmp"});
}

TEST_F(VorschauTest, ElfJpegQualitaetenMitFallenderGroesse) {
  const QImage bild = Detailbild();
  Zeigen(bild);
  TForm_ba4& v = foto->Form_ba4;
  // Gives the dialogs a folder to start in, and a name that must still be remembered after all the
  // JPEG saves.
  DateinameMerken('0', Pfad(QStringLiteral("alt.bmp")).toStdString());
  std::vector<qint64> groessen;
  for (std::size_t i = 0; i < v.JPG.size(); ++i) {
    const int q = TForm_ba4::JpgQualitaeten[i];
    antwort = Pfad(QStringLiteral("bild%1.jpg").arg(q));
    // A dummy title, so the expected size can only come from the action itself.
    v.setWindowTitle(QStringLiteral("vorher"));
    v.JPG[i]->trigger();
    SCOPED_TRACE(q);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("400*300"));
    ASSERT_EQ(aufrufe.size(), i + 1);
    EXPECT_EQ(aufrufe[i].titel, QStringLiteral("Speichern als JPG-Datei (%1%)").arg(q));
    EXPECT_EQ(aufrufe[i].filter, QStringLiteral("JPG-Dateien (*.jpg)"));
    EXPECT_EQ(aufrufe[i].endung, QStringLiteral("jpg"));
    // Starts in the folder of the last picture.
    EXPECT_EQ(QFileInfo(aufrufe[i].vorgabe).absolutePath(), QFileInfo(ordner.path()).absoluteFilePath());
    const QByteArray datei = Inhalt(antwort);
    ASSERT_TRUE(datei.startsWith("\xFF\xD8\xFF"));
    EXPECT_EQ(QImage(antwort).size(), bild.size());
    groessen.push_back(datei.size());
  }
  // Relies on the qualities being listed from high to low: each file must be strictly smaller than
  // the one before.
  for (std::size_t i = 1; i < groessen.size(); ++i)
    EXPECT_LT(groessen[i], groessen[i - 1]) << TForm_ba4::JpgQualitaeten[i] << " %";
  EXPECT_GE(groessen.front(), 3 * groessen.back());
  // 100 % is near the original, 5 % visibly not (brightness: colour is subsampled anyway).
  auto abweichung = [&bild](const QImage& j) {
    double summe = 0;
    const QImage a = j.convertToFormat(QImage::Format_RGB32);
    // Weighted brightness from 0 to 255; the weights add up to 1. The result is the mean absolute
    // difference per pixel, so a picture 10 grey levels off everywhere gives 10.
    auto hell = [](QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); };
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) summe += std::abs(hell(a.pixel(x, y)) - hell(bild.pixel(x, y)));
    return summe / (bild.width() * bild.height());
  };
  EXPECT_LT(abweichung(QImage(Pfad(QStringLiteral("bild100.jpg")))), 4);
  EXPECT_GT(abweichung(QImage(Pfad(QStringLiteral("bild5.jpg")))), 10);
  EXPECT_TRUE(ui.meldungen.empty());

  antwort.clear();
  v.JPG[3]->trigger();
  EXPECT_EQ(ui.meldungen, std::vector<std::string>{"Nicht gespeichert"});
  // The JPEG dialog does not change the remembered name.
  EXPECT_EQ(LetzterDateiname('0'), Pfad(QStringLiteral("alt.bmp")).toStdString());
}

// root may write anywhere, so the write is made to fail halfway by a file size limit:
// the old file must survive that intact.
class Groessengrenze {
public:
  explicit Groessengrenze(rlim_t bytes) {
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error the
    // program can report.
    alterHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &alt_);
    rlimit neu = alt_;
    // Only the soft limit is lowered; the hard limit stays, so the destructor may raise the soft
    // one again without special rights.
    neu.rlim_cur = bytes;
    ok = ::setrlimit(RLIMIT_FSIZE, &neu) == 0;
  }
  ~Groessengrenze() {
    ::setrlimit(RLIMIT_FSIZE, &alt_);
    ::signal(SIGXFSZ, alterHandler_);
  }
  // False if the limit could not be set; the test must then stop, because the save would not fail.
  bool ok = false;

private:
  rlimit alt_{};
  sighandler_t alterHandler_;
};

TEST_F(VorschauTest, FehlgeschlagenesSpeichernMeldetUndBehaeltAlteDatei) {
  Zeigen(Detailbild());
  TForm_ba4& v = foto->Form_ba4;
  const QByteArray altInhalt("alter Inhalt");
  for (QAction* aktion : {v.BMP1, v.JPG[0]}) {
    SCOPED_TRACE(aktion->text().toStdString());
    antwort = Pfad(aktion == v.BMP1 ? QStringLiteral("wichtig.bmp") : QStringLiteral("wichtig.jpg"));
    {
      // The inner block closes the file, so the old content is on disk before the save starts.
      QFile f(antwort);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(altInhalt);
    }
    ui.meldungen.clear();
    {
      // The 24 bit BMP needs at least 400 * 300 * 3 = 360000 bytes, far above 4096. The limit
      // holds for the whole process, so the block ends right after the save.
      Groessengrenze grenze(4096);
      ASSERT_TRUE(grenze.ok);
      aktion->trigger();
    }
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0], "Die Datei \"" + antwort.toStdString() +
                                   "\" konnte nicht gespeichert werden: Datei zu groß"_cp);
    EXPECT_EQ(Inhalt(antwort), altInhalt);
    // Hidden files count too, so a leftover temporary file would show. The second round finds two
    // because wichtig.bmp from the first is still there.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("wichtig.")).size(),
              aktion == v.BMP1 ? 1 : 2);
  }
  // A failed save must not become the remembered name.
  EXPECT_EQ(LetzterDateiname('0'), "");

  ui.meldungen.clear();
  antwort = Pfad(QStringLiteral("fehlt/bild.bmp"));
  v.BMP1Click();
  EXPECT_EQ(ui.meldungen, std::vector<std::string>{"Die Datei \"" + antwort.toStdString() +
                                                   "\" konnte nicht gespeichert werden: Ordner nicht gefunden"});
}

}  // namespace
