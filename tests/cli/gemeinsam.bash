# Shared by the CLI check scripts: pruefe compares stdout, stderr and exit status.
# Sourced, not run: the calling script sets cli and fehler (and pruefe_leerzeilen=1 to compare
# trailing empty lines of stdout too).
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
pruefe() {  # name, expected stdout, expected stderr, expected exit status, command...
  local name=$1 aus=$2 err=$3 rc=$4
  shift 4
  local a e r
  if [[ ${pruefe_leerzeilen:-0} == 1 ]]; then
    # The trailing x keeps trailing empty lines; the subshell hands on the command's status.
    a=$("$@" 2>"$tmp/err"; r=$?; echo x; exit $r); r=$?
    a=${a%x}
  else
    a=$("$@" 2>"$tmp/err"); r=$?
  fi
  e=$(cat "$tmp/err")
  if [[ "$a" != "$aus" || "$e" != "$err" || $r -ne $rc ]]; then
    echo "FEHLER $name:"
    echo "  stdout: [$a] erwartet [$aus]"
    echo "  stderr: [$e] erwartet [$err]"
    echo "  status: $r erwartet $rc"
    fehler=1
  fi
}
pruefe_status() {  # name, expected exit status, command... (output not compared)
  local name=$1 rc=$2
  shift 2
  "$@" >/dev/null 2>&1
  local r=$?
  if [[ $r -ne $rc ]]; then echo "FEHLER $name: status $r erwartet $rc"; fehler=1; fi
}
