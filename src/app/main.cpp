// Desktop program: start window and module windows.
#include <QApplication>
#include <QLocale>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "shell/fehlerfenster.h"
#include "shell/qtoberflaeche.h"
#include "shell/startfenster.h"
#include "shell/starttexte.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quorbel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quorbel"));
  QApplication::setApplicationVersion(QString::fromLatin1(Starttexte::Version));
  const QString punkt = QLocale::system().decimalPoint();
  DezimalzeichenSetzen(DezimalzeichenBestimmen(punkt == QStringLiteral(".") ? '.' : ','));

  TFormStart formStart;
  TForm6 form6;
  QtOberflaeche oberflaeche(&form6);
  OberflaecheSetzen(&oberflaeche);

  QObject::connect(&formStart, &TFormStart::Geschlossen, &app, &QApplication::quit);
  formStart.show();
  const int ergebnis = QApplication::exec();
  OberflaecheSetzen(nullptr);
  return ergebnis;
}
