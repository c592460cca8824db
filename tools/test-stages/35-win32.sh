#!/usr/bin/env bash
# The Windows program under Wine, on a virtual X server with a Wine prefix of its own: built by
# tools/build-windows.sh, checked to need only the DLLs that Windows ships, driven by its test
# driver with real keyboard and mouse input in a full-stop and a comma locale. Its installer
# has a stage of its own, 39-win32-installer.
# A machine where Wine cannot run fails this stage; COMPLEXCALC_SKIP_WINDOWS=1 skips it, as it
# skips 30-windows (exit code 77, "skipped" in the summary).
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

if ! start_wine_session; then
  cat "$work/wineboot.log" 2>/dev/null || true
  fail "Wine could not make its prefix, or its X server did not start"
fi

ensure_locales de_DE || fail "no comma locale to run the program in"

# drive LOCALE DECIMAL PROGRAM [GROUP]: prints the driver's closing line; on a failure its
# whole output goes to stderr, as the caller keeps only what it prints.
drive() {
  local locale=$1 decimal=$2 program=$3
  shift 3
  if ! LC_ALL=$locale timeout 900 "$wine" "$out/tests/win32/win32_driver.exe" "$program" "$decimal" \
      "$@" >"$work/driver.log" 2>&1; then
    show_test_log "$work/driver.log" "$out/tests/win32/win32_driver.exe" >&2
    echo "the Windows program failed its checks in $locale" >&2
    return 1
  fi
  tr -d '\r' <"$work/driver.log" >>"$log"
  # Only the driver's closing line shows that it ran to its end, and not zero checks.
  local closing
  closing=$(tr -d '\r' <"$work/driver.log" | tail -n 1)
  if ! [[ $closing =~ ^[1-9][0-9]*\ passed,\ 0\ failed$ ]]; then
    tr -d '\r' <"$work/driver.log" >&2
    echo "the driver ended in $locale without its closing line" >&2
    return 1
  fi
  echo "$closing"
}

status=0
exe=$(windows_path "$out/complexcalc.exe")
summary_stop=$(drive C.UTF-8 . "$exe") || status=1
summary_comma=$(drive de_DE.UTF-8 , "$exe") || status=1

[ "$status" -eq 0 ] || fail "the Windows program failed a check (above)"
passed "the Windows program under Wine: its $imported_count imported functions all on Windows 7 SP1; $summary_stop checks in a full-stop locale, $summary_comma in a comma locale"
