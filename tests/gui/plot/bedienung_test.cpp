// The graph under the wheel, the mouse and the keys: the fields follow, redraws coalesce.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QFileInfo>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <QWheelEvent>

#include "plot/listenfenster.h"
#include "plot/massstab.h"
#include "plot/parameterfenster.h"
#include "plot/schaubildausgabe.h"
#include "shell/druckerwahl.h"
#include "plot/schaubildbedienung.h"
#include "plotfenster.h"

namespace {

class BedienungTest : public PlotFensterTest {
protected:
  void SetUp() override {
    PlotFensterTest::SetUp();
    form2->BildschirmVorgeben(QRect(0, 0, 1600, 1200));  // 100 pixels per cm
  }
  void Gezeichnet(const char* term) {
    form1->Oeffnen();
    form1->ETerm->setText(QString::fromLatin1(term));
    form1->Schaubild1->trigger();
    ASSERT_TRUE(form2->isVisible());
  }
  void Rad(QPointF p, int winkel, Qt::KeyboardModifiers tasten = {}) {
    QWheelEvent rad(p, form2->Image1->mapToGlobal(p), QPoint(), QPoint(0, winkel), Qt::NoButton, tasten,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(form2->Image1, &rad);
  }
  void Taste(int taste, Qt::KeyboardModifiers tasten = {}) { QTest::keyClick(form2.get(), Qt::Key(taste), tasten); }
  QStringList Felder() const {
    return {form1->ELEx->text(), form1->ELEy->text(), form1->Ex0->text(), form1->Ey0->text()};
  }
  // Lets the coalescing timer run.
  void Warten() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
};

TEST_F(BedienungTest, RadZoomtUmDenPunktUnterDerMaus) {
  Gezeichnet("x^2");
  struct Fall {
    int winkel;
    Qt::KeyboardModifiers tasten;
    QStringList felder;
  };
  // Each case starts from units 1 and M(0|0); the mouse is 4 cm right of and 3 cm above the centre.
  const Fall faelle[] = {
      {120, {}, {"1,1", "1,1", "0,3636", "0,2727"}},
      {-120, {}, {"0,909091", "0,909091", "-0,4", "-0,3"}},
      {120, Qt::ShiftModifier, {"1,1", "1", "0,3636", "0"}},
      {120, Qt::ControlModifier, {"1", "1,1", "0", "0,2727"}},
      {240, {}, {"1,21", "1,21", "0,6942", "0,5207"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.winkel);
    form1->SichtSetzen(SchaubildEingabe{});
    Rad(QPointF(1200, 300), f.winkel, f.tasten);
    EXPECT_EQ(Felder(), f.felder);
  }
  // The zoomed view is the one that is saved and exported.
  EXPECT_EQ(form1->Eingabe().ELEx, "1,21");
}

TEST_F(BedienungTest, RadereignisseWerdenZuEinemNeuzeichnen) {
  Gezeichnet("x^2");
  const QImage vorher = form2->Bild().copy();
  const int n = form1->Bedienung()->Neuzeichnungen();
  for (int i = 0; i < 5; ++i) Rad(QPointF(800, 600), 120);
  EXPECT_EQ(form1->Bedienung()->Neuzeichnungen(), n);  // nothing drawn yet: events first
  Warten();
  EXPECT_EQ(form1->Bedienung()->Neuzeichnungen(), n + 1);
  EXPECT_EQ(form1->ELEx->text(), QStringLiteral("1,61051"));
  // Zoomed in about the vertex: x^2 is narrower, so a point that was dark is now on the curve.
  EXPECT_NE(form2->Bild(), vorher);
  EXPECT_FALSE(form1->isVisible());  // the input window does not pop up on every wheel notch
}

TEST_F(BedienungTest, TastenZoomenVerschiebenUndSetzenZurueck) {
  form1->ELEx->setText(QStringLiteral("1/2"));
  form1->Ey0->setText(QStringLiteral("3"));
  Gezeichnet("x^2");
  Taste(Qt::Key_Plus);
  EXPECT_EQ(Felder(), (QStringList{"0,55", "1,1", "0", "3"}));
  Taste(Qt::Key_Minus);
  EXPECT_EQ(Felder(), (QStringList{"0,5", "1", "0", "3"}));
  Taste(Qt::Key_Right);  // the view moves 1 cm right: 2 units of 1/2 cm
  Taste(Qt::Key_Up);
  EXPECT_EQ(Felder(), (QStringList{"0,5", "1", "2", "4"}));
  Taste(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(Felder(), (QStringList{"1/2", "1", "0", "3"}));  // the texts as they were typed
  Taste(Qt::Key_Left);
  Taste(Qt::Key_Home);
  EXPECT_EQ(Felder(), (QStringList{"1/2", "1", "0", "3"}));
  Warten();
  EXPECT_EQ(form1->Eingabe().Ex0, "0");
}

TEST_F(BedienungTest, StrgCKopiertStrgSExportiertStrgPDrucktF1Hilft) {
  Gezeichnet("x^2");
  QGuiApplication::clipboard()->clear();
  Taste(Qt::Key_C, Qt::ControlModifier);
  const QImage kopie = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(kopie.isNull());
  EXPECT_EQ(kopie.size(), QSize(2400, 1200));
  EXPECT_EQ(kopie, SchaubildBild(form1->Eingabe(), form1->Einstellungen, QSize(1600, 1200), false, true));
  EXPECT_EQ(kopie.pixelColor(3, 3), QColor(Qt::white));

  const QString pfad = Pfad("taste.svg");
  const PlotDateidialoge vorher = plotDateidialoge();
  plotDateidialoge().speichern = [&](QWidget*, const QString&, const QString&, const QString&) { return pfad; };
  Taste(Qt::Key_S, Qt::ControlModifier);
  plotDateidialoge() = vorher;
  EXPECT_TRUE(QFileInfo::exists(pfad));

  // Ctrl+P prints the graph (here into a PDF file instead of a printer).
  const QString druck = Pfad("taste.pdf");
  DruckerwahlSetzen([&](QPrinter& drucker, bool) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(druck);
    return true;
  });
  Taste(Qt::Key_P, Qt::ControlModifier);
  DruckerwahlSetzen({});
  EXPECT_GT(QFileInfo(druck).size(), 1000);

  ui.Protokoll.clear();
  Taste(Qt::Key_F1);
  ASSERT_EQ(ui.Anzahl("Hinweis: "), 1);
  EXPECT_TRUE(ui.Enthaelt("Strg+C"));
  EXPECT_TRUE(ui.Enthaelt("Mausrad"));
}

TEST_F(BedienungTest, AblesungZeigtDieKoordinatenUnterDerMaus) {
  form1->Ex0->setText(QStringLiteral("1"));
  Gezeichnet("x^2");
  QTest::mouseMove(form2->Image1, QPoint(850, 575));
  ASSERT_TRUE(form2->Ablesung->isVisible());
  EXPECT_EQ(form2->Ablesung->text(), QStringLiteral("(1,5|0,25)"));
  // In the lower left corner, inside the window.
  EXPECT_LT(form2->Ablesung->x(), 20);
  EXPECT_GT(form2->Ablesung->geometry().bottom(), form2->height() - 20);
  EXPECT_LE(form2->Ablesung->geometry().bottom(), form2->height());
}

TEST_F(BedienungTest, VerfolgenSetztDieMarkeAufDieNaechsteKurve) {
  form1->Listenfenster()->ZeilenSetzen({"x^2", "x^3", "-x  a=1"});
  form1->CBAlle->setChecked(true);
  Gezeichnet("x^2");
  Taste(Qt::Key_T);
  EXPECT_TRUE(form1->Verfolgen1->isChecked());
  // At x = 1 (pixel 900) the three curves are at 1, 1 and -1; the mouse below the axis picks -x.
  QTest::mouseMove(form2->Image1, QPoint(900, 680));
  ASSERT_TRUE(form2->AktuelleMarke().has_value());
  EXPECT_EQ(form2->AktuelleMarke()->punkt, QPointF(900, 700));
  EXPECT_EQ(form2->AktuelleMarke()->text, QStringLiteral("(1|-1)  f'(x)=-1"));
  // At x = 1,6 the mouse near 4,096 picks x^3.
  QTest::mouseMove(form2->Image1, QPoint(960, 200));
  EXPECT_EQ(form2->AktuelleMarke()->text, QStringLiteral("(1,6|4,1)  f'(x)=7,68"));
  // The arrow keys walk along that curve, one pixel each.
  Taste(Qt::Key_Left);
  Taste(Qt::Key_Left);
  EXPECT_EQ(form2->AktuelleMarke()->text, QStringLiteral("(1,58|3,94)  f'(x)=7,489"));
  EXPECT_EQ(form1->Ex0->text(), QStringLiteral("0"));  // arrows do not pan while tracing
  form1->Verfolgen1->trigger();
  EXPECT_FALSE(form2->AktuelleMarke().has_value());
}

// The ring of the trace marker is drawn in the colour of the curve it sits on, as the picture
// shows that curve: plain, from the palette, or by the line's colour word.
TEST_F(BedienungTest, VerfolgungsringInDerFarbeSeinerKurve) {
  struct Fall {
    const char* name;
    bool farbig;
    std::vector<std::string> liste;
  };
  const Fall faelle[] = {
      {"schlicht", false, {"x^2", "-x"}},
      {"farbig", true, {"x^2", "-x"}},
      {"Farbwort", false, {"x^2", "-x  farbe=lila"}},
  };
  std::vector<QRgb> ringe;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    form1->Listenfenster()->ZeilenSetzen(f.liste);
    form1->CBAlle->setChecked(true);
    form1->Einstellungen.KurvenFarbig = f.farbig;
    Gezeichnet("x^2");
    if (!form1->Bedienung()->Verfolgt()) Taste(Qt::Key_T);
    // -x at x = 1: the pixel (900|700). From the second case on the mouse stays where it is:
    // the redraw itself must give the marker its curve's new colour. (A move to where the mouse
    // already is sends nothing, so the first case comes from elsewhere.)
    if (ringe.empty()) QTest::mouseMove(form2->Image1, QPoint(10, 10));
    QTest::mouseMove(form2->Image1, QPoint(900, 681));
    ASSERT_TRUE(form2->AktuelleMarke().has_value());
    ASSERT_EQ(form2->AktuelleMarke()->punkt, QPointF(900, 700));
    const QColor kurve = form2->Bild().pixelColor(900, 700);
    ASSERT_NE(kurve, QColor(Qt::black));
    EXPECT_EQ(form2->AktuelleMarke()->farbe, kurve);
    // On screen: a pixel on the ring, 5 to 6 pixels right of the point, off the curve and the box.
    const QColor ring = form2->Image1->grab().toImage().pixelColor(905, 700);
    EXPECT_LE(std::abs(ring.red() - kurve.red()) + std::abs(ring.green() - kurve.green()) +
                  std::abs(ring.blue() - kurve.blue()),
              12)
        << ring.name().toStdString() << " " << kurve.name().toStdString();
    ringe.push_back(kurve.rgb());
  }
  EXPECT_NE(ringe[0], ringe[1]);
  EXPECT_NE(ringe[1], ringe[2]);
}

// After a wheel notch and a drag the origin lies off every whole cm; both axis lines still run
// through it over the whole picture.
TEST_F(BedienungTest, AchsenBleibenNachZoomUndZiehen) {
  Gezeichnet("x^2");
  Rad(QPointF(1234, 321), 120);
  Warten();
  QTest::mousePress(form2->Image1, Qt::LeftButton, {}, QPoint(200, 200));
  QTest::mouseMove(form2->Image1, QPoint(210, 205));
  QTest::mouseMove(form2->Image1, QPoint(237, 219));
  QTest::mouseRelease(form2->Image1, Qt::LeftButton, {}, QPoint(237, 219));
  Warten();
  const SchaubildEingabe e = form1->Eingabe();
  const Massstab m = MassstabBerechnen(e.ELEx, e.ELEy, e.Ex0, e.Ey0);
  ASSERT_NE(m.ox, std::nearbyint(m.ox));
  ASSERT_NE(m.oy, std::nearbyint(m.oy));
  const Bildrahmen rahmen(1600, 1200);
  const int x = PixelX(rahmen, m.ox), y = PixelY(rahmen, m.oy);
  const QImage& bild = form2->Bild();
  ASSERT_TRUE(bild.rect().contains(x, y));
  int spalte = 0, zeile = 0;
  for (int j = 0; j < bild.height(); ++j) spalte += bild.pixelColor(x, j) == QColor(Qt::white);
  for (int i = 0; i < bild.width(); ++i) zeile += bild.pixelColor(i, y) == QColor(Qt::white);
  EXPECT_EQ(spalte, bild.height()) << "y-axis at " << x;
  EXPECT_EQ(zeile, bild.width()) << "x-axis at " << y;
}

TEST_F(BedienungTest, VerfolgenRastetAufGefundenePunkteEin) {
  Gezeichnet("x^2-1");
  form1->Einstellungen.MarkenTerm = "x^2-1";
  form1->Einstellungen.Marken = {{-1, 0, "N1"}, {0, -1, "T"}, {1, 0, "N2"}};
  Taste(Qt::Key_T);
  QTest::mouseMove(form2->Image1, QPoint(904, 600));  // x = 1,04: 4 pixels from N2
  ASSERT_TRUE(form2->AktuelleMarke().has_value());
  EXPECT_EQ(form2->AktuelleMarke()->punkt, QPointF(900, 600));
  EXPECT_TRUE(form2->AktuelleMarke()->text.startsWith(QStringLiteral("(1|0)")));
  QTest::mouseMove(form2->Image1, QPoint(920, 560));  // 20 pixels off: no snap
  EXPECT_TRUE(form2->AktuelleMarke()->text.startsWith(QStringLiteral("(1,2|0,44)")));
}

}  // namespace

namespace {

TEST_F(BedienungTest, ReglerSchreibenDieParameterInDieListeUndZeichnen) {
  form1->Beispiele[12]->trigger();  // "Beispiel mit Parameter": four lines a*x^3+b*x
  ui.Protokoll.clear();
  form1->Parameter1->trigger();
  TFormParameter* fenster = form1->Parameterfenster();
  ASSERT_NE(fenster, nullptr);
  EXPECT_TRUE(fenster->isVisible());
  ASSERT_EQ(fenster->CBZeile->count(), 4);
  EXPECT_EQ(fenster->CBZeile->itemText(0), QStringLiteral("a*x^3+b*x  a=1/3 b=-3"));
  const auto& regler = fenster->Regler_();
  ASSERT_EQ(regler.size(), 2u);
  EXPECT_EQ(regler[0].name, "a");
  // Default range: the value +-10 in steps of 1/10; the knob sits at the value.
  EXPECT_EQ(regler[0].von->text(), QStringLiteral("-9,6667"));
  EXPECT_EQ(regler[0].bis->text(), QStringLiteral("10,3333"));
  EXPECT_EQ(regler[0].slider->maximum(), 200);
  EXPECT_EQ(regler[0].slider->value(), 100);

  const QImage vorher = form2->Bild().copy();
  const int n = form1->Bedienung()->Neuzeichnungen();
  regler[0].slider->setValue(105);
  regler[0].slider->setValue(110);
  EXPECT_EQ(regler[0].wert->text(), QStringLiteral("1,3"));
  EXPECT_EQ(form1->Eingabe().Liste[0], "a*x^3+b*x  a=1,3 b=-3");
  EXPECT_EQ(fenster->CBZeile->itemText(0), QStringLiteral("a*x^3+b*x  a=1,3 b=-3"));
  Warten();
  EXPECT_EQ(form1->Bedienung()->Neuzeichnungen(), n + 1);  // two moves, one redraw
  EXPECT_NE(form2->Bild(), vorher);

  // A typed value and a new range move the knob; the second parameter has its own line text.
  regler[1].wert->setText(QStringLiteral("-1/2"));
  QTest::keyClick(regler[1].wert, Qt::Key_Return);
  EXPECT_EQ(form1->Eingabe().Liste[0], "a*x^3+b*x  a=1,3 b=-1/2");
  regler[1].schritt->setText(QStringLiteral("1/4"));
  QMetaObject::invokeMethod(regler[1].schritt, "editingFinished");
  EXPECT_EQ(regler[1].slider->maximum(), 80);
  EXPECT_EQ(regler[1].slider->value(), 50);  // (-1/2 - (-13)) / (1/4)
  regler[1].slider->setValue(51);
  EXPECT_EQ(form1->Eingabe().Liste[0], "a*x^3+b*x  a=1,3 b=-0,25");
  EXPECT_TRUE(ui.Protokoll.empty());

  // A line edited in the list meanwhile is not overwritten by the slider's stale copy.
  std::vector<std::string> liste = form1->Eingabe().Liste;
  liste[0] = "a*x^2  a=5";
  form1->Listenfenster()->ZeilenSetzen(liste);
  fenster->Regler_()[0].slider->setValue(3);
  Warten();
  EXPECT_EQ(form1->Eingabe().Liste[0], "a*x^2  a=5");
  EXPECT_EQ(fenster->CBZeile->itemText(0), QStringLiteral("a*x^2  a=5"));
}

}  // namespace
