# Sourced by the Windows stage and tools: a virtual X server and a Wine prefix of the caller's
# own, both ended and removed when the caller exits.
source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"
# Wine itself, started without address-space randomization (see wine64-fixed-heap).
wine=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine64-fixed-heap
wineserver=/usr/lib/wine/wineserver

# use_32bit_wine: the sessions started from here on are of 32-bit Windows (WINEARCH=win32),
# their programs started by Wine's 32-bit loader. It has no preloader either, but Linux starts
# a 32-bit program's heap within 32 MiB above the loader's 0x7d000000, far below 0x7ffe0000,
# so it needs no fixed heap.
use_32bit_wine() {
  wine=/usr/lib/wine/wine
  export WINEARCH=win32
}

# start_wine_session [SCREEN | --no-display]: sets $work (a scratch folder), DISPLAY and
# WINEPREFIX; --no-display starts no X server, for console programs. Fails, with Wine's log in
# $work/wineboot.log, when Wine cannot make its prefix. The stage's count of starts is
# $wine_tally, a file of its own unless the caller named one (sessions side by side share it).
start_wine_session() {
  work=$(mktemp -d)
  trap stop_wine_session EXIT
  : "${wine_tally:=$work/wine-starts}"
  : >>"$wine_tally"
  if [ "${1:-}" = --no-display ]; then
    export DISPLAY=
    unset WAYLAND_DISPLAY
  else
    start_virtual_display "$work" "${1:-1280x1024x24}" || return 1
  fi
  export WINEPREFIX="$work/prefix" WINEDEBUG=-all
  # The test programs add the starts they made themselves (tests/start/TStartTally.h).
  COMPLEXCALC_START_TALLY=$(windows_path "$wine_tally")
  export COMPLEXCALC_START_TALLY
  # The first start in a new prefix makes it, then runs the program it was given through
  # start.exe, whose start of it can fail as any start can ("ShellExecuteEx failed") after the
  # prefix is complete; so the prefix is judged by a program run in it.
  timeout 300 "$wine" wineboot -i >"$work/wineboot.log" 2>&1 || true
  # A program started in another locale while the first start's processes still ran sometimes
  # showed their separator instead of its own locale's.
  timeout 60 "$wineserver" -w
  local code=0
  wine_start --timeout 60 cmd /c exit 7 >>"$work/wineboot.log" 2>&1 || code=$?
  [ "$code" -eq 7 ] || return 1
  timeout 60 "$wineserver" -w
}

# A Unix path as Wine names it: C: is the prefix's drive_c, Z: the Unix root.
windows_path() {
  local path=$1
  if [[ $path == "$WINEPREFIX/drive_c/"* ]]; then
    path="C:/${path#"$WINEPREFIX/drive_c/"}"
  else
    path="Z:$path"
  fi
  echo "${path//\//\\}"
}

# wine_start [--timeout SECONDS] PROGRAM ARGUMENT...: runs PROGRAM under Wine and exits with
# its exit code; what it printed comes out once it has ended, stdout and stderr each to its own.
# When Wine could not start it at all and ran its start fallback instead, which says
# "ShellExecuteEx failed", none of the program's code ran: it is started once more. A second
# such failure in a row says so and exits with 125. A program that ran is never started again,
# whatever it did. Every start is counted in $wine_tally.
wine_start() {
  local limit=()
  if [ "$1" = --timeout ]; then
    limit=(timeout "$2")
    shift 2
  fi
  local out err code attempt
  out=$(mktemp) err=$(mktemp)
  for attempt in 1 2; do
    code=0
    "${limit[@]}" "$wine" "$@" >"$out" 2>"$err" || code=$?
    if ! grep -qs "ShellExecuteEx failed" "$out" "$err"; then
      echo "1 0" >>"$wine_tally"
      break
    fi
    echo "1 1" >>"$wine_tally"
    if [ "$attempt" -eq 2 ]; then
      echo "Wine failed to start $1 twice in a row" >&2
      code=125
    fi
  done
  cat "$out"
  cat "$err" >&2
  rm -f "$out" "$err"
  return "$code"
}

# The stage's starts, its own and its test programs', as one line: "Wine failed to start a
# process 1 time of 812".
wine_tally_line() {
  awk '{ starts += $1; failed += $2 }
    END { printf "Wine failed to start a process %d time%s of %d\n", failed,
      failed == 1 ? "" : "s", starts }' "$wine_tally"
}

# Fails once more than one start, and more than 1 % of them, needed another: a Wine that fails
# that often is a fault to look at, not noise to start around.
wine_tally_within_bound() {
  awk '{ starts += $1; failed += $2 } END { exit !(failed <= 1 || failed * 100 <= starts) }' \
    "$wine_tally"
}

stop_wine_session() {
  WINEPREFIX="$work/prefix" "$wineserver" -k >/dev/null 2>&1 || true
  stop_virtual_display
  rm -rf "$work"
}
