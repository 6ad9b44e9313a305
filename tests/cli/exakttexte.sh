#!/usr/bin/env bash
# quorbel-cli text with the fraction, root, Pi and prime texts; wert with the special functions.
set -u
cli=$1
fehler=0
pruefe() {  # expected stdout, command...
  local erwartet=$1
  shift
  local a
  a=$("$@" 2>&1)
  if [[ "$a" != "$erwartet" ]]; then
    echo "FEHLER: $* -> [$a] erwartet [$erwartet]"
    fehler=1
  fi
}
export QUORBEL_DEZIMALZEICHEN=,
pruefe "1/10" "$cli" text BruchText "0,1"
pruefe "-2'1/3" "$cli" text GemischtText "-7/3"
pruefe "1/2*sqrt(2)" "$cli" text WurzelText "sqrt(2)/2"
pruefe "1/4*Pi" "$cli" text WurzelText "Pi/4"
pruefe "(2-sqrt(3))" "$cli" text SummenWurzelText "tan(Pi/12)"
pruefe "524287(PZ)" "$cli" text PFZText "2^19-1"
pruefe "2*2*2*3*3*5" "$cli" text PFZText "360"
pruefe "2*sqrt(2)=2,82842712475" "$cli" text ExaktText "sqrt(8)"
pruefe "3/4*Pi" "$cli" text PiText "3/4*Pi"
pruefe "=1/3" "$cli" text BruchZusatz "1/3"
QUORBEL_DEZIMALZEICHEN=. pruefe "2*sqrt(2)=2.82842712475" "$cli" text ExaktText "sqrt(8)"
pruefe "1307674368000" "$cli" wert "fak(15)"
pruefe "821641" "$cli" wert "PrZ(2^16)"
pruefe "5.7272727272727272725" "$cli" wert "1'1/2+4'5/22"
pruefe $'Hinweis: Neuen Parameter gesetzt:n=49\nHinweis: Neuen Parameter gesetzt:p=1/6\n0.11801157824469652611' "$cli" wert "Bin(6)"
exit $fehler
