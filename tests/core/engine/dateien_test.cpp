/*
 * Exercises reading and writing of text files and of the saved window state against a real scratch
 * folder, comparing raw bytes on disk with the lines passed in or read back. Each test gets its
 * own temporary folder, and the state tests build on the same fixture, adding a snapshot of the
 * environment variables that decide where state is stored. Failures that need altered process
 * limits or user rights are provoked in a child process, while the parent checks afterwards that
 * the old content survived.
 */
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/textdatei.h"
#include "engine/zustandsdatei.h"

namespace {

using Zeilen = std::vector<std::string>;

// Binary mode keeps CR and LF as they are on disk. A file that cannot be opened yields an empty
// string, not an error.
std::string roh(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void rohSchreiben(const std::string& pfad, const std::string& inhalt) {
  std::ofstream f(pfad, std::ios::binary);
  f << inhalt;
}

// The iterator leaves out "." and ".." and gives no fixed order, so callers compare just the count
// or a single name.
std::vector<std::string> ordnerInhalt(const std::string& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
  return namen;
}

class Dateien : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp overwrites the six X in place, hence the writable string and not a literal.
    std::string vorlage = ::testing::TempDir() + "quorbel-dateien-XXXXXX";
    ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
    ordner = vorlage;
  }
  void TearDown() override {
    std::error_code fehler;
    // One test leaves the folder at mode 0555, in which entries cannot be deleted by an ordinary
    // user; the owner's rights must return before remove_all. The error_code overloads keep a
    // failed cleanup from throwing.
    std::filesystem::permissions(ordner, std::filesystem::perms::owner_all, fehler);
    std::filesystem::remove_all(ordner, fehler);
  }
  std::string pfad(const std::string& name) const { return ordner + "/" + name; }

  std::string ordner;
};

TEST_F(Dateien, SchreibtCp1252MitCrLf) {
  const Zeilen zeilen = {"x=1", "Schließen"_cp, "", "°"_cp};
  std::string grund = "unverändert";
  ASSERT_TRUE(TextdateiSchreiben(pfad("a.txt"), zeilen, &grund));
  // The literal is split after \xDF because a hex escape takes every hex digit that follows and
  // would swallow the "e" of "en".
  EXPECT_EQ(roh(pfad("a.txt")), "x=1\r\nSchlie\xDF" "en\r\n\r\n\xB0\r\n");
  Zeilen gelesen;
  ASSERT_TRUE(TextdateiLesen(pfad("a.txt"), gelesen));
  EXPECT_EQ(gelesen, zeilen);

  ASSERT_TRUE(TextdateiSchreiben(pfad("leer.txt"), {}));
  // No lines give zero bytes, whereas one empty line would give a bare CR LF.
  EXPECT_EQ(roh(pfad("leer.txt")), "");
  // Nothing but the target is left behind.
  EXPECT_EQ(ordnerInhalt(ordner).size(), 2u);
}

TEST_F(Dateien, LiestCp1252OderUtf8MitJedemZeilenende) {
  struct Fall {
    const char* name;
    std::string inhalt;
    Zeilen zeilen;
  };
  const std::string gruss = "Grüße"_cp;
  // A terminator ends a line and does not open another: "\r\n" is one empty line, and "zwei"
  // counts with or without an ending. CR LF is one break, but "\r\r" is two and leaves an empty
  // line between them. The byte order mark is dropped, and the three UTF-8 bytes of the euro sign
  // become the single byte 0x80.
  const Fall faelle[] = {
      {"crlf-cp1252", "Gr\xFC\xDF" "e\r\nzwei\r\n", {gruss, "zwei"}},
      {"lf-utf8", "Gr\xC3\xBC\xC3\x9F" "e\nzwei\n", {gruss, "zwei"}},
      {"cr-utf8", "Gr\xC3\xBC\xC3\x9F" "e\rzwei", {gruss, "zwei"}},
      {"cr-cp1252", "Gr\xFC\xDF" "e\r\rzwei\r", {gruss, "", "zwei"}},
      {"bom-utf8", "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e\r\n", {gruss}},
      {"gemischt", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"euro-utf8", "5 \xE2\x82\xAC\n", {"5 \x80"}},
      {"leer", "", {}},
      {"nur-umbruch", "\r\n", {""}},
  };
  for (const Fall& f : faelle) {
    rohSchreiben(pfad(f.name), f.inhalt);
    // The old entry must vanish even for the empty file, which shows that reading replaces the
    // vector and does not append.
    Zeilen z = {"alt"};
    std::string grund;
    EXPECT_TRUE(TextdateiLesen(pfad(f.name), z, &grund)) << f.name;
    EXPECT_EQ(z, f.zeilen) << f.name;
  }
}

TEST_F(Dateien, FehlerMitDeutschemGrund) {
  Zeilen z;
  std::string grund;
  EXPECT_FALSE(TextdateiLesen(pfad("fehlt.txt"), z, &grund));
  EXPECT_EQ(grund, "Datei nicht gefunden");
  EXPECT_FALSE(TextdateiLesen(ordner, z, &grund));
  EXPECT_EQ(grund, "Der Pfad ist ein Ordner");
  EXPECT_FALSE(TextdateiSchreiben(pfad("fehlt/a.txt"), {"x"}, &grund));
  EXPECT_EQ(grund, "Ordner nicht gefunden");
  EXPECT_FALSE(TextdateiSchreiben(ordner, {"x"}, &grund));
  EXPECT_EQ(grund, "Der Pfad ist ein Ordner");
  EXPECT_FALSE(TextdateiSchreiben(pfad("fehlt/a.txt"), {"x"}));  // no reason wanted
}

TEST_F(Dateien, BehaeltRechteUndFolgtVerweisen) {
  const std::string datei = pfad("rechte.txt");
  ASSERT_TRUE(TextdateiSchreiben(datei, {"alt"}));
  ASSERT_EQ(::chmod(datei.c_str(), 0640), 0);
  ASSERT_TRUE(TextdateiSchreiben(datei, {"neu"}));
  struct stat st;
  ASSERT_EQ(::stat(datei.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  const std::string verweis = pfad("verweis.txt");
  ASSERT_EQ(::symlink(datei.c_str(), verweis.c_str()), 0);
  ASSERT_TRUE(TextdateiSchreiben(verweis, {"über den Verweis"_cp}));
  // lstat looks at the link itself, so this fails if writing put a regular file in the link's
  // place; the next check shows that the target received the text.
  ASSERT_EQ(::lstat(verweis.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(roh(datei), "\xFC" "ber den Verweis\r\n");
}

// Run in a child process: exit code 0 if the write failed with the expected reason.
[[noreturn]] void mitGroessengrenzeSchreiben(const std::string& datei) {
  ::signal(SIGXFSZ, SIG_IGN);
  // The text needs 2000 * (28 + 2) = 60000 bytes, so the limit of 4096 strikes partway. With
  // SIGXFSZ ignored, the write returns an error instead of killing the process.
  const rlimit grenze{4096, 4096};
  ::setrlimit(RLIMIT_FSIZE, &grenze);
  std::string grund;
  const bool ok = TextdateiSchreiben(datei, Zeilen(2000, "neuer, viel zu langer Inhalt"), &grund);
  std::exit(!ok && grund == "Datei zu groß"_cp ? 0 : 1);
}

// The group is changed before the user, since setgid is no longer permitted once root is given up.
// Exit code 2 marks a failed switch, 1 a wrong result.
[[noreturn]] void ohneRechteSchreiben(const std::string& datei) {
  // root may write anywhere: make the attempt as an unprivileged user instead.
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::exit(2);
  std::string grund;
  const bool ok = TextdateiSchreiben(datei, {"neu"}, &grund);
  std::exit(!ok && grund == "Zugriff verweigert" ? 0 : 1);
}

// A write that fails halfway (here: the file size limit) must leave the old content
// and no temporary file behind.
TEST_F(Dateien, AbgebrochenesSchreibenBehaeltAltenInhalt) {
  const std::string datei = pfad("wichtig.txt");
  ASSERT_TRUE(TextdateiSchreiben(datei, {"alter Inhalt"}));
  // The lowered limit applies to the whole process, so it is confined to the child and ends with
  // it.
  EXPECT_EXIT(mitGroessengrenzeSchreiben(datei), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(roh(datei), "alter Inhalt\r\n");
  EXPECT_EQ(ordnerInhalt(ordner), std::vector<std::string>{"wichtig.txt"});
}

TEST_F(Dateien, NichtBeschreibbarerOrdnerBehaeltAltenInhalt) {
  const std::string datei = pfad("wichtig.txt");
  ASSERT_TRUE(TextdateiSchreiben(datei, {"alter Inhalt"}));
  // Mode 0555 also lets other users enter the folder, which mkdtemp created for its owner alone;
  // the child may run as a different user.
  ASSERT_EQ(::chmod(ordner.c_str(), 0555), 0);
  ASSERT_EQ(::chmod(datei.c_str(), 0666), 0);  // the file itself would be writable
  EXPECT_EXIT(ohneRechteSchreiben(datei), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(roh(datei), "alter Inhalt\r\n");
}

class Zustand : public Dateien {
protected:
  void SetUp() override {
    Dateien::SetUp();
    for (const char* n : {"QUORBEL_ZUSTAND", "XDG_DATA_HOME", "HOME"}) {
      const char* w = std::getenv(n);
      // nullopt records a variable that was unset, so that TearDown removes it again instead of
      // setting it to an empty string.
      gemerkt.emplace_back(n, w ? std::optional<std::string>(w) : std::nullopt);
    }
  }
  void TearDown() override {
    for (auto& [n, w] : gemerkt)
      if (w)
        ::setenv(n.c_str(), w->c_str(), 1);
      else
        ::unsetenv(n.c_str());
    Dateien::TearDown();
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> gemerkt;
};

TEST_F(Zustand, OrdnerUndDateiname) {
  ::setenv("QUORBEL_ZUSTAND", "/srv/quorbel/", 1);
  // The trailing slash is dropped, and this variable names the folder itself; the other two get a
  // "quorbel" subfolder.
  EXPECT_EQ(Zustandsordner(), "/srv/quorbel");
  EXPECT_EQ(Zustandsdatei('2'), "/srv/quorbel/quorbel.in2");
  EXPECT_TRUE(Zustandsdatei('2').ends_with(".in2"));

  ::unsetenv("QUORBEL_ZUSTAND");
  ::setenv("XDG_DATA_HOME", "/daten", 1);
  ::setenv("HOME", "/home/lehrer", 1);
  EXPECT_EQ(Zustandsdatei('v'), "/daten/quorbel/quorbel.inv");
  ::setenv("XDG_DATA_HOME", "relativ", 1);  // not absolute: ignored
  EXPECT_EQ(Zustandsdatei('x'), "/home/lehrer/.local/share/quorbel/quorbel.inx");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Zustandsdatei('0'), "/home/lehrer/.local/share/quorbel/quorbel.in0");
}

TEST_F(Zustand, SchreibenLegtOrdnerAnLesenIstStill) {
  ProtokollOberflaeche o;
  // The registered pointer refers to a local object, so it is reset to null before the test ends.
  OberflaecheSetzen(&o);
  ::setenv("QUORBEL_ZUSTAND", pfad("tief/unten").c_str(), 1);

  Zeilen z = {"Vorgabe"};
  EXPECT_FALSE(ZustandLesen('2', z));  // missing: silently nothing
  // The preset line is cleared although reading reports failure.
  EXPECT_TRUE(z.empty());

  ASSERT_TRUE(ZustandSchreiben('2', {"a=2", "b=a+3"}));
  EXPECT_EQ(roh(pfad("tief/unten/quorbel.in2")), "a=2\r\nb=a+3\r\n");
  ASSERT_TRUE(ZustandLesen('2', z));
  EXPECT_EQ(z, (Zeilen{"a=2", "b=a+3"}));

  // A folder that cannot exist (below a plain file): writing fails quietly.
  rohSchreiben(pfad("datei"), "x");
  ::setenv("QUORBEL_ZUSTAND", pfad("datei/unter").c_str(), 1);
  EXPECT_FALSE(ZustandSchreiben('3', {"x"}));
  EXPECT_FALSE(ZustandLesen('3', z));
  EXPECT_TRUE(o.Protokoll.empty());
  OberflaecheSetzen(nullptr);
}

// A state file far beyond any window's content starts the window empty, quickly, and is kept
// aside instead of being overwritten by the next save.
TEST_F(Zustand, UebergrosseDateiWirdBeiseiteGelegt) {
  ::setenv("QUORBEL_ZUSTAND", ordner.c_str(), 1);
  // One byte over the limit is the smallest size that must be refused.
  const std::string gross = std::string(static_cast<size_t>(ZustandHoechstgroesse) + 1, 'a');
  rohSchreiben(pfad("quorbel.inv"), gross);
  Zeilen z = {"Vorgabe"};
  EXPECT_FALSE(ZustandLesen('v', z));
  EXPECT_TRUE(z.empty());
  EXPECT_FALSE(std::filesystem::exists(pfad("quorbel.inv")));
  EXPECT_EQ(std::filesystem::file_size(pfad("quorbel.inv.zu-gross")), gross.size());
  // Exactly at the limit it is still read.
  rohSchreiben(pfad("quorbel.inv"), std::string(static_cast<size_t>(ZustandHoechstgroesse) - 2, 'b') + "\r\n");
  // The line break counts towards the size: limit - 2 letters plus CR LF is exactly the limit.
  ASSERT_TRUE(ZustandLesen('v', z));
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].size(), static_cast<size_t>(ZustandHoechstgroesse) - 2);
}

}  // namespace
