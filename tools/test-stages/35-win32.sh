#!/usr/bin/env bash
# The Windows program under Wine, on a virtual X server with a Wine prefix of its own: built by
# tools/build-windows.sh, checked to need only the DLLs that Windows ships, driven by its test
# driver with real keyboard and mouse input in a full-stop and a comma locale. Its installer
# has a stage of its own, 39-win32-installer.
# A machine where Wine cannot run fails this stage; COMPLEXCALC_SKIP_WINDOWS=1 skips it, as it
# skips 30-windows (exit code 77, "skipped" in the summary).
# The driver's groups (tests/win32/DriverGroups.h): the start state, both commands, the field
# rules, the keyboard, the error dialog, a separator changed at run time, hostile regional
# settings set inside its process, a clipboard held open by another program, without text or
# of 100 MB with the program's peak memory, events that arrive while the error dialog is open,
# a monitor of another DPI and a window wider than the screen at 192 DPI, what a field selects
# as the focus comes in, Return and Enter pressed and held, the page keys and the wheel,
# double-clicks in the result lines, a 17-pixel message font before the start and while it
# runs (every control at its scaled place with its text whole, no two overlapping, the error
# dialog grown too), the fields' digits centred at 96, 144 and 192 DPI read from the screen,
# the ellipsis over a cut value read from the field's pixels, what a screen reader reads
# through MSAA from outside the program, and the live-region event of each new result line.
# Both locales run at the same time, each in a Wine prefix and on an X server of its own; a
# locale's run counts only with the driver's closing line.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/windows-stage.sh
ensure_packages cmake make g++-mingw-w64-x86-64-posix nsis wine64 xvfb xauth locales

out="$PWD/build-windows"
mkdir -p "$out"
quietly "$out/stage-build.log" bash tools/build-windows.sh win32_tests
log="$out/stage.log"
: >"$log"

# Every DLL it imports must be one that Windows itself ships.
imports=$(x86_64-w64-mingw32-objdump -p "$out/complexcalc.exe" | awk '/DLL Name:/ {print $3}')
shipped='kernel32|user32|gdi32|comctl32|msvcrt|advapi32|shell32|ole32|oleacc|oleaut32|uxtheme'
unexpected=$(grep -viE "^($shipped)\.dll\$" <<<"$imports" || true)
[ -z "$unexpected" ] || fail "complexcalc.exe imports DLLs that Windows does not ship: $unexpected"

# Every function it imports must exist on Windows 7 SP1: the list holds only such functions.
imported=$(x86_64-w64-mingw32-objdump -p "$out/complexcalc.exe" |
  awk '/DLL Name:/ {dll = tolower($3); next} /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ {print dll, $3}' |
  sort -u)
[ -n "$imported" ] || fail "no imported functions read from complexcalc.exe"
newer=$(comm -23 <(echo "$imported") <(grep -v '^#' tests/win32/windows7-imports.txt | sort -u))
[ -z "$newer" ] ||
  fail "complexcalc.exe imports functions not known to exist on Windows 7 SP1:" $'\n'"$newer"
imported_count=$(wc -l <<<"$imported")

ensure_locales de_DE || fail "no comma locale to run the program in"

# drive LOCALE DECIMAL PROGRAM [GROUP]: prints the driver's closing line; on a failure its
# whole output goes to stderr, as the caller keeps only what it prints.
drive() {
  local locale=$1 decimal=$2 program=$3
  shift 3
  if ! LC_ALL=$locale wine_start --timeout 900 "$out/tests/win32/win32_driver.exe" "$program" \
      "$decimal" "$@" >"$work/driver.log" 2>&1; then
    show_test_log "$work/driver.log" "$out/tests/win32/win32_driver.exe" >&2
    echo "the Windows program failed its checks in $locale" >&2
    return 1
  fi
  tr -d '\r' <"$work/driver.log" >"$work/stage.log"
  # Only the driver's closing line shows that it ran to its end, and not zero checks.
  local closing
  closing=$(tail -n 1 "$work/stage.log")
  if ! [[ $closing =~ ^[1-9][0-9]*\ passed,\ 0\ failed$ ]]; then
    cat "$work/stage.log" >&2
    echo "the driver ended in $locale without its closing line" >&2
    return 1
  fi
  echo "$closing"
}

# drive_in_session LOCALE DECIMAL: the driver in a Wine prefix and on an X server of this
# locale's own, so that both locales run at once; its log is added to the stage's.
drive_in_session() {
  if ! start_wine_session; then
    cat "$work/wineboot.log" >&2 2>/dev/null || true
    echo "Wine could not make its prefix, or its X server did not start" >&2
    return 1
  fi
  local code=0
  drive "$1" "$2" "$(windows_path "$out/complexcalc.exe")" || code=$?
  [ ! -f "$work/stage.log" ] || cp "$work/stage.log" "$out/stage-$1.log"
  return "$code"
}

# Both sessions add their starts to one count.
wine_tally=$(mktemp)
trap 'rm -f "$wine_tally" "$out"/summary-* "$out"/evidence-*' EXIT
export wine_tally
# What a failing locale shows is kept apart and shown after both, one locale at a time.
drive_in_session C.UTF-8 . >"$out/summary-stop" 2>"$out/evidence-stop" &
stop_run=$!
drive_in_session de_DE.UTF-8 , >"$out/summary-comma" 2>"$out/evidence-comma" &
comma_run=$!
status=0
wait "$stop_run" || status=1
wait "$comma_run" || status=1
cat "$out/evidence-stop" "$out/evidence-comma" >&2
cat "$out/stage-C.UTF-8.log" "$out/stage-de_DE.UTF-8.log" >"$log" 2>/dev/null || true

[ "$status" -eq 0 ] || fail "the Windows program failed a check (above)"
wine_tally_within_bound || fail "$(wine_tally_line): more than 1 % of the starts"
passed "the Windows program under Wine: its $imported_count imported functions all on Windows 7 SP1; $(cat "$out/summary-stop") checks in a full-stop locale, $(cat "$out/summary-comma") in a comma locale; $(wine_tally_line)"
