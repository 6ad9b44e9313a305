#!/usr/bin/env bash
# End-to-end checks of "quorbel-cli zeichne3d": the script after drawing, the primitive list,
# the pop-up items, the SVG file and wrong usage.
set -u
cli=$1
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
export QUORBEL_DEZIMALZEICHEN=,
export QUORBEL_ZUSTAND="$tmp/zustand"
nl=$'\n'

spat='SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|4)'
spat_aus="$spat C(4|-3|1) H(3|-3|4) F(5|-1|4) G(5|-3|4)"
gerade='GERADE A(2|3|6) u(-2|3|-1,5)'
gerade_aus="$gerade S1(0|6|4'1/2) S2(4|0|7'1/2) S3(-6|15|0)"
printf '%s\r\n%s\r\nParallelogramm A(5|7|7) B(5|10|7) C(4|8|5)\r\n' "$spat" "$gerade" >"$tmp/s.txt"
erwartet="$spat_aus${nl}$gerade_aus${nl}Parallelogramm A(5|7|7) B(5|10|7) C(4|8|5) D(4|5|5)"
pruefe rueckschreiben "$erwartet" "" 0 "$cli" zeichne3d "$tmp/s.txt"
# The output drawn again stays byte-identical.
printf '%s\n' "$erwartet" >"$tmp/s2.txt"
pruefe stabil "$erwartet" "" 0 "$cli" zeichne3d "$tmp/s2.txt"
pruefe leer "KREIS M(6|5.5|6) r=2 in Ebene mit Normalenvektor n=(0 1 1)" "" 0 "$cli" zeichne3d - </dev/null

# The primitive list of the default view at 1366x768: one scale s = 767/12 px per cm in both
# directions, x = round(X*s + 1365/2) - 100, y = round(767/2 - Y*s).
liste=$(printf 'PUNKT(7 4 3)\nPunkt(7 2 3)\n' | "$cli" zeichne3d --bildschirm 1366x768 --liste -)
for zeile in 'Fuellen #000000' 'Text #FFFFFF 10pt 30 30 al=135 k=0,707 LEy=1 LEz=1' \
  'Text #FFFFFF 10pt 30 50 Ändern: Rechte Maustaste' 'Linie #FFFF00 punktiert 614 415 614 607' \
  'Linie #FFFFFF durchgezogen 199 767 582 384' 'Linie #FFFFFF durchgezogen 1365 384 582 384' \
  'Linie #FFFFFF durchgezogen 582 0 582 384' 'Text #FFFFFF 18px 614 415 T' 'Text #FFFFFF 18px 602 415 K'; do
  grep -qxF "$zeile" <<<"$liste" || { echo "FEHLER liste: [$zeile] fehlt"; fehler=1; }
done
[[ $(grep -c '^Linie #FFFF00 punktiert' <<<"$liste") -eq 1 ]] || { echo "FEHLER liste: ein Fußpunkt erwartet"; fehler=1; }

# Pop-up items, applied in order with a redraw each.
alpha=()
for i in $(seq 28); do alpha+=(--menue "Alpha vergrößern"); done
status=$(printf 'Punkt(1 1 1)\n' | "$cli" zeichne3d --liste "${alpha[@]}" - | sed -n 2p)
[[ $status == 'Text #FFFFFF 10pt 30 30 al=-85 k=0,707 LEy=1 LEz=1' ]] || { echo "FEHLER alpha: $status"; fehler=1; }
status=$(printf 'Punkt(1 1 1)\n' | "$cli" zeichne3d --liste --menue "Einheit x-Achse verkleineren" \
  --menue "Einheit x-Achse verkleineren" - | sed -n 2p)
[[ $status == 'Text #FFFFFF 10pt 30 30 al=135 k=0,354 LEy=1 LEz=1' ]] || { echo "FEHLER k: $status"; fehler=1; }
status=$(printf 'Punkt(1 1 1)\n' | "$cli" zeichne3d --liste --ansicht "100;1;2;0,5;0;0" - | sed -n 2p)
[[ $status == 'Text #FFFFFF 10pt 30 30 al=100 k=1 LEy=2 LEz=0,5' ]] || { echo "FEHLER ansicht: $status"; fehler=1; }

# SVG: valid XML, labels escaped.
printf 'PUNKT <(1|2|3)\nStrecke &(0|0|0) B(1|1|1)\n' >"$tmp/x.txt"
pruefe svg "PUNKT <(1|2|3)${nl}Strecke &(0|0|0) B(1|1|1)" "" 0 "$cli" zeichne3d --svg "$tmp/bild.svg" "$tmp/x.txt"
xmllint --noout "$tmp/bild.svg" || { echo "FEHLER svg: ungültig (oder xmllint fehlt: scripts/abhaengigkeiten)"; fehler=1; }
grep -q '&lt;' "$tmp/bild.svg" && grep -q '&amp;' "$tmp/bild.svg" || { echo "FEHLER svg: nicht maskiert"; fehler=1; }
pruefe_status svg-unschreibbar 1 "$cli" zeichne3d --svg "$tmp/gibtsnicht/bild.svg" "$tmp/x.txt"

pruefe_status menue-unbekannt 2 "$cli" zeichne3d --menue "Alpha" "$tmp/x.txt"
pruefe_status bildschirm-falsch 2 "$cli" zeichne3d --bildschirm 10x10 "$tmp/x.txt"
pruefe_status ansicht-falsch 2 "$cli" zeichne3d --ansicht "1;2;3" "$tmp/x.txt"
pruefe_status zwei-dateien 2 "$cli" zeichne3d "$tmp/x.txt" "$tmp/x.txt"
pruefe_status datei-fehlt 1 "$cli" zeichne3d "$tmp/gibtsnicht.txt"
exit $fehler
