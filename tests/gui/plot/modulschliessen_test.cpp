// The plot module as a whole: its windows together, closing it, and where its windows stand.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>
#include <csignal>

#include "plot/diskussionsfenster.h"
#include "plot/schaubildausgabe.h"
#include "plot/listenfenster.h"
#include "plot/parameterfenster.h"
#include "plot/wertetafelfenster.h"
#include "plotfenster.h"
#include "shell/qtext.h"

namespace {

using PlotModulFensterTest = PlotModulTest;

// Esc (the shortcut of "Beenden") and "Beenden" close the module and write its state; the
// program keeps running with every other window.
TEST_F(PlotModulFensterTest, BeendenSchliesstNurDasModul) {
  for (const bool mitEsc : {true, false}) {
    SCOPED_TRACE(mitEsc ? "Esc" : "Beenden");
    QFile::remove(Pfad("quorbel.in1"));
    form1->Oeffnen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
    form1->ETerm->setText(QStringLiteral("sin(x)"));
    form1->Listenfenster()->ZeilenSetzen({"cos(x)"});
    form1->ListeBearbeiten();
    form1->Wertetafel1->trigger();
    form1->Diskussion1->trigger();
    form1->Parameter1->trigger();
    ASSERT_TRUE(form4->isVisible());
    ASSERT_TRUE(form7->isVisible());
    ASSERT_TRUE(form1->Parameterfenster()->isVisible());
    int geschlossen = 0;
    const auto verbindung = QObject::connect(form1.get(), &TForm1sb::Geschlossen, [&] { ++geschlossen; });
    if (mitEsc) {
      form1->Oeffnen();  // as a click on the graph brings it forward
      ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
      QTest::keyClick(form1->ETerm, Qt::Key_Escape);
    } else {
      form1->Beenden1->trigger();
    }
    QObject::disconnect(verbindung);
    EXPECT_EQ(geschlossen, 1);
    for (const QWidget* w : std::initializer_list<const QWidget*>{form1.get(), form1->Listenfenster(), form2.get(),
                                                                  form4.get(), form7.get(), form1->Parameterfenster()})
      EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    QFile datei(Pfad("quorbel.in1"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("sin(x)\r\n1\r\n1\r\n0\r\n0\r\ncos(x)\r\n"));
    // Opened again, it stays on top as before.
    form1->Oeffnen();
    EXPECT_TRUE(form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form1->ETerm->text(), QStringLiteral("sin(x)"));
    form1->close();
  }
}

// The parameter window is a tool window of the input window, so the input window's Esc
// ("Beenden") reached it too: Esc there closed the whole module and left the sliders behind.
TEST_F(PlotModulFensterTest, EscImParameterfensterSchliesstNurDiesesFenster) {
  form1->Oeffnen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
  form1->ETerm->setText(QStringLiteral("a*x^2  a=2"));
  form1->Parameter1->trigger();
  TFormParameter* fenster = form1->Parameterfenster();
  ASSERT_NE(fenster, nullptr);
  ASSERT_FALSE(fenster->Regler_().empty());
  int geschlossen = 0;
  const auto verbindung = QObject::connect(form1.get(), &TForm1sb::Geschlossen, [&] { ++geschlossen; });
  for (const bool imWertfeld : {true, false}) {
    SCOPED_TRACE(imWertfeld ? "value field" : "line chooser");
    // Opening rebuilds the sliders and their fields.
    form1->Parameter1->trigger();
    QWidget* fokus = imWertfeld ? static_cast<QWidget*>(fenster->Regler_()[0].wert) : fenster->CBZeile;
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    fokus->setFocus();
    QTest::keyClick(fokus, Qt::Key_Escape);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(geschlossen, 0);
  }
  QObject::disconnect(verbindung);
  form1->close();
}

// "Bild exportieren ..." when the file cannot be written in full: a size limit cuts every write
// short, as a full disk does. The message names file and reason; the older picture stays.
TEST_F(PlotModulFensterTest, BildExportierenBeiKurzemSchreibenBehaeltDasAlteBild) {
  const PlotDateidialoge vorher = plotDateidialoge();
  QString ziel;
  plotDateidialoge().speichern = [&](QWidget*, const QString&, const QString&, const QString&) { return ziel; };
  form1->ETerm->setText(QStringLiteral("x^2"));
  rlimit alt{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
  const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
  for (const char* endung : {"png", "jpg", "bmp", "svg", "pdf"}) {
    SCOPED_TRACE(endung);
    ziel = Pfad("bild.") + QLatin1String(endung);
    const QByteArray altesBild = QByteArray("altes Bild ") + endung;
    {
      QFile f(ziel);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(altesBild);
    }
    ui.Protokoll.clear();
    rlimit eng = alt;
    eng.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    form1->BildExportieren1->trigger();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &alt), 0);
    ASSERT_EQ(ui.Protokoll.size(), 1u);
    EXPECT_EQ(ui.Protokoll[0], "Hinweis: Das Bild konnte nicht nach " + ZuCp1252(ziel) +
                                   " geschrieben werden: Datei zu gro\xDF");
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), altesBild);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("bild.")),
              QStringList{QStringLiteral("bild.") + QLatin1String(endung)})
        << "no temporary file left";
    QFile::remove(ziel);
  }
  std::signal(SIGXFSZ, signalVorher);
  // Without the limit the same command writes the picture.
  ziel = Pfad("bild.png");
  ui.Protokoll.clear();
  form1->BildExportieren1->trigger();
  plotDateidialoge() = vorher;
  EXPECT_TRUE(ui.Protokoll.empty());
  EXPECT_GT(QFileInfo(ziel).size(), 200);
}

}  // namespace
