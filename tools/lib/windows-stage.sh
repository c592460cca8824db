# Sourced from the project's root by the stages that run under Wine: the stage's report, its
# packages and the Wine session. COMPLEXCALC_SKIP_WINDOWS=1 skips the stage (exit code 77).
source tools/lib/stage-report.sh
skip_if_requested COMPLEXCALC_SKIP_WINDOWS
source tools/lib/packages.sh
source tools/lib/trees.sh
source tools/lib/wine-session.sh

# show_test_log LOG PROGRAM: a test program's output without Wine's carriage returns; after a
# line of code addresses that a stalled test program printed, the function of PROGRAM that
# holds each of them, read from its symbols.
show_test_log() {
  local log=$1 program=$2 line
  tr -d '\r' <"$log" | while IFS= read -r line; do
    echo "$line"
    [[ $line == *"code addresses on"*:* ]] || continue
    name_code_addresses "$program" ${line##*:}
  done
}

name_code_addresses() {
  local program=$1 address symbols
  shift
  symbols=$(x86_64-w64-mingw32-nm -C --defined-only "$program" | awk 'tolower($2) == "t"' | sort)
  [ -n "$symbols" ] || return 0
  for address in "$@"; do
    local best=? at type name
    while read -r at type name; do
      (( 16#$at <= address )) || break
      best=$name
    done <<<"$symbols"
    echo "    $address: $best"
  done
}
