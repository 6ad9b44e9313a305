#!/usr/bin/env bash
# End-to-end checks of "quorbel-cli termsuche": exact stdout, stderr and exit codes.
set -u
cli=$1
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
export QUORBEL_DEZIMALZEICHEN=,
# The quick search, one case per form it reaches.
pruefe bruch-klein "1/50000" "" 0 "$cli" termsuche "0,00002"
pruefe gemischt "7/2=3'1/2" "" 0 "$cli" termsuche "3,5"
pruefe ganz "-12" "" 0 "$cli" termsuche -- "-3*4"
pruefe wurzel "1/3*sqrt(3)" "" 0 "$cli" termsuche "sqrt(1/3)"
pruefe kubikwurzel "2*cbrt(2)" "" 0 "$cli" termsuche "cbrt(16)"
pruefe wurzelsumme "sqrt(2)+sqrt(3)" "" 0 "$cli" termsuche "sqrt(2)+sqrt(3)"
pruefe sin18 "1/4*sqrt(5)-1/4" "" 0 "$cli" termsuche "sin(18°)"
pruefe sin3 "1/16*(sqrt(2)*(sqrt(3)+1)*(sqrt(5)-1)-2*(sqrt(3)-1)*sqrt(5+sqrt(5)))" "" 0 "$cli" termsuche "sin(3°)"
pruefe log "1/2+1/2*lb(3)" "" 0 "$cli" termsuche "lb(sqrt(6))"
pruefe pi "1/4*Pi" "" 0 "$cli" termsuche "Pi/4"
pruefe nichts "" "" 0 "$cli" termsuche "0,123456789123"
# Small values: the form found has the value, or nothing is printed (never "cbrt(0)").
pruefe klein-pi "1/2000*Pi" "" 0 "$cli" termsuche "Pi/2000"
pruefe klein-bruch "123/100000" "" 0 "$cli" termsuche "0,00123"
pruefe klein-nichts "" "" 0 "$cli" termsuche "0,0012345678"
pruefe neben-wurzel "" "" 0 "$cli" termsuche "sqrt(2)+0,00000001"
pruefe fehler "" "Hinweis: Division durch Null nicht möglich" 0 "$cli" termsuche "1/0"
# Settings: the denominator bound and the tolerance.
pruefe nenner-klein "" "Hinweis: Keinen Bruch gefunden" 0 "$cli" termsuche --nenner 2 --form Bruch "100/127"
pruefe nenner-gross "100/127" "" 0 "$cli" termsuche --nenner 3 --form Bruch "100/127"
pruefe nenner-winzig "1/127000" "" 0 "$cli" termsuche --nenner 2 --form Bruch "1/127000"
pruefe fehler-grob "1/3" "" 0 "$cli" termsuche --fehler -6 --form Bruch "0,3333333"
# One search by name, with the dialog's messages where it has a button.
pruefe form-bruch "3/1=3'0/1" "" 0 "$cli" termsuche --form Bruch "3"
pruefe form-keinbruch "" "Hinweis: Keinen Bruch gefunden" 0 "$cli" termsuche --form Bruch "sqrt(2)"
pruefe form-wurzel "2*sqrt(2)" "" 0 "$cli" termsuche --form Quadratwurzel "sqrt(8)"
pruefe form-keinewurzel "" "Hinweis: Keine Wurzel gefunden" 0 "$cli" termsuche --form Quadratwurzel "Pi"
pruefe form-kubik "-2*cbrt(2)" "" 0 "$cli" termsuche --form Kubikwurzel -- "-cbrt(16)"
pruefe form-summe "2*sqrt(3)-sqrt(7)" "" 0 "$cli" termsuche --form Wurzelsumme:400 "2*sqrt(3)-sqrt(7)"
pruefe form-trig "1/2*sqrt(2-sqrt(2))" "" 0 "$cli" termsuche --form Trig "sin(22,5°)"
pruefe form-lg "1+lg(3)" "" 0 "$cli" termsuche --form Log:lg "lg(30)"
pruefe form-ln "ln(3)-ln(2)" "" 0 "$cli" termsuche --form Log:ln "ln(1,5)"
pruefe form-pi "-Pi" "" 0 "$cli" termsuche --form Pi -- "-Pi"
pruefe form-tabelle "1/1*sqrt(2)" "" 0 "$cli" termsuche --form Wurzeltabelle "sqrt(2)"
pruefe form-kombination "1/2*(+sqrt(2)-sqrt(3)+sqrt(5)+3)" "" 0 "$cli" termsuche --form Wurzelkombination "(sqrt(2)-sqrt(3)+sqrt(5)+3)/2"
pruefe form-pfz "2*2*3" "" 0 "$cli" termsuche --form Primfaktoren "12"
pruefe form-pfz-negativ "-2*2*3" "" 0 "$cli" termsuche --form Primfaktoren -- "-12"
pruefe form-pfz-prim "Primzahl" "" 0 "$cli" termsuche --form Primfaktoren "7"
pruefe form-pfz-bruch "" "Hinweis: Primfaktorenzerlegung nur bei ganzen Zahlen möglich!\\n(0,5 ist keine ganze Zahl.)" 0 "$cli" termsuche --form Primfaktoren "1/2"
pruefe_status aufruf-ohne-term 2 "$cli" termsuche
pruefe_status aufruf-form 2 "$cli" termsuche --form Unbekannt "2"
pruefe_status aufruf-nenner 2 "$cli" termsuche --nenner zehn "2"
pruefe_status aufruf-fehler 2 "$cli" termsuche --fehler 3 "2"
exit $fehler
