#!/usr/bin/env bash
# End-to-end checks of "quorbel-cli blatt": the three columns, presets, settings, errors.
set -u
cli=$1
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
# Only the columns: everything before the accuracy report.
spalten() { "$@" | sed '/^--- Genauigkeitsbericht ---$/,$d'; }
export QUORBEL_DEZIMALZEICHEN=,
T=$'\t'

printf 'a=2\r\nb=a+3\r\nsqrt(b)   Wurzel\r\n\r\na/b\r\nc=7/2\r\n1/3\r\nsin(30\xb0)\r\nln(0)\r\n5\r\n' >"$tmp/blatt.txt"
pruefe spalten "a=2${T}a=2${T}a=2
b=a+3${T}b=5${T}b=5
sqrt(b)   Wurzel${T}2,236067977${T}sqrt(5)
${T}${T}
a/b${T}0,4${T}2/5
c=7/2${T}c=3,5${T}c=3'1/2
1/3${T}0,333333333${T}1/3
sin(30°)${T}0,5${T}1/2
ln(0)${T} Abbruch! Logarithmus von \"0\" nicht möglich${T}
5${T}${T}" "" 0 spalten "$cli" blatt "$tmp/blatt.txt"

pruefe einstellungen "c=7/2${T}c=3,5${T}c=7/2
1/3${T}0,333${T}1/3
2^0,5${T}1,414${T}sqrt(2)" "" 0 spalten "$cli" blatt --ohne-gemischt --stellen 3 --nenner 5 - <<<$'c=7/2\n1/3\n2^0,5'

# The looser tolerance takes 1/3 + 1e-10 for 1/3.
pruefe toleranz "1/3+0,0000000001${T}0,3333333334${T}1/3" "" 0 \
  spalten "$cli" blatt --fehler -9 --stellen 10 - <<<'1/3+0,0000000001'

printf 'n=4\np=0,5  M\xc3\xbcnze\n' >"$tmp/vorgabe.txt"
pruefe vorgabe "--- Vorgabe ---
n=4${T}n=4${T}n=4
p=0,5  Münze${T}p=0,5${T}p=1/2
--- Eingabe ---
Bin(2)${T}0,375${T}3/8" "" 0 spalten "$cli" blatt --vorgabe "$tmp/vorgabe.txt" - <<<'Bin(2)'

# Nothing is remembered for zeros and aborted lines: the report stays empty.
pruefe abbruch "x${T}0${T}0
1/0${T} Abbruch! Division durch Null nicht möglich${T}
2${T}${T}
--- Genauigkeitsbericht ---" "" 0 "$cli" blatt - <<<$'x\n1/0\n2'

pruefe unklar "10^4000*10^4000${T} Abbruch! unklar ${T}" "" 0 spalten "$cli" blatt - <<<'10^4000*10^4000'

pruefe fehlende-datei "" "quorbel-cli: $tmp/fehlt: Datei nicht gefunden" 1 \
  "$cli" blatt "$tmp/fehlt"
pruefe_status ohne-datei 2 "$cli" blatt
pruefe_status zwei-dateien 2 "$cli" blatt a b
pruefe_status nenner-bereich 2 "$cli" blatt --nenner 10 -
pruefe_status fehler-bereich 2 "$cli" blatt --fehler -2 -
pruefe_status stellen-zahl 2 "$cli" blatt --stellen x -
pruefe_status vorgabe-ohne-wert 2 "$cli" blatt - --vorgabe
exit $fehler
