/*
 * Maps a one-character key to a file in a per-user folder and reads or writes that file as lines.
 * The folder is worked out from the environment on each call, so nothing is cached here. Only
 * writing creates the folder, and failures come back as false.
 */
#include "zustandsdatei.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "textdatei.h"

namespace {

std::string umgebung(const char* name) {
  const char* w = std::getenv(name);
  return w ? w : "";
}

std::string ohneSchraegstrichAmEnde(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

std::string heimordner() {
  std::string h = umgebung("HOME");
  if (h.empty())
    if (const passwd* pw = ::getpwuid(::getuid())) h = pw->pw_dir ? pw->pw_dir : "";
  return h;
}

// Creates the folder and its missing parents (owner-only, as per-user data folders are).
bool ordnerAnlegen(const std::string& ordner) {
  // Creates each prefix that ends before a slash: "/a/b" gives "/a", then "/a/b". Starting at 1
  // skips the root, and EEXIST is accepted because parents usually exist.
  for (size_t p = 1; p <= ordner.size(); ++p) {
    if (p < ordner.size() && ordner[p] != '/') continue;
    const std::string teil = ordner.substr(0, p);
    if (::mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // EEXIST also arises for a plain file of that name, so the end result must prove to be a folder.
  struct stat st;
  return ::stat(ordner.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string Zustandsordner() {
  std::string eigen = umgebung("QUORBEL_ZUSTAND");
  if (!eigen.empty()) return ohneSchraegstrichAmEnde(eigen);
  // The per-user data folder of the XDG base directories; relative values are ignored.
  std::string daten = umgebung("XDG_DATA_HOME");
  if (daten.empty() || daten[0] != '/') daten = heimordner() + "/.local/share";
  return ohneSchraegstrichAmEnde(daten) + "/quorbel";
}

std::string Zustandsdatei(char c) { return Zustandsordner() + "/quorbel.in" + c; }

bool ZustandLesen(char c, std::vector<std::string>& zeilen) {
  zeilen.clear();
  const std::string pfad = Zustandsdatei(c);
  struct stat st;
  // Only a regular file is moved aside; one of exactly the limit is still read.
  if (::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > ZustandHoechstgroesse) {
    (void)::rename(pfad.c_str(), (pfad + ".zu-gross").c_str());
    return false;
  }
  if (TextdateiLesen(pfad, zeilen)) return true;
  zeilen.clear();
  return false;
}

bool ZustandSchreiben(char c, const std::vector<std::string>& zeilen) {
  if (!ordnerAnlegen(Zustandsordner())) return false;
  return TextdateiSchreiben(Zustandsdatei(c), zeilen);
}
