#!/usr/bin/env bash
# The bash completion that quorbel-cli writes for the package: offers what the tool takes.
set -u
cli=$1
fehler=0
"$cli" --vervollstaendigung >/tmp/quorbel-vervollstaendigung.$$ || { echo "FEHLER --vervollstaendigung"; exit 1; }
# shellcheck disable=SC1090
source /tmp/quorbel-vervollstaendigung.$$ || fehler=1
rm -f /tmp/quorbel-vervollstaendigung.$$
[[ $(complete -p quorbel-cli 2>/dev/null) == *"-F _quorbel_cli"* ]] || { echo "FEHLER complete nicht registriert"; exit 1; }

angebot() {  # the words typed so far (the last one is being completed) -> sorted offers
  COMP_WORDS=(quorbel-cli "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _quorbel_cli
  [[ ${#COMPREPLY[@]} -eq 0 ]] || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
befehle=$("$cli" --help | sed -n '/^Befehle:$/,/^$/{s/^  \([a-z0-9]*\) .*/\1/p}' | sort | tr '\n' ' ')
[[ $(angebot "") == "--help --version $befehle" ]] || { echo "FEHLER Befehle: [$(angebot "")] erwartet [--help --version $befehle]"; fehler=1; }

faelle=(  # words | expected offers
  "bl|blatt "
  "blatt --ko|--komplex "
  "blatt --nicht|--nicht-umgekehrt "
  "rechne --|--antwort --help --pfz --wurzel "
  "termsuche --form Wurzel|Wurzelkombination Wurzelsumme: Wurzeltabelle "
  "termsuche --form Log:l|Log:lb Log:lg Log:ln "
  "blatt --komplex --antwort n|nein "
  "text Bruch|BruchText BruchZusatz "
  "text -p x=1 Gemischt|GemischtText "
  "wert -x |"
  "blatt --nenner |"
  "unbekannt --|"
)
for f in "${faelle[@]}"; do
  read -ra w <<<"${f%%|*}"
  [[ ${f%%|*} == *" " ]] && w+=("")
  erwartet=${f#*|}
  a=$(angebot "${w[@]}")
  [[ $a == "$erwartet" ]] || { echo "FEHLER '${f%%|*}': [$a] erwartet [$erwartet]"; fehler=1; }
done
exit $fehler
