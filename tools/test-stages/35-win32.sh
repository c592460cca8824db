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
# Both locales run at the same time, the full-stop one in two halves, each run in a Wine prefix
# and on an X server of its own; a run counts only with the driver's closing line.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/windows-stage.sh
source tools/lib/windows-driver.sh
ensure_packages cmake make g++-mingw-w64-x86-64-posix nsis wine64 xvfb xauth locales

out="$PWD/build-windows"
mkdir -p "$out"
quietly "$out/stage-build.log" bash tools/build-windows.sh win32_tests
log="$out/stage.log"
: >"$log"

check_imports "$out/complexcalc.exe"

ensure_locales de_DE || fail "no comma locale to run the program in"

# Every session adds its starts to one count.
wine_tally=$(mktemp)
trap 'rm -f "$wine_tally" "$out"/summary-* "$out"/evidence-*' EXIT
export wine_tally
# The full-stop locale's groups in two halves at once, as its run is the stage's longest and
# the driver waits mostly on the program; the halves meet at one group, so none is left out.
halfway="separator change"
# What a failing run shows is kept apart and shown after all, one run at a time.
drive_in_session C.UTF-8 . "..$halfway" stop-1 >"$out/summary-stop-1" 2>"$out/evidence-stop-1" &
stop_first=$!
drive_in_session C.UTF-8 . "$halfway.." stop-2 >"$out/summary-stop-2" 2>"$out/evidence-stop-2" &
stop_second=$!
drive_in_session de_DE.UTF-8 , >"$out/summary-comma" 2>"$out/evidence-comma" &
comma_run=$!
status=0
for run in "$stop_first" "$stop_second" "$comma_run"; do wait "$run" || status=1; done
cat "$out"/evidence-stop-1 "$out"/evidence-stop-2 "$out/evidence-comma" >&2
cat "$out"/stage-stop-1.log "$out"/stage-stop-2.log "$out/stage-de_DE.UTF-8.log" >"$log" \
  2>/dev/null || true

[ "$status" -eq 0 ] || fail "the Windows program failed a check (above)"
wine_tally_within_bound || fail "$(wine_tally_line): more than 1 % of the starts"
# The two halves' closing lines, "N passed, 0 failed" each, as one.
stop=$(cat "$out/summary-stop-1" "$out/summary-stop-2" | awk '{n += $1} END {print n}')
passed "the Windows program under Wine: its $imported_count imported functions all on Windows 7 SP1; $stop passed, 0 failed checks in a full-stop locale (in two halves at once), $(cat "$out/summary-comma") in a comma locale; $(wine_tally_line)"
