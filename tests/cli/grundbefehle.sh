#!/usr/bin/env bash
# End-to-end checks of quorbel-cli's first subcommands: exact stdout, stderr and exit codes.
set -u
cli=$1
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
export QUORBEL_DEZIMALZEICHEN=,
pruefe wert-einfach "118" "" 0 "$cli" wert "2*8+4*(27-3/2)"
pruefe wert-links "64" "" 0 "$cli" wert "2^3^2"
pruefe wert-x "20" "" 0 "$cli" wert -x 4 "x^2+x"
pruefe wert-x-komma "2.25" "" 0 "$cli" wert -x 1,5 "x^2"
pruefe wert-parameter "7" "" 0 "$cli" wert -p "x=1 a=2" "a*3+x"
pruefe wert-parameterzeilen "3" "" 0 "$cli" wert -p $'a=1\nb=2' "a+b"
sieben=$(for i in 1 2 3 4 5 6 7; do echo "Meldung: (2|-1 Klammern zu viel!"; done)
pruefe wert-klammern "3" "$sieben" 0 "$cli" wert "(2+3"
pruefe wert-division "0" "Meldung: Div. durch Null" 0 "$cli" wert "1/0"
pruefe wert-grad "0.5" "" 0 "$cli" wert "sin(30°)"
pruefe wert-syntax "0" "Meldung: Syntaxfehler in foo" 0 "$cli" wert "foo"
pruefe wert-minus "-4" "" 0 "$cli" wert -- "-2^2"
pruefe wert-hochminus "0.001" "" 0 "$cli" wert "10^-3"
pruefe wert-minusminus "4" "" 0 "$cli" wert -p "a=1" "3--a"
pruefe wert-leer "0" "Meldung: Syntaxfehler in 3+" 0 "$cli" wert "3+"
pruefe wert-arcsin "0.52359877559829887307" "" 0 "$cli" wert "arcsin(0,5)"
pruefe wert-exponent "0.00015" "" 0 "$cli" wert "1,5E-4"
pruefe wert-klammer-mal "9" "" 0 "$cli" wert "(1+2)3"
pruefe blatt-hochminus $'a=2^-1\ta=0,5\ta=1/2' "" 0 bash -c 'printf "a=2^-1\r\n" | "$0" blatt - | head -1' "$cli"
pruefe vorbereitung "wur(16)+cbw(27)+rou(2.5)*2*x" "" 0 "$cli" vorbereitung "sqrt(16) + cbrt(27) + round(2.5)2x"
pruefe vorbereitung-grad "sin(45*Pi/180)" "" 0 "$cli" vorbereitung "sin(45°)"
pruefe text-zahltext "1234 567" "" 0 "$cli" text ZahlText "1234567"
pruefe text-drittel "0,333 333 333 333 333 333" "" 0 "$cli" text ZahlText "1/3"
pruefe text-stellen "0,333 3" "" 0 "$cli" text ZahlTextStellen:4 "1/3"
pruefe text-ohnegruppen "-1234567,125" "" 0 "$cli" text ZahlTextOhneGruppen:5 "-1234567.125"
QUORBEL_DEZIMALZEICHEN=. pruefe text-punkt "0.5" "" 0 "$cli" text ZahlText "1/2"
pruefe_status aufruf-leer 2 "$cli"
pruefe_status aufruf-unbekannt 2 "$cli" rechnen "1"
pruefe_status aufruf-option 2 "$cli" wert -x
exit $fehler
