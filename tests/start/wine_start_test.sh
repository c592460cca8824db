#!/usr/bin/env bash
# wine_start (tools/lib/wine-session.sh) with a stand-in for Wine that answers its next starts
# with Wine's start fallback: one such start is made again and counted, two in a row fail, and a
# program that ran is never started again, whatever its exit code.
#   wine_start_test.sh REPOSITORY
set -uo pipefail
source "$1/tools/lib/wine-session.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The stand-in: the first $FALLBACKS starts print the fallback and exit 1; the others print
# what they were given and exit with $CODE.
wine="$scratch/wine"
cat >"$wine" <<'STANDIN'
#!/usr/bin/env bash
starts=$(($(cat "$STANDIN_STARTS" 2>/dev/null || echo 0) + 1))
echo "$starts" >"$STANDIN_STARTS"
if [ "$starts" -le "$FALLBACKS" ]; then
  echo "Application could not be started, or no application associated with the specified file."
  echo "ShellExecuteEx failed: Internal error."
  exit 1
fi >&2
echo "ran $*"
exit "$CODE"
STANDIN
chmod +x "$wine"

passed=0
failed=0
# case_ NAME FALLBACKS CODE EXPECTED_EXIT EXPECTED_STARTS EXPECTED_OUTPUT EXPECTED_TALLY [SAID]:
# SAID is what stderr must hold.
case_() {
  local name=$1 exit=0 output
  export FALLBACKS=$2 CODE=$3 STANDIN_STARTS="$scratch/starts"
  rm -f "$STANDIN_STARTS"
  wine_tally="$scratch/tally"
  : >"$wine_tally"
  output=$(wine_start program.exe an-argument 2>"$scratch/stderr") || exit=$?
  local got="exit $exit, $(cat "$STANDIN_STARTS") starts, \"$output\", $(wine_tally_line)"
  local expected="exit $4, $5 starts, \"$6\", $7"
  if [ -n "${8:-}" ] && ! grep -qF "$8" "$scratch/stderr"; then got+=", stderr without \"$8\""; fi
  if [ "$got" = "$expected" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $name: $got; expected $expected" >&2
    cat "$scratch/stderr" >&2
  fi
}

case_ "a start that ran" 0 0 0 1 "ran program.exe an-argument" \
  "Wine failed to start a process 0 times of 1"
case_ "one fallback, then the program" 1 0 0 2 "ran program.exe an-argument" \
  "Wine failed to start a process 1 time of 2"
case_ "two fallbacks in a row" 2 0 125 2 "" "Wine failed to start a process 2 times of 2" \
  "Wine failed to start program.exe twice in a row"
case_ "a program that exits 3 is not started again" 0 3 3 1 "ran program.exe an-argument" \
  "Wine failed to start a process 0 times of 1"
case_ "its own exit code after a fallback" 1 1 1 2 "ran program.exe an-argument" \
  "Wine failed to start a process 1 time of 2"

# The bound: one failure is never too many; past that, at most 1 % of the starts.
bound() {  # bound STARTS FAILURES EXPECTED(within|beyond)
  wine_tally="$scratch/tally"
  : >"$wine_tally"
  echo "$(($1 - $2)) 0" >>"$wine_tally"
  echo "$2 $2" >>"$wine_tally"
  local got=beyond
  wine_tally_within_bound && got=within
  if [ "$got" = "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $2 of $1 starts: $got, expected $3" >&2
  fi
}
bound 3 1 within
bound 200 2 within
bound 199 2 beyond
bound 1000 11 beyond

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
