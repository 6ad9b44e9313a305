#!/usr/bin/env bash
# "quorbel-cli blatt --beispiel N": each example sheet computed; its extra actions on stderr.
# The expected values were checked with exact rational or 40-digit decimal arithmetic.
set -u
cli=$1
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
export QUORBEL_DEZIMALZEICHEN=,
T=$'\t'
fehlt() { echo "FEHLER $1: $2"; fehler=1; }
# name, expected line (exact), file
zeile() { grep -qxF -- "$2" "$3" || fehlt "$1" "Zeile [$2] fehlt"; }

for n in $(seq 1 16); do
  "$cli" blatt --beispiel "$n" >"$tmp/$n.out" 2>"$tmp/$n.err"
  r=$?
  [[ $r -eq 0 ]] || fehlt "beispiel-$n" "status $r"
  [[ -s "$tmp/$n.out" ]] || fehlt "beispiel-$n" "keine Ausgabe"
  # Only example 5 stops on purpose (negative root).
  if [[ $n -ne 5 ]] && grep -q ' Abbruch! ' "$tmp/$n.out"; then fehlt "beispiel-$n" "Abbruch"; fi
done

zeile b4-x1 "x1=(-b+q)/(2*a)${T}x1=1,236067977${T}x1=sqrt(5)-1" "$tmp/4.out"
zeile b4-x2 "x2=(-b-q)/(2*a)${T}x2=-3,236067977${T}x2=-1-sqrt(5)" "$tmp/4.out"
zeile b5-abbruch "q=sqrt(d)${T} Abbruch! neg. Wurzel: Rechnen Sie \"Rechenblatt|komplexe Zahlen\"${T}" "$tmp/5.out"
zeile b5-danach "x1=(-b+q)/(2*a)${T}${T}" "$tmp/5.out"
[[ $(grep -c ' Abbruch! ' "$tmp/5.out") -eq 1 ]] || fehlt b5 "genau ein Abbruch erwartet"
# Example 6 runs twice, as the user would: the placeholder gets the smallest solution 7-4*sqrt(2).
zeile b6-zweite "Hinweis: Zweite Rechnung mit u=1,3431457505076198" "$tmp/6.err"
zeile b6-u "u=1,3431457505076198${T}u=1,343145751${T}u=7-4*sqrt(2)" "$tmp/6.out"
for x in "x1=-p/2+sqrt(p^2/4-q)${T}x1=2,760905633" "x2=-p/2-sqrt(p^2/4-q)${T}x2=-4,919847284" \
         "x3=-s/2+sqrt(s^2/4-t)${T}x3=0,362199993" "x4=-s/2-sqrt(s^2/4-t)${T}x4=-0,203258342"; do
  grep -qF -- "$x" "$tmp/6.out" || fehlt b6-wurzeln "[$x] fehlt"
done
zeile b6-loeser "Hinweis: Gleichungslöser: \"x^3+b1*x^2+b2*x+b3=0\" ins Gleichungsfeld" "$tmp/6.err"
zeile b7-heron "A=sqrt(s*(s-a)*(s-b)*(s-c))${T}A=5,332682252${T}A=1/4*sqrt(455)" "$tmp/7.out"
zeile b7-alpha "alpha=arcco_(q)${T}alpha=36,336057515${T}" "$tmp/7.out"
zeile b7-beta "beta=arcco_(q)${T}beta=26,384329749${T}" "$tmp/7.out"
zeile b7-gamma "gamma=arcco_(q)${T}gamma=117,279612736${T}" "$tmp/7.out"
zeile b8-flaeche "I=I1+I2${T}I=2000${T}I=2000" "$tmp/8.out"
zeile b9-x "x=x/(6*a)${T}x=3,972222222${T}x=3'35/36" "$tmp/9.out"
zeile b13-lissabon "dist=6378.388*arccos(h)  km${T}dist=2315,322171442${T}" "$tmp/13.out"
zeile b14-lotto "b=nue(6)${T}b=13983816${T}b=13983816" "$tmp/14.out"
zeile b14-bin "b=Bin(k)${T}b=0,064705146${T}" "$tmp/14.out"
zeile b14-bis "d=BiS(3)${T}d=0,566545638${T}" "$tmp/14.out"
zeile b14-vorschau "Hinweis: d=BiS(3)=0,566545638  " "$tmp/14.err"
zeile b16-bild "xs=a*x+c*y+e${T}xs=7${T}xs=7" "$tmp/16.out"
zeile b16-bild-y "ys=b*x+d*y+f${T}ys=4,5${T}ys=4'1/2" "$tmp/16.out"
zeile b16-urbild "xs=a1*x+c1*y+e1${T}xs=0,5${T}xs=1/2" "$tmp/16.out"
zeile b16-urbild-y "ys=b1*x+d1*y+f1${T}ys=1${T}ys=1" "$tmp/16.out"

# Extra actions: messages, the exercise sheet, the solver's preset.
grep -q '^Hinweis: Berechnen Sie die Beispiele mit "Rechnen|Werte berechnen" oder mit Strg+Enter' "$tmp/1.err" ||
  fehlt b1-meldung "Meldung fehlt"
zeile b2-blatt "Hinweis: 10. Aufgabe: 2/8 · 7 + 9/8 : 18 =" "$tmp/2.err"
zeile b2-ergebnis "2/8*7 + (9/8):18  10. Aufgabe${T}1,8125${T}1'13/16" "$tmp/2.out"
grep -qF 'Wurzelterm für sin(3°) etc' "$tmp/12.err" || fehlt b12-meldung "Meldung fehlt"
grep -qF 'Hinweis: Gleichungslöser: "x^4+5x^3-2x^2-20x+16=0" von -10 bis +10, Schaubild gezeichnet, Fenster geöffnet' \
  "$tmp/15.err" || fehlt b15-loeser "Vorgabe fehlt"
for n in 3 4 5 7 8 9 10 11 13 16; do [[ -s "$tmp/$n.err" ]] && fehlt "beispiel-$n" "unerwartet: $(cat "$tmp/$n.err")"; done

# The examples go with the sheet's other options.
pruefe vorschau "sqrt(44)=2*sqrt(11)=6,633249581  " "" 0 \
  bash -c "'$cli' blatt --beispiel 3 --vorschau | grep -F 'sqrt(44)'"
pruefe stellen "x1=(-b+q)/(2*a)${T}x1=1,236${T}x1=sqrt(5)-1" "" 0 \
  bash -c "'$cli' blatt --beispiel 4 --stellen 3 | grep -F 'x1='"
falsch() {  # name, arguments...: wrong usage shows the usage text and exits with 2
  local name=$1
  shift
  "$cli" blatt "$@" >"$tmp/f.out" 2>"$tmp/f.err"
  local r=$?
  [[ $r -eq 2 && ! -s "$tmp/f.out" && $(head -1 "$tmp/f.err") == "Aufruf:" ]] || fehlt "$name" "status $r"
}
falsch null --beispiel 0
falsch siebzehn --beispiel 17
falsch keine-zahl --beispiel x
falsch ohne-wert --beispiel
falsch mit-datei --beispiel 3 datei.txt
exit $fehler
