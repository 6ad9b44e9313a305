#include "textdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cp1252.h"
#include "kodierung.h"

namespace {

std::string fehlerGrund(int fehler, bool schreiben) {
  switch (fehler) {
    case ENOENT:
      return schreiben ? "Ordner nicht gefunden"_cp : "Datei nicht gefunden"_cp;
    case EACCES:
    case EPERM:
      return "Zugriff verweigert"_cp;
    case ENOSPC:
      return "Kein Platz mehr auf dem Datenträger"_cp;
    case EDQUOT:
      return "Speicherkontingent überschritten"_cp;
    case EROFS:
      return "Datenträger ist schreibgeschützt"_cp;
    case EISDIR:
      return "Der Pfad ist ein Ordner"_cp;
    case ENOTDIR:
      return "Ein Teil des Pfades ist kein Ordner"_cp;
    case ENAMETOOLONG:
      return "Dateiname zu lang"_cp;
    case EFBIG:
      return "Datei zu groß"_cp;
    case EIO:
      return "Ein-/Ausgabefehler"_cp;
    case EMFILE:
    case ENFILE:
      return "Zu viele offene Dateien"_cp;
    case EBUSY:
    case ETXTBSY:
      return "Die Datei ist in Benutzung"_cp;
    case ELOOP:
      return "Zu viele symbolische Verknüpfungen im Pfad"_cp;
    default:
      // The C library's texts follow the system's language, often English; the number lets a
      // helper look the cause up.
      return "Systemfehler Nr. "_cp + std::to_string(fehler);
  }
}

// Always returns false, so a caller can report and leave in one statement; grund may be null.
bool fehlschlag(std::string* grund, int fehler, bool schreiben) {
  if (grund) *grund = fehlerGrund(fehler, schreiben);
  return false;
}

// write may take fewer bytes than asked, so the loop goes on behind the part already written. A
// call interrupted by a signal is repeated. On false, errno still holds the cause for the caller.
bool allesSchreiben(int fd, const std::string& inhalt) {
  const char* p = inhalt.data();
  size_t rest = inhalt.size();
  while (rest > 0) {
    ssize_t n = ::write(fd, p, rest);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    rest -= static_cast<size_t>(n);
  }
  return true;
}

// Permissions for a new file as open() would give them (0666 minus the umask).
mode_t neueDateiRechte() {
  // The mask can only be read by setting a new one, so it is put back at once. A mask of 022 gives
  // 0644.
  mode_t maske = ::umask(0);
  ::umask(maske);
  return 0666 & ~maske;
}

// Writes `inhalt` to a temporary file beside `pfad`, flushes it to disk and renames
// it over `pfad`, so the old content survives any failure on the way.
bool atomarSchreiben(const std::string& pfad, const std::string& inhalt, std::string* grund) {
  if (pfad.empty()) return fehlschlag(grund, ENOENT, true);
  std::string ziel = pfad;
  struct stat st;
  // A symbolic link stays a link: the file it points to is replaced.
  if (::lstat(pfad.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* echt = ::realpath(pfad.c_str(), nullptr)) {
      ziel = echt;
      std::free(echt);
    }
  }
  bool vorhanden = ::stat(ziel.c_str(), &st) == 0;
  if (vorhanden && S_ISDIR(st.st_mode)) return fehlschlag(grund, EISDIR, true);
  // An existing file hands its permission bits on to its replacement, since the rename puts a new
  // file in its place.
  const mode_t rechte = vorhanden ? (st.st_mode & 07777) : neueDateiRechte();

  const size_t schraeg = ziel.rfind('/');
  // "a.txt" gives the folder ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x".
  const std::string ordner = schraeg == std::string::npos ? "." : (schraeg == 0 ? "/" : ziel.substr(0, schraeg));
  const std::string name = schraeg == std::string::npos ? ziel : ziel.substr(schraeg + 1);
  // The temporary file must lie in the target's folder because rename does not work across file
  // systems. "/x/a.txt" leads to "/x/.a.txt.XXXXXX"; mkostemp overwrites the six X in place, so
  // vorlage then holds the real name.
  std::string vorlage = (ordner == "/" ? "" : ordner) + "/." + name + ".XXXXXX";
  if (schraeg == std::string::npos) vorlage = "." + name + ".XXXXXX";

  int fd = ::mkostemp(vorlage.data(), O_CLOEXEC);
  if (fd < 0) return fehlschlag(grund, errno, true);
  int fehler = 0;
  // On failure the file keeps mkstemp's owner-only mode; not worth failing the save for.
  (void)::fchmod(fd, rechte);
  // The data must be on disk before the rename, or a crash could leave the new name with
  // incomplete content.
  if (!allesSchreiben(fd, inhalt) || ::fsync(fd) != 0) fehler = errno;
  // close can report a late write error too, but an earlier error is the real cause and is kept.
  if (::close(fd) != 0 && fehler == 0) fehler = errno;
  if (fehler == 0 && ::rename(vorlage.c_str(), ziel.c_str()) != 0) fehler = errno;
  if (fehler != 0) {
    ::unlink(vorlage.c_str());
    return fehlschlag(grund, fehler, true);
  }
  // The rename itself becomes durable once the folder is flushed.
  int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordnerFd >= 0) {
    ::fsync(ordnerFd);
    ::close(ordnerFd);
  }
  return true;
}

// inhalt stays as it was if the file cannot be opened; after a read error it may hold a part of
// the file.
bool allesLesen(const std::string& pfad, std::string& inhalt, std::string* grund) {
  int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fehlschlag(grund, errno, false);
  struct stat st;
  // Opening a folder for reading succeeds, so it has to be recognised here.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return fehlschlag(grund, EISDIR, false);
  }
  inhalt.clear();
  char puffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first because close may change errno.
      int fehler = errno;
      ::close(fd);
      return fehlschlag(grund, fehler, false);
    }
    if (n == 0) break;
    inhalt.append(puffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace

std::vector<std::string> ZeilenTeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  size_t anfang = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    zeilen.push_back(text.substr(anfang, i - anfang));
    // Skips the LF of a CR LF, which would otherwise count as a second, empty line.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    anfang = i + 1;
  }
  // A break at the very end starts no further line.
  if (anfang < text.size()) zeilen.push_back(text.substr(anfang));
  return zeilen;
}

bool TextdateiSchreiben(const std::string& pfad, const std::vector<std::string>& zeilen, std::string* grund) {
  std::string inhalt;
  for (const std::string& z : zeilen) {
    inhalt += z;
    // The last line gets its break too. ZeilenTeilen starts no line behind it, so the list reads
    // back with the same number of lines, even if the last one is empty.
    inhalt += "\r\n";
  }
  return atomarSchreiben(pfad, inhalt, grund);
}

bool DateiSchreiben(const std::string& pfad, const std::string& inhalt, std::string* grund) {
  return atomarSchreiben(pfad, inhalt, grund);
}

bool TextdateiLesen(const std::string& pfad, std::vector<std::string>& zeilen, std::string* grund) {
  std::string inhalt;
  if (!allesLesen(pfad, inhalt, grund)) return false;
  if (SiehtNachUtf8Aus(inhalt)) {
    // The byte order mark goes before the conversion, as it is no part of the text.
    if (inhalt.starts_with("\xEF\xBB\xBF")) inhalt.erase(0, 3);
    inhalt = Utf8ZuCp1252(inhalt);
  }
  zeilen = ZeilenTeilen(inhalt);
  return true;
}
