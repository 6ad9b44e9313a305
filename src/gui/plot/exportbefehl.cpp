// quorbel --export: renders offscreen into a picture file.
#include "plot/exportbefehl.h"

#include <QFile>
#include <QRegularExpression>
#include <cstdio>

#include "draw3d/bild3d.h"
#include "engine/oberflaeche.h"
#include "engine/textdatei.h"
#include "plot/schaubildausgabe.h"
#include "shell/qtext.h"

namespace {

// Turns the arguments of quorbel --export into one picture file without opening a window. One pass
// over the arguments collects the term input, the drawing settings, the size and the target name;
// then names, number of terms and size are checked before any file is read. From there control
// takes one of two paths, a 3D script or a set of curves, and each returns its own exit status.
// Usage errors print the call syntax and end with 2, while a failed read or write ends with 1 and
// its reason on stderr.
int Falsch(const char* text) {
  std::fprintf(stderr, "quorbel: %s\n", text);
  std::fputs("Aufruf: quorbel --export DATEI.(png|jpg|bmp|svg|pdf) [--liste DATEI] [--alle] [--ableitung] "
             "[--lex T] [--ley T] [--mitte X0 Y0] [--werte-pro-cm N] [--duenn] [--millimeter] [--bild] [--halb] "
             "[--farbig] [--legende] [--groesse BxH] [TERM]\n"
             "       quorbel --export DATEI.(png|jpg|bmp|svg|pdf) --3d SKRIPT [--groesse BxH]\n",
             stderr);
  return 2;
}

}  // namespace

int ExportBefehl(const QStringList& args) {
  QString ziel, liste, skript3d, groesse = QStringLiteral("1600x1200");
  SchaubildEingabe e;
  SchaubildEinstellungen s;
  bool bild = false, halb = false, mitListe = false;
  QStringList rest;
  std::string lex, ley, x0, y0, werte;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    // Takes the following argument as the value and moves i past it, so the loop doesn't parse it
    // again. It is taken whatever it looks like: "--liste --alle" reads a file named "--alle".
    // False at the end of the arguments.
    auto wert = [&](QString& ziel) {
      if (i + 1 >= args.size()) return false;
      ziel = args[++i];
      return true;
    };
    QString w;
    if (a == QLatin1String("--")) {
      // Everything after a bare "--" counts as a term, which lets a term begin with two minus
      // signs.
      rest += args.mid(i + 1);
      break;
    } else if (a == QLatin1String("--export")) {
      if (!wert(ziel)) return Falsch("--export erwartet einen Dateinamen");
    } else if (a == QLatin1String("--3d")) {
      if (!wert(skript3d)) return Falsch("--3d erwartet eine Skriptdatei");
    } else if (a == QLatin1String("--liste")) {
      if (!wert(liste)) return Falsch("--liste erwartet eine Datei");
      mitListe = true;
    } else if (a == QLatin1String("--lex") || a == QLatin1String("--ley") || a == QLatin1String("--werte-pro-cm")) {
      // The three options share one branch; the nested conditional below yields the string
      // variable itself, so the assignment lands in lex, ley or werte.
      if (!wert(w)) return Falsch("Option ohne Wert");
      (a == QLatin1String("--lex") ? lex : a == QLatin1String("--ley") ? ley : werte) = ZuCp1252(w);
    } else if (a == QLatin1String("--mitte")) {
      // Both values must exist before either is read: with i = 3, indices 4 and 5 are needed, so
      // args.size() must be at least 6. Negative numbers pass, since they are not checked for
      // dashes.
      if (i + 2 >= args.size()) return Falsch("--mitte erwartet zwei Werte");
      x0 = ZuCp1252(args[++i]);
      y0 = ZuCp1252(args[++i]);
    } else if (a == QLatin1String("--groesse")) {
      if (!wert(groesse)) return Falsch("--groesse erwartet BxH");
    } else if (a == QLatin1String("--alle")) {
      e.CBAlle = true;
    } else if (a == QLatin1String("--ableitung")) {
      e.CBAbleitung = true;
    } else if (a == QLatin1String("--duenn")) {
      s.Dicke = 1;
    } else if (a == QLatin1String("--millimeter")) {
      s.Millimeterlinien = true;
    } else if (a == QLatin1String("--bild")) {
      bild = true;
    } else if (a == QLatin1String("--halb")) {
      halb = true;
    } else if (a == QLatin1String("--farbig")) {
      s.KurvenFarbig = true;
    } else if (a == QLatin1String("--legende")) {
      s.Legende = true;
    } else if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
      // Only a double dash marks an option; "-x^2" falls through to the branch below and becomes
      // the term.
      return Falsch("unbekannte Option");
    } else {
      rest << a;
    }
  }
  if (ziel.isEmpty()) return Falsch("--export erwartet einen Dateinamen");
  // The literal is split after \xB6 because the "c" that follows would otherwise be read as part
  // of the hex escape.
  if (rest.size() > 1) return Falsch("h\xC3\xB6" "chstens ein Term");
  // At most five digits keep toInt within range. Text that doesn't match gives 0 for both sides,
  // which the limits below refuse just like 10x500 or 99999x500.
  const QRegularExpression bxh(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
  const auto treffer = bxh.match(groesse);
  const int W = treffer.hasMatch() ? treffer.captured(1).toInt() : 0, H = treffer.hasMatch() ? treffer.captured(2).toInt() : 0;
  if (W < 16 || H < 16 || W > 20000 || H > 20000)
    return Falsch("--groesse erwartet BxH mit 16 bis 20000 Pixeln je Seite, z. B. 1600x1200");

  if (!skript3d.isEmpty()) {
    // The 3D script drawn as "Zeichne" does, with the default view, on white.
    if (!rest.isEmpty() || mitListe) return Falsch("--3d zeichnet nur das Skript");
    Zeichnung3D z;
    std::string lesegrund;
    const QByteArray name = QFile::encodeName(skript3d);
    if (!TextdateiLesen(std::string(name.constData(), static_cast<size_t>(name.size())), z.skript, &lesegrund)) {
      std::fprintf(stderr, "quorbel: %s: %s\n", name.constData(), Cp1252ZuUtf8(lesegrund).c_str());
      return 1;
    }
    QString grund;
    if (!Bild3DExportieren(ziel, z, QSize(W, H), &grund)) {
      std::fprintf(stderr, "quorbel: %s\n", grund.toUtf8().constData());
      return 1;
    }
    return 0;
  }
  // The list is loaded into e first, so a term, unit length or centre from the command line
  // replaces whatever loading left in that field.
  if (mitListe) {
    std::string grund;
    if (!ListeLaden(ZuCp1252(liste), e, &grund)) {
      std::fprintf(stderr, "quorbel: %s: %s\n", liste.toLocal8Bit().constData(), Cp1252ZuUtf8(grund).c_str());
      return 1;
    }
  }
  if (!rest.isEmpty()) e.ETerm = ZuCp1252(rest.front());
  if (!lex.empty()) e.ELEx = lex;
  if (!ley.empty()) e.ELEy = ley;
  // One non-empty coordinate is enough to set both; without --mitte the centre in e stays
  // untouched.
  if (!x0.empty() || !y0.empty()) {
    e.Ex0 = x0;
    e.Ey0 = y0;
  }
  if (!werte.empty()) {
    std::string hinweis;
    const bool ok = WerteProCmSetzen(werte, s.WerteProCm, hinweis);
    // A hint is shown even if the value was accepted; only ok decides whether the export stops.
    if (!hinweis.empty()) oberflaeche().Hinweis(hinweis);
    if (!ok) return 2;
  }
  // Has to wait until both the list and the term in e are final, and must come before the drawing
  // reads e.
  TermInListe(e);
  QString grund;
  // halb and bild are adjacent bools, so swapping them would compile without a warning.
  if (!BildExportieren(ziel, e, s, QSize(W, H), halb, bild, &grund)) {
    std::fprintf(stderr, "quorbel: %s\n", grund.toUtf8().constData());
    return 1;
  }
  return 0;
}
