#!/usr/bin/env bash
# "quorbel-cli gleichung": the solver's sheet lines and notes, refused input, and the sheet
# it appends to. Expected roots and extrema were checked with exact (sympy) arithmetic.
set -u
cli=$1
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
export QUORBEL_DEZIMALZEICHEN=,
T=$'\t'
N=$'\n'

pruefe quadratisch "  x^2-5*x+6 = 0 hat die Lösungen:${N}x1=2${N}x2=3${N}--- Bemerkungen ---${N}  Min. -0,25 bei 2,5${N}2 Lösungen x1, x2, ... gefunden. Siehe Rechenblatt!" \
  "" 0 "$cli" gleichung "x^2-5*x+6"
pruefe beruehrpunkt "  (x^2-4x+4)*(x-2,01) = 0 hat die Lösungen:${N}x1=2   (Maximum)${N}x2=201/100${N}--- Bemerkungen ---${N}  Min. 0 bei 2,006667${N}2 Lösungen x1, x2, ... gefunden. Siehe Rechenblatt!" \
  "" 0 "$cli" gleichung --schritt 0,001 --von -1 --bis 3 "(x^2-4x+4)*(x-2,01) = 0"
pruefe alle-x "--- Bemerkungen ---${N}Die Gleichung ist für alle x erfüllt." "" 0 "$cli" gleichung "x=x"
pruefe ohne-x "--- Bemerkungen ---" "Hinweis: In der Gleichung muss x vorkommen" 1 "$cli" gleichung "y=2"
pruefe schritt-null "--- Bemerkungen ---" "Hinweis: Die Schrittweite muss größer als 0 sein." 1 \
  "$cli" gleichung --schritt 0 "x^2-2"
pruefe von-bis "--- Bemerkungen ---" "Hinweis: Das Minimum für x muss kleiner als das Maximum sein." 1 \
  "$cli" gleichung --von 3 --bis -3 "x^2-2"
pruefe schritt-verschwindet "--- Bemerkungen ---" "Hinweis: Die Schrittweite ist für dieses Intervall zu klein: Bitte die Schrittweite vergrößern!" 1 \
  "$cli" gleichung --von 100000000000000000 --bis 100000000000000001 --schritt 0,001 "x-1"
pruefe unlesbar "  x^2-2 = 0 hat die Lösungen:${N}x1=-sqrt(2)${N}x2=sqrt(2)${N}--- Bemerkungen ---${N}  Min. -2 bei 0${N}2 Lösungen x1, x2, ... gefunden. Siehe Rechenblatt!" \
  "" 0 "$cli" gleichung --schritt abc "x^2-2"

# The sheet's variables in the equation; the solutions computed by the sheet again.
printf 'a=2\nb=-1\nc=-6\nd=3\n' >"$tmp/blatt.txt"
pruefe blatt "a=2${T}a=2${T}a=2${N}b=-1${T}b=-1${T}b=-1${N}c=-6${T}c=-6${T}c=-6${N}d=3${T}d=3${T}d=3${N}  a*x^3+b*x^2+c*x+d=0 hat die Lösungen:${T}${T}${N}x1=-sqrt(3)${T}x1=-1,732050808${T}x1=-sqrt(3)${N}x2=1/2${T}x2=0,5${T}x2=1/2${N}x3=sqrt(3)${T}x3=1,732050808${T}x3=sqrt(3)${N}--- Genauigkeitsbericht ---${N}Zeile 6\" -sqrt(3)\" ist mit der Computergenauigkeit vereinbar.${N}Zeile 7\" 1/2\" ist mit der Computergenauigkeit vereinbar.${N}Zeile 8\" sqrt(3)\" ist mit der Computergenauigkeit vereinbar.${N}--- Bemerkungen ---${N}  Max. 6,1493 bei -0,847127${N}  Min. -2,18634 bei 1,18046${N}3 Lösungen x1, x2, ... gefunden. Siehe Rechenblatt!" \
  "" 0 "$cli" gleichung --blatt "$tmp/blatt.txt" "a*x^3+b*x^2+c*x+d=0"

# The minimum between two exact zeros on the grid; no remark beside the poles of example 1.
pruefe nullnachbarn "  x*(x-1)*(x+2) = 0 hat die Lösungen:${N}x1=-2${N}x2=0${N}x3=1${N}--- Bemerkungen ---${N}  Max. 2,11261 bei -1,21525${N}  Min. -0,63113 bei 0,548584${N}3 Lösungen x1, x2, ... gefunden. Siehe Rechenblatt!" \
  "" 0 "$cli" gleichung --schritt 0,5 "x*(x-1)*(x+2)"
pruefe pole "--- Bemerkungen ---${N}4 Lösungen x1, x2, ... gefunden. Siehe Rechenblatt!" "" 0 \
  bash -c '"$0" gleichung "1/x = x/(1-x)" | tail -n 2' "$cli"

pruefe_status ohne-gleichung 2 "$cli" gleichung
pruefe_status zwei-gleichungen 2 "$cli" gleichung "x=1" "x=2"
pruefe_status schritt-ohne-wert 2 "$cli" gleichung "x=1" --schritt
exit $fehler
