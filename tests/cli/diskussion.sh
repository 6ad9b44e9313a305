#!/usr/bin/env bash
# End-to-end checks of "quorbel-cli diskussion" and "wertetafel": memo lines, refusals, usage.
set -u
cli=$1
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
export QUORBEL_DEZIMALZEICHEN=,
q="2*x^4-20*x^3+70*x^2-100*x+47"
erwartet=$(cat <<'ENDE'
Punkte mit waagrechter Tangente (f'(x)=0 und VZW von f'):
T(1,381966|-3)
H(2,5|0,125)
T(3,618034|-3)
Wendepunkte (f''(x)=0 und VZW von f''):
W(1,8545|-1,6111;4,3033) Tangente: y=4,303*x-9,592
W(3,1455|-1,6111;-4,3033) Tangente: y=-4,303*x+11,925
Achsensymmetrisch zu x = 2,5(lokal)
ENDE
)
pruefe quartik "$erwartet" "" 0 bash -c '"$0" diskussion --von -5 --bis 5 --abstand 1/5 "$1" | tail -n 8' "$cli" "$q"
pruefe quartik-nullen "N1(0,92686781502901|0;
N4(4,07313218497099|0;" "" 0 bash -c '"$0" diskussion --von -5 --bis 5 --abstand 1/5 "$1" | grep -o "^N[14]([^;]*;"' "$cli" "$q"
pruefe integral "[Fehler(Simpson mit 1000 Summ.) ~ -4E-12]" "" 0 bash -c \
  '"$0" diskussion --von -5 --bis 5 --abstand 1/5 --integral 1/3 7/3 --simpson 500 "$1" | tail -n 1' \
  "$cli" "-x^4+8/3*x^3-16/9*x^2+24/9*x-7/9"
pruefe parameter "N1(-1,414213562373" "" 0 bash -c '"$0" diskussion -p "a=2" "x^2-a" | grep -o "^N1(-1,414213562373"' "$cli"
pruefe abstand-null "" "quorbel-cli: Der Abstand der Nullstellen muss größer als 0 sein (und groß genug, dass x + Abstand sich von x unterscheidet)." 1 \
  "$cli" diskussion --abstand 0 "x^2"
pruefe_status ohne-term 2 "$cli" diskussion --von 1
# A double zero once, without sign-change zeros beside it; poles at their place.
pruefe doppelnull "Nullstellen (f(x)=0 und VZW von f):
N(2|0)
Punkte mit waagrechter Tangente (f'(x)=0 und VZW von f'):
T(2|0)" "" 0 bash -c '"$0" diskussion "x^2-4*x+4" | sed -n 3,6p' "$cli"
pruefe pole "N1(-1|?; Sonderfall: Pol?)
N2(0|0;-1) Tangente: y=-1*x+0
N3(1|?; Sonderfall: Pol?)" "" 0 bash -c '"$0" diskussion --von -5 --bis 5 "x/(x+1)/(x-1)" | sed -n 4,6p' "$cli"
pruefe quintik "H(-6,384795|952,08693)
T(-3,284856|-92,09657)
H(-0,663037|373,51624)
T(5,132689|-7617,66451)" "" 0 bash -c \
  '"$0" diskussion --von -8 --bis 8 "x^5 + 13*x^4/2 - 171*x^3/4 - 2533*x^2/8 - 2855*x/8 + 525/2" | grep "^[HT]("' "$cli"
pruefe tafel-parameter "f(x)=x^2  a=2
 x       f(x)
-2      4 
-1      1 
0       0 
1       1 
2       4 " "" 0 "$cli" wertetafel --von -a --bis a --schritt 1 "x^2  a=2"
pruefe tafel "f(x)=x^2
 x       f(x)           f'(x)
-1      1                -2
0       0                0
1       1                2" "" 0 "$cli" wertetafel --von -1 --bis 1 --schritt 1 --ableitung "x^2"
pruefe tafel-brueche "f(x)=x/3
 x       f(x)
1       0,33=1/3 " "" 0 "$cli" wertetafel --von 1 --bis 1 --stellen 2 --brueche "x/3"
pruefe tafel-schritt "" "quorbel-cli: Die Schrittweite muss größer als 0 sein." 1 "$cli" wertetafel --schritt -1 "x"
pruefe_status tafel-stellen 2 "$cli" wertetafel --stellen drei "x"
exit $fehler
