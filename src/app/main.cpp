// Desktop program: start window and module windows.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <cstdio>
#include <cstring>

#include "calculator/rechnerfenster.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "draw3d/skriptfenster.h"
#include "linalg/lsgfenster.h"
#include "plot/diskussionsfenster.h"
#include "plot/eingabefenster.h"
#include "plot/exportbefehl.h"
#include "plot/schaubildfenster.h"
#include "plot/wertetafelfenster.h"
#include "precision/rechenblattfenster.h"
#include "screenshot/bildschirmfoto.h"
#include "quorbelversion.h"
#include "shell/bildschirmplatz.h"
#include "shell/dialogregel.h"
#include "shell/fehlerfenster.h"
#include "shell/qtext.h"
#include "shell/qtoberflaeche.h"
#include "shell/rtfhinweis.h"
#include "shell/startfenster.h"
#include "shell/stopfenster.h"
#include "shell/starttexte.h"
#include "worksheet/auswahlfenster.h"
#include "worksheet/komplexblattfenster.h"
#include "worksheet/rechenblattfenster.h"

namespace {
const char* const kHilfe =
    "Aufruf: quorbel [OPTION] [Qt-Optionen]\n"
    "Quorbel, die Mathematik-Werkbank: Rechner, Rechenblätter, Schaubilder, Gleichungen,\n"
    "Geometrie und 3D-Zeichnen. Ohne Fenster rechnet quorbel-cli(1).\n"
    "\n"
    "  -h, --help     Diese Hilfe.\n"
    "  -v, --version  Die Version.\n"
    "  --export DATEI [Optionen wie quorbel-cli schaubild] [TERM]\n"
    "                 Schaubild ohne Fenster als PNG, JPEG, BMP, SVG oder PDF speichern.\n"
    "\n"
    "Optionen von Qt (z. B. -platform offscreen, -style Fusion) gehen an Qt.\n";
}  // namespace

int main(int argc, char** argv) {
  // Answered before QApplication exists, so they work without a display.
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--version") || !std::strcmp(argv[i], "-v"))
      return std::printf("quorbel %s\n", QUORBEL_VERSION) < 0 ? 1 : 0;
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) return std::fputs(kHilfe, stdout) < 0 ? 1 : 0;
  }
  bool exportieren = false;
  for (int i = 1; i < argc; ++i) exportieren |= !std::strcmp(argv[i], "--export");
  if (exportieren) {
    // A picture for a worksheet needs no display and no widgets: the lean start keeps a batch
    // of pictures fast.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // No event loop runs: the plain dispatcher starts faster than the glib one.
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    QGuiApplication app(argc, argv);
    DezimalzeichenSetzen(DezimalzeichenBestimmen(QLocale::system().decimalPoint() == QStringLiteral(".") ? '.' : ','));
    static ProtokollOberflaeche protokoll;
    protokoll.Ausgabe = [](const std::string& zeile) { std::fprintf(stderr, "%s\n", Cp1252ZuUtf8(zeile).c_str()); };
    OberflaecheSetzen(&protokoll);
    const int status = ExportBefehl(QGuiApplication::arguments().mid(1));
    OberflaecheSetzen(nullptr);
    return status;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quorbel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quorbel"));
  QApplication::setApplicationVersion(QStringLiteral(QUORBEL_VERSION));
  // The application id names the desktop entry and the icon, as installed by the package.
  QGuiApplication::setDesktopFileName(QStringLiteral("de.quorbel.Quorbel"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("de.quorbel.Quorbel")));
  // Qt's own dialogs (file dialogs, standard buttons) speak German like the rest.
  QTranslator qtDeutsch;
  if (qtDeutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtDeutsch);
  const QString punkt = QLocale::system().decimalPoint();
  DezimalzeichenSetzen(DezimalzeichenBestimmen(punkt == QStringLiteral(".") ? '.' : ','));

  // Every window and dialog keeps to the free screen area and to the one dialog rule.
  PlatzregelEinrichten();
  DialogRegelEinrichten();
  // Created in this order and kept for the whole run; only the start window is shown.
  TFormStart formStart;
  // The graph window is shared by the plot and the 3D drawing; the input window draws into it.
  TForm2sb form2sb;
  TForm1sb form1sb(&form2sb);
  Bildschirmfoto bildschirmfoto;
  TForm6 form6;
  QtOberflaeche oberflaeche(&form6);
  OberflaecheSetzen(&oberflaeche);
  TForm7 form7;
  TForm4sb form4sb(&form1sb, &form7);
  DiskussionAnschliessen(form1sb, form4sb, form7);
  TFRechne fRechne;
  TFormLSG formLSG;
  TForm5rtf form5rtf;
  TFormRechenblatt formRechenblatt;
  TForm1rechenblatt form1rechenblatt;
  TForm1rechenblatt2 form1rechenblatt2(form1rechenblatt.Form2);
  TForm8rechenblattauswahl form8rechenblattauswahl;

  oberflaeche.RechnerVerbinden(&fRechne, fRechne.MParameter);
  fRechne.StartfensterSetzen(&formStart);
  QObject::connect(&fRechne, &TFRechne::Geschlossen, &formStart, &TFormStart::Zurueckkehren);
  formStart.ModulAktivieren(formStart.Button3, [&fRechne] { fRechne.UntenRechtsZeigen(); });
  QObject::connect(&formRechenblatt, &TFormRechenblatt::Geschlossen, &formStart, &TFormStart::Zurueckkehren);

  form8rechenblattauswahl.ReellOeffnen = [&form1rechenblatt] { form1rechenblatt.AusAuswahlZeigen(); };
  form8rechenblattauswahl.KomplexOeffnen = [&form1rechenblatt2] { form1rechenblatt2.Oeffnen(); };
  QObject::connect(&form1rechenblatt2, &TForm1rechenblatt2::Geschlossen, &formStart, &TFormStart::Zurueckkehren);
  form8rechenblattauswahl.GenauOeffnen = [&formRechenblatt] { formRechenblatt.OeffnenGenau(); };
  form8rechenblattauswahl.ModOeffnen = [&formRechenblatt] { formRechenblatt.OeffnenModulo(); };
  QObject::connect(&form8rechenblattauswahl, &TForm8rechenblattauswahl::Abgebrochen, &formStart, &TFormStart::Zurueckkehren);
  QObject::connect(&form1rechenblatt, &TForm1rechenblatt::Geschlossen, &formStart, &TFormStart::Zurueckkehren);
  formStart.ModulAktivieren(formStart.Button5, [&form8rechenblattauswahl] { form8rechenblattauswahl.open(); });

  // The five modes of the task window.
  formLSG.StartfensterSetzen(&formStart);
  TForm5::GesperrtesFensterSetzen(&formLSG);
  // "Eingabe Kettenbruch": the value goes to the calculator, shown as a root.
  formLSG.RechnerVerbinden(&fRechne);
  formLSG.KomplexblattVerbinden([&form1rechenblatt2] { form1rechenblatt2.Oeffnen(); });
  QObject::connect(&formLSG, &TFormLSG::Geschlossen, &formStart, &TFormStart::Zurueckkehren);
  const std::pair<QPushButton*, char> aufgabenknoepfe[] = {{formStart.BLSG, 'l'},     {formStart.BCardano, 'q'},
                                                           {formStart.BGeometrie, 'g'}, {formStart.Button4, 'k'},
                                                           {formStart.BAlgebra, 'a'}};
  for (const auto& [knopf, modus] : aufgabenknoepfe)
    formStart.ModulAktivieren(knopf, [&formLSG, modus] { formLSG.Oeffnen(modus); });

  TForm3D form3D(&form2sb);
  form3D.FehlerfensterVerbergen = [&form6] { form6.hide(); };
  QObject::connect(&form3D, &TForm3D::Geschlossen, &formStart, &TFormStart::Zurueckkehren);
  formStart.ModulAktivieren(formStart.B3D, [&form3D] { form3D.Oeffnen(); });
  formLSG.ZeichnenVerbinden([&form3D](const std::vector<std::string>& zeilen) { form3D.SkriptZeichnen(zeilen); });

  QObject::connect(&form1sb, &TForm1sb::Geschlossen, &formStart, &TFormStart::Zurueckkehren);
  formStart.ModulAktivieren(formStart.BSchaubild, [&form1sb] { form1sb.Oeffnen(); });

  QObject::connect(&formStart, &TFormStart::Geschlossen, &app, &QApplication::quit);
  formStart.show();
  // Lets a desktop shortcut start straight into the screenshot tool.
  if (QApplication::arguments().contains(QStringLiteral("--bildschirmfoto"))) BildschirmfotoZeigen();
  const int ergebnis = QApplication::exec();
  OberflaecheSetzen(nullptr);
  return ergebnis;
}
