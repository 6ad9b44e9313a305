#!/usr/bin/env bash
# End-to-end checks of "quorbel --export": picture formats and sizes, colours, the same
# drawing as "quorbel-cli schaubild", wrong usage and failed writes. Needs no display.
#   export.sh QUORBEL QUORBEL-CLI
set -u
quorbel=$1
cli=$2
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
export QUORBEL_DEZIMALZEICHEN=, QUORBEL_ZUSTAND=$tmp/zustand QT_QPA_PLATFORM=offscreen
# Qt warns on stderr without a runtime folder; the checks compare stderr exactly.
export XDG_RUNTIME_DIR=$tmp/laufzeit
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$QUORBEL_ZUSTAND"
nl=$'\n'
for werkzeug in identify convert pdfinfo; do
  command -v $werkzeug >/dev/null || { echo "FEHLER: $werkzeug fehlt (scripts/abhaengigkeiten)"; exit 1; }
done
bildart() { identify -format '%m %wx%h' "$1" 2>&1; }
# Colour of one pixel as "r,g,b".
farbe() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info: 2>&1; }
soll() {  # name, got, expected
  [[ "$2" == "$3" ]] || { echo "FEHLER $1: [$2] erwartet [$3]"; fehler=1; }
}

# Without a display and without a platform named: the program picks offscreen itself.
pruefe ohne-anzeige "" "" 0 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quorbel" --export "$tmp/a.png" "x^2"
soll png "$(bildart "$tmp/a.png")" "PNG 2400x1200"
# Screen colours: black page; --bild: white page. (7|7) lies between the grid lines.
soll bildschirmfarben "$(farbe "$tmp/a.png" 7 7)" "0,0,0"
pruefe weiss "" "" 0 "$quorbel" --export "$tmp/w.png" --bild "x^2"
soll weiss-farbe "$(farbe "$tmp/w.png" 7 7)" "255,255,255"

# Size: 1.5 x width by height of --groesse, halved by --halb; format from the suffix.
faelle=(
  "b.jpg|--groesse 800x600|JPEG 1200x600"
  "c.jpeg|--halb|JPEG 1200x600"
  "d.bmp|--halb --groesse 400x300|BMP3 300x150"
  "e.PNG|--groesse 16x16|PNG 24x16"
)
for fall in "${faelle[@]}"; do
  IFS='|' read -r datei optionen erwartet <<<"$fall"
  # shellcheck disable=SC2086
  pruefe "groesse-$datei" "" "" 0 "$quorbel" --export "$tmp/$datei" $optionen x
  soll "art-$datei" "$(bildart "$tmp/$datei")" "$erwartet"
done
pruefe pdf "" "" 0 "$quorbel" --export "$tmp/f.pdf" --groesse 800x600 x
# One page of 1200 x 600 pixels at 96 dpi: 900 x 450 points.
soll pdf-seite "$(pdfinfo "$tmp/f.pdf" 2>&1 | sed -n 's/^Pages: *//p; s/^Page size: *//p' | tr '\n' ' ')" "1 900 x 450 pts "

# 3D mode: the script drawn as "Zeichne" draws it, on white, in the size of --groesse.
printf 'DREIECK A(1|0|1) B(11|7|5) C(2|3|2)\nKUGEL M(2|9|2) r=2\n' >"$tmp/raum.txt"
pruefe 3d-png "" "" 0 "$quorbel" --export "$tmp/raum.png" --3d "$tmp/raum.txt" --groesse 800x600
soll 3d-art "$(bildart "$tmp/raum.png")" "PNG 800x600"
soll 3d-papier "$(farbe "$tmp/raum.png" 3 3)" "255,255,255"
pruefe 3d-svg "" "" 0 "$quorbel" --export "$tmp/raum.svg" --3d "$tmp/raum.txt"
soll 3d-svg-kopf "$(head -c 200 "$tmp/raum.svg" | grep -c '<svg')" 1
pruefe 3d-fehlt "" "quorbel: $tmp/nichts.txt: Datei nicht gefunden" 1 "$quorbel" --export "$tmp/z.png" --3d "$tmp/nichts.txt"

# The SVG is the drawing quorbel-cli makes with the same options, byte for byte.
printf 'x^2 [0;2]\n1\n1\n0\n0\nx^2 [0;2]\nText 1 2 12 |a & <b>\nKreis 0 0 1/20 schwarz\n' >"$tmp/liste.txt"
optionensaetze=(
  ""
  "--bild"
  "--ableitung --lex 2 --ley 1/2 --mitte 1 1 --duenn --millimeter"
  "--werte-pro-cm 7 --groesse 640x480"
  "--liste $tmp/liste.txt --alle --farbig --legende --bild --groesse 1366x768"
  "--liste $tmp/liste.txt --alle"
)
for optionen in "${optionensaetze[@]}"; do
  # shellcheck disable=SC2086
  "$quorbel" --export "$tmp/g.svg" $optionen "sin(x)/x" >/dev/null 2>&1
  # shellcheck disable=SC2086
  "$cli" schaubild $optionen -o "$tmp/h.svg" "sin(x)/x" >/dev/null 2>&1
  cmp -s "$tmp/g.svg" "$tmp/h.svg" || { echo "FEHLER svg [$optionen]: anders als quorbel-cli schaubild"; fehler=1; }
done
grep -q 'width="2400" height="1200"' "$tmp/g.svg" || { echo "FEHLER svg: Größe"; fehler=1; }
# --halb writes only the shrunk picture, not the screen-sized page around it.
"$quorbel" --export "$tmp/halb.svg" --halb x >/dev/null 2>&1
grep -q 'width="1200" height="600"' "$tmp/halb.svg" || { echo "FEHLER svg --halb: Größe"; fehler=1; }

# Reports of the term engine go to stderr; the picture is still written.
pruefe meldung "" "Meldung: Syntaxfehler in q${nl}Meldung: Syntaxfehler in q" 0 "$quorbel" --export "$tmp/m.png" "x*q"
soll meldung-bild "$(bildart "$tmp/m.png")" "PNG 2400x1200"

aufruf="Aufruf: quorbel --export DATEI.(png|jpg|bmp|svg|pdf) [--liste DATEI] [--alle] [--ableitung] [--lex T] [--ley T] [--mitte X0 Y0] [--werte-pro-cm N] [--duenn] [--millimeter] [--bild] [--halb] [--farbig] [--legende] [--groesse BxH] [TERM]
       quorbel --export DATEI.(png|jpg|bmp|svg|pdf) --3d SKRIPT [--groesse BxH]"
pruefe ohne-datei "" "quorbel: --export erwartet einen Dateinamen$nl$aufruf" 2 "$quorbel" --export
pruefe 3d-mit-term "" "quorbel: --3d zeichnet nur das Skript$nl$aufruf" 2 "$quorbel" --export "$tmp/z.png" --3d "$tmp/raum.txt" x
pruefe zwei-terme "" "quorbel: höchstens ein Term$nl$aufruf" 2 "$quorbel" --export "$tmp/z.png" x x^2
pruefe unbekannt "" "quorbel: unbekannte Option$nl$aufruf" 2 "$quorbel" --export "$tmp/z.png" --bunt x
pruefe mitte "" "quorbel: --mitte erwartet zwei Werte$nl$aufruf" 2 "$quorbel" --export "$tmp/z.png" --mitte 1
for groesse in 15x100 100x15 20001x100 axb 100; do
  pruefe "groesse-$groesse" "" "quorbel: --groesse erwartet BxH mit 16 bis 20000 Pixeln je Seite, z. B. 1600x1200$nl$aufruf" 2 \
    "$quorbel" --export "$tmp/z.png" --groesse $groesse x
done
pruefe werte-null "" "Hinweis: Mindestens 1 Funktionswert pro cm! Die Schrittweite bleibt 100." 2 \
  "$quorbel" --export "$tmp/z.png" --werte-pro-cm 0 x
[[ -e "$tmp/z.png" ]] && { echo "FEHLER: falscher Aufruf hat ein Bild geschrieben"; fehler=1; }

# Failed writes name the file and the reason and end with status 1; an older picture stays.
pruefe format "" "quorbel: Das Bild konnte nicht nach $tmp/z.gif geschrieben werden: unbekanntes Bildformat \".gif\" (möglich sind png, jpg, bmp, svg und pdf)" 1 \
  "$quorbel" --export "$tmp/z.gif" x
pruefe ohne-endung "" "quorbel: Das Bild konnte nicht nach $tmp/z geschrieben werden: unbekanntes Bildformat \"ohne Endung\" (möglich sind png, jpg, bmp, svg und pdf)" 1 \
  "$quorbel" --export "$tmp/z" x
"$quorbel" --export "$tmp/fehlt/z.png" x >/dev/null 2>"$tmp/fehlt.err"
rc=$?
soll ordner-status "$rc" 1
grep -q "^quorbel: Das Bild konnte nicht nach $tmp/fehlt/z.png geschrieben werden: ." "$tmp/fehlt.err" ||
  { echo "FEHLER ordner: $(cat "$tmp/fehlt.err")"; fehler=1; }
pruefe liste-fehlt "" "quorbel: $tmp/nichts.txt: Datei nicht gefunden" 1 "$quorbel" --export "$tmp/z.png" --liste "$tmp/nichts.txt"
# A folder in the way of the picture is left as it was.
mkdir -p "$tmp/ordner.png"
touch "$tmp/ordner.png/drin"
"$quorbel" --export "$tmp/ordner.png" x >/dev/null 2>"$tmp/ordner.err"
soll ordner-im-weg "$?" 1
grep -q "^quorbel: Das Bild konnte nicht nach $tmp/ordner.png geschrieben werden: ." "$tmp/ordner.err" ||
  { echo "FEHLER ordner-im-weg: $(cat "$tmp/ordner.err")"; fehler=1; }
[[ -d "$tmp/ordner.png" && -e "$tmp/ordner.png/drin" ]] || { echo "FEHLER ordner-im-weg: Ordner verändert"; fehler=1; }

# A full disk: a small tmpfs (in a mount namespace of its own, no root needed) holds an older
# picture of every format and is then filled to the last block. The new picture does not fit:
# status 1, file and reason named, the older picture byte for byte as it was.
voll=$tmp/voll
mkdir -p "$voll" "$tmp/voll-aus"
cat >"$tmp/voll.sh" <<'INNEN'
set -u
quorbel=$1 voll=$2 aus=$3
mount -t tmpfs -o size=256k tmpfs "$voll" || { echo "mount"; exit 1; }
for endung in png jpg bmp svg pdf; do printf 'altes Bild %s\n' "$endung" >"$voll/alt.$endung"; done
dd if=/dev/zero of="$voll/fueller" bs=1k 2>/dev/null
for endung in png jpg bmp svg pdf; do
  "$quorbel" --export "$voll/alt.$endung" --groesse 400x300 "x^2" >/dev/null 2>"$aus/$endung.err"
  echo "$?" >"$aus/$endung.rc"
  cp "$voll/alt.$endung" "$aus/$endung.danach"
  ls -A "$voll" >"$aus/$endung.ls"
done
INNEN
if ! unshare -rm bash "$tmp/voll.sh" "$quorbel" "$voll" "$tmp/voll-aus"; then
  echo "FEHLER voll: kein tmpfs (unshare -rm, mount)"; fehler=1
fi
for endung in png jpg bmp svg pdf; do
  soll "voll-$endung-status" "$(cat "$tmp/voll-aus/$endung.rc" 2>&1)" 1
  soll "voll-$endung-meldung" "$(cat "$tmp/voll-aus/$endung.err" 2>&1)" \
    "quorbel: Das Bild konnte nicht nach $voll/alt.$endung geschrieben werden: Kein Platz mehr auf dem Datenträger"
  soll "voll-$endung-alt" "$(cat "$tmp/voll-aus/$endung.danach" 2>&1)" "altes Bild $endung"
  # No temporary file is left behind either.
  soll "voll-$endung-reste" "$(tr '\n' ' ' <"$tmp/voll-aus/$endung.ls" 2>&1)" "alt.bmp alt.jpg alt.pdf alt.png alt.svg fueller "
done
exit $fehler
