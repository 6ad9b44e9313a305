#!/usr/bin/env bash
# End-to-end checks of "quorbel-cli aufgabe": the field after the run on stdout, dialogs on stderr.
set -u
cli=$1
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
export QUORBEL_DEZIMALZEICHEN=,
# Batch runs never touch the user's state files.
export QUORBEL_ZUSTAND="$tmp/zustand"
nl=$'\n'
waehle='Hinweis: Wähle passendes Menü (evtl. vorher "alles löschen"!'
erlaeuterung='Hinweis: Klicken Sie auf ein passendes Menü:\nEs wird Ihnen nun ein Beispiel gezeigt\n(und erst beim Klick auf "Rechnen" gerechnet).\nÄndern Sie dort die Werte und klicken Sie jetzt auf "Rechnen"!\nDann wird mit Ihren Werten gerechnet.\nTipp: Manchmal ist eine Veranschaulichung mit "Zeichne" nützlich.'

pruefe leer "" "$waehle" 0 "$cli" aufgabe - </dev/null
printf '  d=7\r\nÄndern Sie den Wert von d=7\r\n' >"$tmp/pell.txt"
pruefe pell-rechnen "  d=7${nl}Ändern Sie den Wert von d=7" "$waehle" 0 "$cli" aufgabe --modus k "$tmp/pell.txt"
printf 'Rechenblatt\nzweite Zeile\n' >"$tmp/rb.txt"
pruefe erlaeuterung "Rechenblatt${nl}zweite Zeile" "$erlaeuterung" 0 "$cli" aufgabe "$tmp/rb.txt"
pruefe code-null "Rechenblatt${nl}zweite Zeile" "$erlaeuterung" 0 "$cli" aufgabe --code 0 - <"$tmp/rb.txt"
pruefe code-13 "Rechenblatt${nl}zweite Zeile" "$waehle" 0 "$cli" aufgabe --code 13 - <"$tmp/rb.txt"

printf 'Ebene DREIECK  A(4|2|3)B(1|1|5)C(-1|-2|4)\nx=3\nSTRECKE P(1|2|3) F(0|0|0)\n' >"$tmp/zeichne.txt"
pruefe zeichne "Ebene DREIECK  A(4|2|3)B(1|1|5)C(-1|-2|4)${nl}STRECKE P(1|2|3) F(0|0|0)" "$erlaeuterung" 0 \
  "$cli" aufgabe --code 0 --zeichne "$tmp/zeichne.txt"
pruefe zeichne-nichts "" "${erlaeuterung}${nl}Hinweis: Es kann nichts gezeichnet werden." 0 \
  "$cli" aufgabe --zeichne --code 0 - <"$tmp/rb.txt"
pruefe komplex "Rechenblatt${nl}zweite Zeile" "" 0 "$cli" aufgabe --modus q --menue komplex "$tmp/rb.txt"

pruefe_status menue-unbekannt 2 "$cli" aufgabe --menue gibtsnicht "$tmp/rb.txt"
pruefe_status modus-falsch 2 "$cli" aufgabe --modus x "$tmp/rb.txt"
pruefe_status code-kein-wert 2 "$cli" aufgabe --code drei "$tmp/rb.txt"
pruefe_status zwei-dateien 2 "$cli" aufgabe "$tmp/rb.txt" "$tmp/rb.txt"
pruefe_status datei-fehlt 1 "$cli" aufgabe "$tmp/gibtsnicht.txt"

# Linear system: the example of the menu, then "Rechnen" on it.
"$cli" aufgabe --menue lgs-beispiel-2x2 - </dev/null >"$tmp/lgs.txt" 2>/dev/null
lgs=$("$cli" aufgabe "$tmp/lgs.txt" 2>/dev/null | grep -E '^(x[0-9]|o\.K\.|!!!|Keine)')
erwartet_lgs="x1=-46/11                        =-4,181 818 181 818 181 818${nl}x2=-47/11                        =-4,272 727 272 727 272 727${nl}o.K.  Probe mit Lösung (-46/11;-47/11)"
if [[ "$lgs" != "$erwartet_lgs" ]]; then echo "FEHLER lgs: [$lgs]"; fehler=1; fi
pruefe lgs-zu-gross "n=26" 'Hinweis: Abbruch:Bitte Zahl der Unbekannten oder Zahl der Gleichungen höchstens 25' 0 \
  "$cli" aufgabe - <<<"n=26"

# Equations: the quartic's roots and the cubic's sub-task between its dashed lines.
grad4=$(printf 'Gleichung vierten Grades a=1 b=-10 c=35 d=-50 e=24\n' | "$cli" aufgabe --modus q - 2>/dev/null | grep '^Lösung')
if [[ "$grad4" != "Lösung:x1=2                    x2=1${nl}Lösung:x3=4                    x4=3" ]]; then
  echo "FEHLER grad4: [$grad4]"; fehler=1
fi
kubisch=$(printf 'kubische Gleichung a=1 b=-4 c=1 d=6\n' | "$cli" aufgabe --modus q - 2>/dev/null |
  sed -n '/^-* Zwischenrechnung/{n;p}')
if [[ "$kubisch" != "reduzierte kubische Gleichung p=-13/3 q=70/27" ]]; then echo "FEHLER kubisch: [$kubisch]"; fehler=1; fi

# The square of x^2+1 has no real root; (3z-2)^3 lists 2/3 and nothing else.
quadrat=$(printf 'Gleichung vierten Grades a=1 b=0 c=2 d=0 e=1\n' | "$cli" aufgabe --modus q - 2>/dev/null | grep 'Lösung')
if [[ "$quadrat" != *"Keine reelle Lösung.${nl}Keine reelle Lösung." || "$quadrat" == *"Lösung:x"* ]]; then
  echo "FEHLER quadrat: [$quadrat]"; fehler=1
fi
dreifach=$(printf 'kubische Gleichung a=27 b=-54 c=36 d=-8\n' | "$cli" aufgabe --modus q - 2>/dev/null |
  grep -E '^( +z=|Eine Lösung: z|Keine)')
if [[ "$dreifach" != "             z=2/3 Probe: 27*z^3-54*z^2+36*z-8=0${nl}Eine Lösung: z=2/3" ]]; then
  echo "FEHLER dreifach: [$dreifach]"; fehler=1
fi

# Summands in any order.
produkt=$(printf 'Polynommult\n(1+x)*(1-x)\n' | "$cli" aufgabe --code 111 - 2>/dev/null | tail -n 1)
if [[ "$produkt" != "(x+1)*(-x+1) = -x^2+1" ]]; then echo "FEHLER polynom-reihenfolge: [$produkt]"; fehler=1; fi

# Product search: the same seed gives the same lines, another seed other ones.
produkte() { "$cli" aufgabe --modus a --menue polynom-beispiele --runden 30000 "$@" - </dev/null 2>/dev/null; }
a1=$(produkte --saat 11) a2=$(produkte --saat 11) b=$(produkte --saat 12)
if [[ -z "$a1" || "$a1" != "$a2" || "$a1" == "$b" ]]; then echo "FEHLER produkt-saat: [$a1] [$a2] [$b]"; fehler=1; fi

# Large and binary fields end normally for every mode.
head -c 1048576 /dev/zero | tr '\0' 'x' | fold -w 1000 >"$tmp/gross.txt"
head -c 200000 /dev/urandom >"$tmp/binaer.bin"
for m in l q g k a; do
  pruefe_status gross-$m 0 "$cli" aufgabe --modus $m "$tmp/gross.txt"
  pruefe_status binaer-$m 0 "$cli" aufgabe --modus $m "$tmp/binaer.bin"
done
if [[ -e "$tmp/zustand" ]]; then echo "FEHLER zustand: aufgabe hat Zustandsdateien angelegt"; fehler=1; fi
exit $fehler
