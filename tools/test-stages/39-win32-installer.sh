#!/usr/bin/env bash
# The Windows program's installer under Wine, on a virtual X server with a Wine prefix of its
# own, built by tools/build-windows.sh: silently it installs, starts and uninstalls the program
# for all users and per user, leaving nothing behind; walked page by page in Russian, its texts
# read well and the last page starts the program.
# COMPLEXCALC_SKIP_WINDOWS=1 skips it, as it skips 30-windows (exit code 77, "skipped" in the
# summary).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/windows-stage.sh
ensure_packages cmake make g++-mingw-w64-x86-64-posix nsis wine64 xvfb xauth locales

out="$PWD/build-windows"
mkdir -p "$out"
quietly "$out/installer-stage-build.log" bash tools/build-windows.sh win32_installer_tests

if ! start_wine_session; then
  cat "$work/wineboot.log" 2>/dev/null || true
  fail "Wine could not make its prefix, or its X server did not start"
fi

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

setup=$(windows_path "$out/complexcalc-setup.exe")
program_files="$WINEPREFIX/drive_c/Program Files"
user_programs="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\ru.complexcalc.calculator'
settings_key='Software\ru.complexcalc.calculator'

leftovers() {
  find "$WINEPREFIX/drive_c" \( -iname '*complexcalc*' -o -iname 'Калькулятор*' \) 2>/dev/null |
    grep -v '/windows/temp/' || true
  for root in HKLM HKCU; do
    for key in "$uninstall_key" "$settings_key"; do
      "$wine" reg query "$root\\$key" >/dev/null 2>&1 && echo "$root\\$key"
    done
  done
}

# The installer, silently, for all users and then for the current user; each time the
# installed program starts and closes, and the uninstaller leaves nothing behind.
install_check() {  # install_check MODE FOLDER
  local mode=$1 folder=$2
  "$wine" "$setup" /S "/$mode" && "$wineserver" -w
  local installed="$folder/complexcalc/complexcalc.exe"
  for file in "$installed" "$folder/complexcalc/LICENSE.txt" "$folder/complexcalc/uninstall.exe"; do
    [ -f "$file" ] || { echo "$mode: $file was not installed" >&2; return 1; }
  done
  find "$WINEPREFIX/drive_c" -name 'Калькулятор комплексных чисел.lnk' | grep -q . ||
    { echo "$mode: no Start-menu shortcut" >&2; return 1; }
  if ! LC_ALL=C.UTF-8 timeout 300 "$wine" "$out/tests/win32/win32_driver.exe" \
      "$(windows_path "$installed")" . "start state" >"$work/driver.log" 2>&1; then
    tr -d '\r' <"$work/driver.log" >&2
    echo "$mode: the installed program did not start as it should" >&2
    return 1
  fi
  "$wine" "$(windows_path "$folder/complexcalc/uninstall.exe")" /S "/$mode" && "$wineserver" -w
  local left
  left=$(leftovers)
  [ -z "$left" ] || { echo "$mode: the uninstaller left $left" >&2; return 1; }
}

status=0
install_check AllUsers "$program_files" || status=1
install_check CurrentUser "$user_programs" || status=1

# The installer's pages, walked in Russian: the name reads well in every sentence, and the
# last page starts the program. Then it is removed as it was installed.
pages_check() {
  ensure_locales ru_RU || { echo "no Russian locale to run the installer in" >&2; return 1; }
  if ! LC_ALL=ru_RU.UTF-8 timeout 300 "$wine" "$out/tests/win32/win32_installer_pages.exe" \
      "$setup" >"$work/pages.log" 2>&1; then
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
  tr -d '\r' <"$work/pages.log" | tail -n 1 | awk '{print $1}'
}
summary_pages=$(pages_check) || status=1

[ "$status" -eq 0 ] || fail "the installer failed a check (above)"
passed "the installer under Wine: installed, started and uninstalled silently for all users and per user, leaving nothing; its pages in Russian: $summary_pages checks"
