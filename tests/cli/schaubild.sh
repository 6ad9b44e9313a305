#!/usr/bin/env bash
# End-to-end checks of "quorbel-cli schaubild" and "liste": drawn lines, pieces, reports, SVG files.
set -u
cli=$1
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
export QUORBEL_DEZIMALZEICHEN=,
t=$'\t'
nl=$'\n'
dz="Meldung: Div. durch Null"
pruefe pole "Funktion${t}x/(x+1)/(x-1)${t}2401${t}3${t}2" "$dz$nl$dz" 0 "$cli" schaubild "x/(x+1)/(x-1)"
pruefe tangens "Funktion${t}tan(Pi*x)${t}2401${t}13${t}0" "" 0 "$cli" schaubild --lex 2 --ley 1/2 "tan(Pi*x)"
pruefe intervall "Funktion${t}-1/x [1;5,5]${t}451${t}1${t}0" "" 0 "$cli" schaubild -- "-1/x [1;5,5]"
pruefe negativ "Funktion${t}x${t}0${t}0${t}0" "" 0 "$cli" schaubild --lex -1 x
pruefe syntax "Funktion${t}x*q${t}1${t}0${t}2" "Meldung: Syntaxfehler in q${nl}Meldung: Syntaxfehler in q" 0 \
  "$cli" schaubild "x*q"
pruefe mitte-ableitung "Ableitung${t}x^2${t}1201${t}1${t}0${nl}Funktion${t}x^2${t}1201${t}1${t}0" "" 0 \
  "$cli" schaubild --ableitung --mitte 3 0 --werte-pro-cm 50 "x^2"
a=$("$cli" schaubild ln\(x\) 2>/dev/null)
# Two pieces: the failing x <= 0 drawn as 0, and the branch coming up from the bottom edge.
[[ "$a" == "Funktion${t}ln(x)${t}2401${t}2${t}802" ]] || { echo "FEHLER ln: [$a]"; fehler=1; }

# A list file: five fields, then the list. Comments are never drawn; Text lines come once more at the end.
printf 'x^2 [0;2]\n1\n1\n0\n0\nx^2 [0;2]\n  x^3\nText 1 2 12 |a & <b>\nKreis 0 0 1/20 schwarz\n' >"$tmp/liste.txt"
erwartet="Funktion${t}x^2 [0;2]${t}201${t}1${t}0
Text${t}Text 1 2 12 |a & <b>${t}0${t}0${t}0
Kreis${t}Kreis 0 0 1/20 schwarz${t}0${t}0${t}0
Text${t}Text 1 2 12 |a & <b>${t}0${t}0${t}0"
pruefe alle "$erwartet" "" 0 "$cli" schaubild --liste "$tmp/liste.txt" --alle -o "$tmp/a.svg"
"$cli" schaubild --liste "$tmp/liste.txt" --alle -o "$tmp/b.svg" >/dev/null 2>&1
cmp -s "$tmp/a.svg" "$tmp/b.svg" || { echo "FEHLER svg: zwei Laeufe, verschiedene Bytes"; fehler=1; }
if command -v xmllint >/dev/null; then
  xmllint --noout "$tmp/a.svg" || { echo "FEHLER svg: kein gueltiges XML"; fehler=1; }
else
  echo "FEHLER: xmllint fehlt (scripts/abhaengigkeiten)"; fehler=1
fi
grep -q '>a &amp; &lt;b&gt;</text>' "$tmp/a.svg" || { echo "FEHLER svg: Text nicht maskiert"; fehler=1; }
# The input term is offered to the list (default answer Yes) and drawn with it.
pruefe aufnehmen "Funktion${t}x^2 [0;2]${t}201${t}1${t}0
Text${t}Text 1 2 12 |a & <b>${t}0${t}0${t}0
Kreis${t}Kreis 0 0 1/20 schwarz${t}0${t}0${t}0
Funktion${t}x/2${t}2401${t}1${t}0
Text${t}Text 1 2 12 |a & <b>${t}0${t}0${t}0" 'Frage: Soll der Term "x/2" in die Liste übernommen werden? -> Ja' 0 \
  "$cli" schaubild --liste "$tmp/liste.txt" --alle x/2
# Without --alle only the input term and the Text lines.
pruefe eingabe "Funktion${t}x^2 [0;2]${t}201${t}1${t}0${nl}Text${t}Text 1 2 12 |a & <b>${t}0${t}0${t}0" "" 0 \
  "$cli" schaubild --liste "$tmp/liste.txt"

# Bad input stays bounded.
pruefe riesig "Text${t}Text 0 0 10^9 |x${t}0${t}0${t}0
Strecke${t}Strecke 0 0 10^300 1${t}0${t}1${t}0
Kreis${t}Kreis 1e300 0 1${t}0${t}0${t}0
Text${t}Text 0 0 10^9 |x${t}0${t}0${t}0" "" 0 \
  bash -c 'printf "\n1\n1\n0\n0\nText 0 0 10^9 |x\nStrecke 0 0 10^300 1\nKreis 1e300 0 1\n" | "$0" schaubild --liste - --alle -o "$1"' "$cli" "$tmp/r.svg"
grep -q 'font-size="666"' "$tmp/r.svg" || { echo "FEHLER riesig: Schrift nicht auf 500 pt begrenzt"; fehler=1; }
grep -q 'L1000000 ' "$tmp/r.svg" || { echo "FEHLER riesig: Strecke nicht begrenzt"; fehler=1; }
pruefe leer "" "" 0 bash -c 'printf "\n1\n1\n0\n0\n" | "$0" schaubild --liste - --alle --bild -o "$1"' "$cli" "$tmp/l.svg"
xmllint --noout "$tmp/l.svg" 2>/dev/null || { echo "FEHLER leer: kein gueltiges SVG"; fehler=1; }
pruefe null "" "Hinweis: Mindestens 1 Funktionswert pro cm! Die Schrittweite bleibt 100." 2 \
  "$cli" schaubild --werte-pro-cm 0 x
pruefe minus "" "Hinweis: Mindestens 1 Funktionswert pro cm! Die Schrittweite bleibt 100." 2 \
  "$cli" schaubild --werte-pro-cm -5 x
pruefe funktionskopf "Funktion${t}f(x)=x^2${t}2401${t}1${t}0" "" 0 "$cli" schaubild "f(x)=x^2"
pruefe funktionskopf-y "Funktion${t}y=a*x^2+b  a=1/4  b=-4${t}2401${t}1${t}0" "" 0 "$cli" schaubild "y=a*x^2+b  a=1/4  b=-4"
pruefe viel "Funktion${t}x${t}240001${t}1${t}0" \
  "Hinweis: Höchstens 10000 Funktionswerte pro cm! Die Schrittweite ist nun 10000." 0 \
  "$cli" schaubild --werte-pro-cm 1e30 --groesse 160x120 x
pruefe unschreibbar "Funktion${t}x${t}2401${t}1${t}0" \
  "quorbel-cli: Das Bild konnte nicht nach $tmp/fehlt/x.svg geschrieben werden: $(
    "$cli" schaubild -o "$tmp/fehlt/x.svg" x 2>&1 >/dev/null | sed 's/.*geschrieben werden: //')" 1 \
  "$cli" schaubild -o "$tmp/fehlt/x.svg" x
[[ -e "$tmp/fehlt" ]] && { echo "FEHLER unschreibbar: Ordner angelegt"; fehler=1; }
pruefe kurze-liste "" "quorbel-cli: $tmp/k.txt: Die Datei hat weniger als 5 Zeilen (Term, LEx, LEy, x0, y0, Liste)." 1 \
  bash -c 'printf "x\n1\n" >"$1"; "$0" schaubild --liste "$1"' "$cli" "$tmp/k.txt"
pruefe_status groesse 2 "$cli" schaubild --groesse 100 x
pruefe_status zwei-terme 2 "$cli" schaubild x x^2
pruefe_status mitte-halb 2 "$cli" schaubild --mitte 1

# Colours and legend: the palette's light shades on the black screen, the named word on its line,
# and the terms in a box; without --farbig only the named colour stays.
printf 'x\n1\n1\n0\n0\nx\nx^2  farbe=rot\nx/2\n' >"$tmp/farben.txt"
"$cli" schaubild --liste "$tmp/farben.txt" --alle --farbig --legende -o "$tmp/f.svg" >/dev/null 2>&1
for teil in 'stroke="#56b4e9"' 'stroke="#ff5555"' 'stroke="#2fd1a0"' '>x^2</text>'; do
  grep -qF "$teil" "$tmp/f.svg" || { echo "FEHLER farbig: [$teil] fehlt"; fehler=1; }
done
"$cli" schaubild --liste "$tmp/farben.txt" --alle -o "$tmp/g.svg" >/dev/null 2>&1
grep -qF 'stroke="#ff5555"' "$tmp/g.svg" && ! grep -qF 'stroke="#56b4e9"' "$tmp/g.svg" && ! grep -qF '>x^2</text>' "$tmp/g.svg" ||
  { echo "FEHLER ohne --farbig"; fehler=1; }

# liste: the summary and every line classified.
printf '\n1\n1\n0\n0\nx^2\n(x-1)^2\n  aus\nText 1 1 12 |T\ntan(t) [0;1] ...\na*x  a=2\nKästchen 1 1 1/20\n' >"$tmp/l2.txt"
erwartet="Zusammenfassung: x^2; (x-1)^2; tan(t) [0;1] ...; a*x  a=2...  
Kurve${t}x^2${t}x^2${t}${t}
Kurve${t}(x-1)^2${t}(x-1)^2${t}${t}
Kommentar${t}  aus
Text${t}Text 1 1 12 |T
Kurve${t}tan(t) [0;1] ...${t}tan(x)${t}[0;1]${t}${t}hellrot
Kurve${t}a*x  a=2${t}a*x${t}${t}a=2
Kästchen${t}Kästchen 1 1 1/20"
pruefe liste "$erwartet" "" 0 "$cli" liste "$tmp/l2.txt"
pruefe liste-stdin "$erwartet" "" 0 bash -c '"$0" liste - <"$1"' "$cli" "$tmp/l2.txt"
exit $fehler
