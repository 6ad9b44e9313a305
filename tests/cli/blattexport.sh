#!/usr/bin/env bash
# "quorbel-cli blatt --maple" and "--vorschau": the clipboard text of the Maple export
# and the export preview of a computed sheet.
set -u
cli=$1
fehler=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
pruefe() {  # name, expected stdout, expected exit status, command...
  local name=$1 aus=$2 rc=$3
  shift 3
  local a r
  a=$("$@" 2>/dev/null); r=$?
  if [[ "$a" != "$aus" || $r -ne $rc ]]; then
    echo "FEHLER $name:"
    echo "  stdout: [$a] erwartet [$aus]"
    echo "  status: $r erwartet $rc"
    fehler=1
  fi
}
export QUORBEL_DEZIMALZEICHEN=,

printf 'x=sqrt(2)+sqrt(3)\r\na=5  Seite\r\n\r\nint(x)\r\nabc=1234567890\r\nabcd=1234567890\r\nw=sin(30\xb0)\r\n' >"$tmp/m.txt"
pruefe maple "restart:
x:=simplify(sqrt(2)+sqrt(3));
a:=5; # Seite
Int(x);
abc:=1234567890;
abcd:=simplify(1234567890);
w:=simplify(sin(30*Pi/180));" 0 "$cli" blatt --maple "$tmp/m.txt"

printf 'sqrt(8)\na=5  Seite\nln(7)+sqrt(3)\n  Text\n' >"$tmp/v.txt"
pruefe vorschau "sqrt(8)=2*sqrt(2)=2,828427125  
a=5   Seite
ln(7)+sqrt(3)=3,677960957  
   Text" 0 "$cli" blatt --vorschau "$tmp/v.txt"
pruefe ohne-feld2 "sqrt(8)=2*sqrt(2)  
a=5   Seite
ln(7)+sqrt(3)=3,677960957  
   Text" 0 "$cli" blatt --vorschau --ohne-feld2 "$tmp/v.txt"
pruefe nicht-umgekehrt "sqrt(8)=2,828427125=2*sqrt(2)  " 0 "$cli" blatt --vorschau --nicht-umgekehrt - <<<'sqrt(8)'
pruefe ohne-feld3 "sqrt(8)=2,828427125  " 0 "$cli" blatt --vorschau --ohne-feld3 - <<<'sqrt(8)'
pruefe nur-feld3 "sqrt(8)=2*sqrt(2)
a=5=5" 0 "$cli" blatt --vorschau --nur-feld3 "$tmp/v.txt"

# Preview switches without --vorschau, and both outputs at once, are wrong usage.
pruefe falsch1 "" 2 "$cli" blatt --ohne-feld2 "$tmp/v.txt"
pruefe falsch2 "" 2 "$cli" blatt --maple --vorschau "$tmp/v.txt"
exit $fehler
