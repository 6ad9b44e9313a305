#!/usr/bin/env bash
# End-to-end checks of "quorbel-cli blatt --komplex": columns, "stop" questions, errors.
set -u
cli=$1
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
export QUORBEL_DEZIMALZEICHEN=,
T=$'\t'
frage='Frage: Haben Sie die Rechnung an dieser Stelle überprüft?\n  Prüfen'

printf 'z=3+4i\r\nw=cis(30\xb0)  Zeiger\r\nstop  Pr\xfcfen\r\nz*w\r\n1/0\r\n2\r\n' >"$tmp/blatt.txt"
pruefe ja "z=3+4i${T}z=3+4i=5*cis(53,13°)${T}z=3+4i
w=cis(30°)  Zeiger${T}w=0,866025404+0,5i=cis(30°)${T}w=1/2*sqrt(3)+1/2i
    Prüfen${T}${T}
z*w${T}0,598076211+4,964101615i=5*cis(83,13°)${T}(3/2*sqrt(3)-2)+(3/2+2*sqrt(3))*i
1/0${T} Abbruch! Division durch 0 0${T}
2${T}${T}" "$frage -> Ja" 0 "$cli" blatt --komplex "$tmp/blatt.txt"

pruefe nein "z=3+4i${T}z=3+4i=5*cis(53,13°)${T}z=3+4i
w=cis(30°)  Zeiger${T}w=0,866025404+0,5i=cis(30°)${T}w=1/2*sqrt(3)+1/2i
stop  Prüfen${T}${T}
z*w${T}${T}
1/0${T}${T}
2${T}${T}" "$frage -> Nein" 0 "$cli" blatt --komplex --antwort nein "$tmp/blatt.txt"

pruefe stdin "i^i${T} Abbruch! Potenzen von komplexen Zahlen müssen reel sein! 0${T}" "" 0 \
  "$cli" blatt --komplex - <<<'i^i'
pruefe arctan "arctan(1+i)${T}0,785398163${T}1/4*Pi" "Hinweis: Bei ArcTan wird nur der Realteil ausgewertet" 0 \
  "$cli" blatt --komplex - <<<'arctan(1+i)'
# A purely imaginary value without a closed form keeps its minus sign in every column.
pruefe imaginaer "(0-i)*exp(1,1)${T}-3,004166024i=3,004166024*cis(270°)${T}-3,00416602394643311*i" "" 0 \
  "$cli" blatt --komplex - <<<'(0-i)*exp(1,1)'
pruefe datei "" "quorbel-cli: $tmp/fehlt: Datei nicht gefunden" 1 "$cli" blatt --komplex "$tmp/fehlt"
"$cli" blatt --komplex a b >/dev/null 2>&1
[[ $? -eq 2 ]] || { echo "FEHLER aufruf"; fehler=1; }
exit $fehler
