#!/usr/bin/env bash
# Help, version and wrong usage of quorbel-cli: exit codes, streams, and that every
# subcommand of the overview has its own help.
set -u
cli=$1
fehler=0
source "$(dirname "$0")/gemeinsam.bash"
projekt=$(sed -n 's/^project(Quorbel VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")

pruefe version "quorbel-cli $projekt" "" 0 "$cli" --version
befehle=$("$cli" --help | sed -n '/^Befehle:$/,/^$/{s/^  \([a-z0-9]*\) .*/\1/p}')
[[ -n $befehle ]] || { echo "FEHLER keine Befehle in --help"; fehler=1; }
for b in $befehle; do
  a=$("$cli" "$b" --help 2>"$tmp/err"); r=$?
  if [[ $r -ne 0 || -s $tmp/err || $a != "Aufruf:"$'\n'"  quorbel-cli $b "* || $a != *$'\n'"Optionen:"$'\n'* ]]; then
    echo "FEHLER $b --help: status $r, stderr [$(cat "$tmp/err")], stdout [$a]"; fehler=1
  fi
done

# Wrong usage: nothing on stdout, the usage lines on stderr, status 2.
falsch=(
  ""                          # no subcommand
  "unbekannt 1"
  "wert"                      # missing term
  "wert -x"                   # option without value
  "wert 1 2"
  "blatt --antwort vielleicht -"
  "blatt --maple --vorschau -"
  "termsuche --nenner x 2"
)
for f in "${falsch[@]}"; do
  read -ra w <<<"$f"
  a=$("$cli" "${w[@]}" 2>"$tmp/err" </dev/null); r=$?
  if [[ $r -ne 2 || -n $a ]] || ! grep -q '^Aufruf:$' "$tmp/err"; then
    echo "FEHLER falscher Aufruf '$f': status $r, stdout [$a], stderr [$(head -3 "$tmp/err")]"; fehler=1
  fi
done
# "--help" after "--" is a term, not a request for help.
pruefe hilfe-als-term "--help" "" 0 "$cli" vorbereitung -- --help
exit $fehler
