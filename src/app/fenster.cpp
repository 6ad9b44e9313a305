// The window program: start window and module windows (started by quorbel).
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "calculator/rechnerfenster.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "draw3d/skriptfenster.h"
#include "linalg/lsgfenster.h"
#include "plot/diskussionsfenster.h"
#include "plot/eingabefenster.h"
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

int main(int argc, char** argv) {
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
  form3D.AufgabenfensterZeigen = [&formLSG] {
    formLSG.show();
    formLSG.raise();
    formLSG.activateWindow();
  };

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
