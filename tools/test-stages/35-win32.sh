#!/usr/bin/env bash
# The Windows program under Wine, on a virtual X server with a Wine prefix of its own: built by
# tools/build-windows.sh, checked to need only the DLLs that Windows ships, driven by its test
# driver with real keyboard and mouse input in a full-stop and a comma locale, and installed,
# started and uninstalled silently by its installer, leaving nothing behind.
# A machine where Wine cannot run fails this stage; COMPLEXCALC_SKIP_WINDOWS=1 skips it, as it
# skips 30-windows (exit code 77, "skipped" in the summary).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/windows-stage.sh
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
    tr -d '\r' <"$work/driver.log" >&2
    echo "the Windows program failed its checks in $locale" >&2
    return 1
  fi
  tr -d '\r' <"$work/driver.log" >>"$log"
  tr -d '\r' <"$work/driver.log" | tail -n 1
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

status=0
exe=$(windows_path "$out/complexcalc.exe")
summary_stop=$(drive C.UTF-8 . "$exe") || status=1
summary_comma=$(drive de_DE.UTF-8 , "$exe") || status=1

# The installer, silently, for all users and then for the current user; each time the
# installed program starts and closes, and the uninstaller leaves nothing behind.
leftovers() {
  find "$WINEPREFIX/drive_c" \( -iname '*complexcalc*' -o -iname 'Калькулятор*' \) 2>/dev/null |
    grep -v '/windows/temp/' || true
  for root in HKLM HKCU; do
    for key in 'Software\Microsoft\Windows\CurrentVersion\Uninstall\ru.complexcalc.calculator' \
               'Software\ru.complexcalc.calculator'; do
      "$wine" reg query "$root\\$key" >/dev/null 2>&1 && echo "$root\\$key"
    done
  done
}
install_check() {  # install_check MODE FOLDER
  local mode=$1 folder=$2
  "$wine" "$(windows_path "$out/complexcalc-setup.exe")" /S "/$mode" && "$wineserver" -w
  local installed="$folder/complexcalc/complexcalc.exe"
  for file in "$installed" "$folder/complexcalc/LICENSE.txt" "$folder/complexcalc/uninstall.exe"; do
    [ -f "$file" ] || { echo "$mode: $file was not installed" >&2; return 1; }
  done
  find "$WINEPREFIX/drive_c" -name 'Калькулятор комплексных чисел.lnk' | grep -q . ||
    { echo "$mode: no Start-menu shortcut" >&2; return 1; }
  drive C.UTF-8 . "$(windows_path "$installed")" "start state" >/dev/null ||
    { echo "$mode: the installed program did not start as it should" >&2; return 1; }
  "$wine" "$(windows_path "$folder/complexcalc/uninstall.exe")" /S "/$mode" && "$wineserver" -w
  local left
  left=$(leftovers)
  [ -z "$left" ] || { echo "$mode: the uninstaller left $left" >&2; return 1; }
}
program_files="$WINEPREFIX/drive_c/Program Files"
user_programs="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs"
install_check AllUsers "$program_files" || status=1
install_check CurrentUser "$user_programs" || status=1

# The installer's pages, walked in Russian: the name reads well in every sentence, and the
# last page starts the program. Then it is removed as it was installed.
pages_check() {
  ensure_locales ru_RU || { echo "no Russian locale to run the installer in" >&2; return 1; }
  if ! LC_ALL=ru_RU.UTF-8 timeout 300 "$wine" "$out/tests/win32/win32_installer_pages.exe" \
      "$(windows_path "$out/complexcalc-setup.exe")" >"$work/pages.log" 2>&1; then
    tr -d '\r' <"$work/pages.log" >&2
    return 1
  fi
  "$wineserver" -w
  local mode folder
  for mode in AllUsers CurrentUser; do
    folder=$program_files
    [ "$mode" = CurrentUser ] && folder=$user_programs
    [ -f "$folder/complexcalc/uninstall.exe" ] || continue
    "$wine" "$(windows_path "$folder/complexcalc/uninstall.exe")" /S "/$mode" && "$wineserver" -w
  done
  local left
  left=$(leftovers)
  [ -z "$left" ] || { echo "after the installer's pages, the uninstaller left $left" >&2; return 1; }
  tr -d '\r' <"$work/pages.log" | tail -n 1
}
summary_pages=$(pages_check) || status=1

[ "$status" -eq 0 ] || fail "the Windows program or its installer failed a check (above)"
passed "the Windows program under Wine: its $imported_count imported functions all on Windows 7 SP1; $summary_stop checks in a full-stop locale, $summary_comma in a comma locale; installed, started and uninstalled for all users and per user; the installer's pages in Russian: $summary_pages checks"
