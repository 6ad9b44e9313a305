#!/usr/bin/env bash
# End-to-end checks of "quorbel-cli rechne": the calculator's two result lines, reports on stderr.
set -u
cli=$1
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
# The calculator prints empty result lines: compare them too.
pruefe_leerzeilen=1
export QUORBEL_DEZIMALZEICHEN=,
nl=$'\n'
pruefe vorgabe "118${nl}${nl}" "" 0 "$cli" rechne "2*8+4*(27-3/2)"
pruefe pfz "118${nl}2*59${nl}" "" 0 "$cli" rechne --pfz "2*8+4*(27-3/2)"
pruefe pfz-primzahl "524 287${nl}524287(PZ)${nl}" "" 0 "$cli" rechne --pfz "2^19-1"
pruefe gemischt "1,5${nl}3/2 = 1'1/2${nl}" "" 0 "$cli" rechne "1#1/2"
pruefe gemischt-hochkomma "1,5${nl}3/2 = 1'1/2${nl}" "" 0 "$cli" rechne "1'1/2"
pruefe gemischt-ergebnis "2,5${nl}5/2 = 2'1/2${nl}" "" 0 "$cli" rechne "5/2"
pruefe wurzel "1,728 197 519 575 429 4${nl}4/15*sqrt(42)${nl}" "" 0 "$cli" rechne --wurzel "sqrt(32/225)*sqrt(21)"
pruefe wurzel-bruch "0,5${nl}1/2${nl}" "" 0 "$cli" rechne --wurzel "0.5"
pruefe pi "0,785 398 163 397 448 31${nl}${nl}" "" 0 "$cli" rechne "Pi/4"
pruefe pi-wurzel "0,785 398 163 397 448 31${nl}1/4*Pi${nl}" "" 0 "$cli" rechne --wurzel "Pi/4"
pruefe x-vorgabe "2${nl}${nl}" "" 0 "$cli" rechne "x+1"
pruefe parameter "11${nl}${nl}" "" 0 "$cli" rechne -p "x=2 a=4,5" "a*x+2"
pruefe klammern "3${nl}${nl}" "$(for i in 1 2 3 4 5 6 7; do echo "Meldung: (2|-1 Klammern zu viel!"; done)" 0 "$cli" rechne "(2+3"
pruefe neuer-parameter "13 983 816${nl}${nl}" "Hinweis: Neuen Parameter gesetzt:n=49" 0 "$cli" rechne "nue(6)"
pruefe vorhandener-parameter "15${nl}${nl}" "" 0 "$cli" rechne -p "n=6" "nue(2)"
pruefe pfz-fakultaet "1307 674 368 000${nl}2*2*2*2*2*2*2*2*2*2*2*3*3*3*3*3*3*5*5*5*7*7*11*13${nl}" "" 0 "$cli" rechne --pfz "fak(15)"
pruefe division "0${nl}${nl}" "Meldung: Div. durch Null" 0 "$cli" rechne "1/0"
pruefe x-unlesbar "${nl}${nl}" "Meldung: 'abc' ist kein gültiger Gleitkommawert" 0 "$cli" rechne -p "x=abc" "x+1"
QUORBEL_DEZIMALZEICHEN=. pruefe punkt "0.25${nl}1/4${nl}" "" 0 "$cli" rechne "1/4"
pruefe_status ohne-term 2 "$cli" rechne
pruefe_status zwei-arten 2 "$cli" rechne --pfz --wurzel "12"
pruefe_status zwei-terme 2 "$cli" rechne "1" "2"
pruefe_status option-ohne-wert 2 "$cli" rechne "1" -p
exit $fehler
