// Fonts of a picture export.
#include "plot/exportschriften.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

namespace {

// The folder of the Debian package fonts-dejavu-core.
constexpr const char* kRegulaer = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFett = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The folder is read through its cache (system and user), so no font file is opened to be
// listed; of its faces only the two are kept. Every pattern ends in DejaVu Sans, the default
// font too.
constexpr const char* kKonfiguration = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <acceptfont>
      <glob>/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf</glob>
      <glob>/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf</glob>
    </acceptfont>
    <rejectfont><glob>*</glob></rejectfont>
  </selectfont>
  <match target="pattern">
    <edit name="family" mode="append_last"><string>DejaVu Sans</string></edit>
  </match>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
)";

}  // namespace

bool ExportSchriftenEinrichten() {
  if (access(kRegulaer, R_OK) != 0 || access(kFett, R_OK) != 0) return false;
  FcConfig* konfiguration = FcConfigCreate();
  if (!konfiguration) return false;
  bool gut = FcConfigParseAndLoadFromMemory(konfiguration, reinterpret_cast<const FcChar8*>(kKonfiguration), FcTrue) &&
             FcConfigBuildFonts(konfiguration);
  if (gut) {
    // Both faces must be there, else the labels would fall back to boxes.
    FcFontSet* schriften = FcConfigGetFonts(konfiguration, FcSetSystem);
    gut = schriften && schriften->nfont == 2;
  }
  // The current configuration holds its own reference.
  if (gut) gut = FcConfigSetCurrent(konfiguration);
  FcConfigDestroy(konfiguration);
  return gut;
}
