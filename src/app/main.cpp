// quorbel: answers --version, --help and --export itself and hands everything else to the
// window program. The export links Qt's painting only: the widget, print and sound libraries
// with their dependencies would double the start of a process that draws one picture.
#include <QGuiApplication>
#include <QLocale>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "plot/exportbefehl.h"
#include "plot/exportschriften.h"
#include "quorbelversion.h"
#include "shell/qtext.h"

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

int Exportieren(int argc, char** argv) {
  // A picture for a worksheet needs no display: the lean start keeps a batch of pictures fast.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No event loop runs: the plain dispatcher starts faster than the glib one.
  if (qEnvironmentVariableIsEmpty("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
  ExportSchriftenEinrichten();
  QGuiApplication app(argc, argv);
  DezimalzeichenSetzen(DezimalzeichenBestimmen(QLocale::system().decimalPoint() == QStringLiteral(".") ? '.' : ','));
  static ProtokollOberflaeche protokoll;
  protokoll.Ausgabe = [](const std::string& zeile) { std::fprintf(stderr, "%s\n", Cp1252ZuUtf8(zeile).c_str()); };
  OberflaecheSetzen(&protokoll);
  const int status = ExportBefehl(QGuiApplication::arguments().mid(1));
  OberflaecheSetzen(nullptr);
  return status;
}

// The window program beside this one (build tree) or in its installed place; the same process
// goes on as it, with the same arguments.
int FensterStarten(char** argv) {
  char selbst[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", selbst, sizeof selbst - 1);
  if (n <= 0) {
    std::fprintf(stderr, "quorbel: der eigene Programmpfad ist unbekannt: %s\n", std::strerror(errno));
    return 1;
  }
  selbst[n] = '\0';
  std::string ordner(selbst);
  ordner.erase(ordner.rfind('/') + 1);
  const std::string orte[] = {ordner + "quorbel-fenster", ordner + QUORBEL_FENSTER_RELATIV};
  for (const std::string& pfad : orte) {
    if (access(pfad.c_str(), X_OK) != 0) continue;
    execv(pfad.c_str(), argv);
    std::fprintf(stderr, "quorbel: %s lässt sich nicht starten: %s\n", pfad.c_str(), std::strerror(errno));
    return 1;
  }
  std::fprintf(stderr, "quorbel: das Fensterprogramm fehlt (%s)\n", orte[1].c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before Qt starts, so they work without a display.
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--version") || !std::strcmp(argv[i], "-v"))
      return std::printf("quorbel %s\n", QUORBEL_VERSION) < 0 ? 1 : 0;
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) return std::fputs(kHilfe, stdout) < 0 ? 1 : 0;
  }
  for (int i = 1; i < argc; ++i)
    if (!std::strcmp(argv[i], "--export")) return Exportieren(argc, argv);
  return FensterStarten(argv);
}
