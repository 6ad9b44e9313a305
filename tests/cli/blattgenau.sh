#!/usr/bin/env bash
# End-to-end checks of "quorbel-cli blatt" with --genau, --mod and --real.
set -u
cli=$1
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
export QUORBEL_DEZIMALZEICHEN=,
# The comment "alt" behind a formula stays, behind the result.
printf 'a=5/3\r\nb=2/3\r\nc=a+b  alt\r\n  Kommentar\r\n4 a\r\n' >"$tmp/brueche.txt"
pruefe genau "a=5/3                           1,666666666666666666666666666666666667
b=2/3                           0,666666666666666666666666666666666667
c=a+b                           2,333333333333333333333333333333333333  » alt
  Kommentar
4 a                             0" "Hinweis: Syntaxf. in 4 a" 0 "$cli" blatt --genau 36 "$tmp/brueche.txt"
pruefe real "a=5/3                           1,666 666 666 666 666 67 = 5/3
b=2/3                           0,666 666 666 666 666 667 = 2/3
c=a+b                           2,333 333 333 333 333 34 = 7/3  » alt
  Kommentar
4 a                             6,666 666 666 666 666 68 = 20/3" "" 0 "$cli" blatt --real "$tmp/brueche.txt"
printf '2,5\nx=3\nx^2+1\n' >"$tmp/mod.txt"
pruefe mod "2,5                              Fehler mod: nur ganze Zahlen erlaubt 
x=3                             3
x^2+1                           3" "" 0 "$cli" blatt --mod 7 "$tmp/mod.txt"
: >"$tmp/leer.txt"
a=$("$cli" blatt --genau 8 "$tmp/leer.txt" 2>"$tmp/err")
if [[ "$(head -1 <<<"$a")" != "    Beispiel: quadratische Gleichung" ||
      "$(cat "$tmp/err")" != 'Hinweis: Jetzt auf "Rechnen" oder "Rechnen mit 36 Stellen" klicken!' ]]; then
  echo "FEHLER leer: [$a]"; fehler=1
fi
# Pi to 1000 places from stdin, against bc's own digits (bc writes them truncated, the
# sheet rounded: all but the last must agree).
pi=$(printf 'p=Pi\r\n' | "$cli" blatt --genau 1000 - 2>&1 | tr , .)
bcpi=$(echo "scale=1010; 4*a(1)" | BC_LINE_LENGTH=0 bc -l)
if [[ ${#pi} -ne $((32 + 1002)) || "${pi:32:1001}" != "${bcpi:0:1001}" ]]; then
  echo "FEHLER Pi: [${pi:0:80}...] erwartet [${bcpi:0:48}...]"; fehler=1
fi
for falsch in "--genau" "--genau x $tmp/mod.txt" "--genau 4 --mod 5 $tmp/mod.txt" "--real"; do
  # shellcheck disable=SC2086
  "$cli" blatt $falsch >/dev/null 2>&1
  r=$?
  if [[ $r -ne 2 ]]; then echo "FEHLER Aufruf '$falsch': status $r"; fehler=1; fi
done
for art in --real "--genau 8" "--mod 7"; do
  # shellcheck disable=SC2086
  pruefe "fehlende-datei $art" "" "quorbel-cli: $tmp/fehlt.txt: Datei nicht gefunden" 1 "$cli" blatt $art "$tmp/fehlt.txt"
done
exit $fehler
