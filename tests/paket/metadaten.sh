#!/usr/bin/env bash
# Desktop entry, AppStream metadata and manual pages as built: the validators the
# distributions run must be silent, the files must name each other consistently, and the
# programs must report the project version.
#   metadaten.sh QUELLE BAU QUORBEL QUORBEL-CLI
set -u
quelle=$1 bau=$2 gui=$3 cli=$4
fehler=0
id=$(sed -n 's/^set(QUORBEL_ID \(.*\))$/\1/p' "$quelle/CMakeLists.txt")
version=$(sed -n 's/^project(Quorbel VERSION \([0-9.]*\).*/\1/p' "$quelle/CMakeLists.txt")
desktop=$quelle/share/$id.desktop
metainfo=$bau/share/$id.metainfo.xml
melde() { echo "FEHLER $*"; fehler=1; }

a=$(desktop-file-validate "$desktop" 2>&1) || melde "desktop-file-validate Status $?"
[[ -z $a ]] || melde "desktop-file-validate: $a"
# Only the pedantic note on the capitals of the reverse-DNS id may remain.
a=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) || melde "appstreamcli Status $?"
rest=$(grep -E '^[EWIP]: ' <<<"$a" | grep -v 'cid-contains-uppercase-letter')
[[ -z $rest ]] || melde "appstreamcli: $rest"
for seite in quorbel quorbel-cli; do
  a=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$bau/share/$seite.1" 2>&1 >/dev/null) || melde "man $seite Status $?"
  [[ -z $a ]] || melde "man -l $seite.1: $a"
  zcmp -s "$bau/share/$seite.1.gz" "$bau/share/$seite.1" || melde "$seite.1.gz ist nicht $seite.1"
done

# The names that tie menu entry, icon, metadata and program together.
grep -qx "Icon=$id" "$desktop" || melde "Icon in $desktop ist nicht $id"
for bild in "$quelle/share/$id.svg" "$quelle/share/$id.png"; do [[ -s $bild ]] || melde "$bild fehlt"; done
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || melde "launchable in $metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || melde "release $version fehlt in $metainfo"

# Version and help work without a display.
for p in "$gui" "$cli"; do
  a=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$p" --version 2>&1)
  [[ $a == "$(basename "$p") $version" ]] || melde "$p --version: [$a] erwartet [$(basename "$p") $version]"
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$p" --help >/dev/null 2>&1 || melde "$p --help Status $?"
done
grep -q "Quorbel $version" "$bau/share/quorbel.1" || melde "quorbel.1 ohne Version $version"
grep -q "Quorbel $version" "$bau/share/quorbel-cli.1" || melde "quorbel-cli.1 ohne Version $version"
exit $fehler
