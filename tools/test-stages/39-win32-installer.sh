#!/usr/bin/env bash
# The Windows program's installer under Wine, on a virtual X server with a Wine prefix of its
# own, built by tools/build-windows.sh: silently it installs, starts and uninstalls the program
# for all users and per user, leaving nothing behind; over a running program, or a program file
# that another program holds, the installer and the uninstaller change nothing and exit with an
# error; walked page by page in Russian, its texts read well, Cancel asks first, a running
# program is asked to be closed, and the last page starts the program through the shell.
# COMPLEXCALC_SKIP_WINDOWS=1 skips it, as it skips 30-windows (exit code 77, "skipped" in the
# summary).
# Over a running calculator or a held file every file, the shortcut and the registered version
# stay as they were, and once it is closed the new version installs. On the pages every text
# quotes the name whole; Cancel asks first (No goes back, Yes leaves nothing installed); a
# running calculator is asked to be closed before any page and again before the files are
# written or removed (Cancel changes nothing, Retry goes on to the end). The registry is read
# with Wine's reg; a key that could not be read counts as neither absent nor as it was.
# The last page starts the calculator through the shell, not as the installer's child.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/windows-stage.sh
ensure_packages cmake make g++-mingw-w64-x86-64-posix nsis wine64 xvfb xauth locales

out="$PWD/build-windows"
mkdir -p "$out"
quietly "$out/installer-stage-build.log" bash tools/build-windows.sh win32_installer_tests
version=$(sed -n '1s/^complexcalc (\([0-9.]*\)).*/\1/p' packaging/changelog)
[ -n "$version" ] || fail "no version read from packaging/changelog"
# An older release to install over: the same script with an older version and another build
# of the calculator, whose file differs from the newer one's.
older_version=0.9.0
older_setup="$out/complexcalc-setup-$older_version.exe"
older_program="$out/tests/win32/complexcalc_older.exe"
quietly "$out/installer-older.log" makensis -V2 -WX -INPUTCHARSET UTF8 -DVERSION=$older_version \
  "-DPUBLISHER=The complexcalc developers" "-DPROGRAM=$older_program" -DLICENSE="$PWD/LICENSE" \
  -DICON="$PWD/resources/mainicon.ico" "-DOUTPUT=$older_setup" packaging/windows/complexcalc.nsi

if ! start_wine_session; then
  cat "$work/wineboot.log" 2>/dev/null || true
  fail "Wine could not make its prefix, or its X server did not start"
fi

setup=$(windows_path "$out/complexcalc-setup.exe")
older=$(windows_path "$older_setup")
steps() { wine_start "$(windows_path "$out/tests/win32/win32_installer_steps.exe")" "$@"; }
program_files="$WINEPREFIX/drive_c/Program Files"
user_programs="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\ru.complexcalc.calculator'
settings_key='Software\ru.complexcalc.calculator'

# reg_query ARGUMENTS...: what `reg query` prints, with its exit code: reg's own 1 for a key
# that is absent. A reading that Wine could not start twice in a row (wine_start's 125) is
# neither absent nor present.
reg_query() {
  local output code=0
  output=$(wine_start reg query "$@" 2>/dev/null | tr -d '\r'; exit "${PIPESTATUS[0]}") || code=$?
  [ "$code" -ne 125 ] || echo "Wine could not start reg.exe twice for $*" >&2
  [ -z "$output" ] || printf '%s\n' "$output"
  return "$code"
}

leftovers() {
  find "$WINEPREFIX/drive_c" \( -iname '*complexcalc*' -o -iname 'Калькулятор*' \) 2>/dev/null |
    grep -v '/windows/temp/' || true
  local code
  for root in HKLM HKCU; do
    for key in "$uninstall_key" "$settings_key"; do
      code=0
      reg_query "$root\\$key" >/dev/null || code=$?
      [ "$code" -eq 1 ] || echo "$root\\$key"
    done
  done
}

# Every installed file with its checksum, the shortcut, and both keys with their values: what
# a run that changes nothing leaves as it was.
installed_state() {
  local folder=$1/complexcalc
  (cd "$folder" 2>/dev/null && sha256sum -- * || true)
  find "$WINEPREFIX/drive_c" -name 'Калькулятор комплексных чисел.lnk' -printf '%P\n'
  for root in HKLM HKCU; do
    for key in "$uninstall_key" "$settings_key"; do
      reg_query "$root\\$key" /s || [ $? -eq 1 ] || echo "$root\\$key could not be read"
    done
  done
}

# registered MODE: the version that the uninstall entry of MODE names.
registered() {
  local root=HKLM
  [ "$1" = CurrentUser ] && root=HKCU
  { reg_query "$root\\$uninstall_key" /v DisplayVersion || true; } |
    awk '$1 == "DisplayVersion" {print $3}'
}

# The installer, silently, for all users and then for the current user; each time the
# installed program starts and closes, and the uninstaller leaves nothing behind.
install_check() {  # install_check MODE FOLDER
  local mode=$1 folder=$2
  wine_start "$setup" /S "/$mode" && "$wineserver" -w
  local installed="$folder/complexcalc/complexcalc.exe"
  for file in "$installed" "$folder/complexcalc/LICENSE.txt" "$folder/complexcalc/uninstall.exe"; do
    [ -f "$file" ] || { echo "$mode: $file was not installed" >&2; return 1; }
  done
  find "$WINEPREFIX/drive_c" -name 'Калькулятор комплексных чисел.lnk' | grep -q . ||
    { echo "$mode: no Start-menu shortcut" >&2; return 1; }
  if ! LC_ALL=C.UTF-8 wine_start --timeout 300 "$out/tests/win32/win32_driver.exe" \
      "$(windows_path "$installed")" . "start state" >"$work/driver.log" 2>&1; then
    show_test_log "$work/driver.log" "$out/tests/win32/win32_driver.exe" >&2
    echo "$mode: the installed program did not start as it should" >&2
    return 1
  fi
  wine_start "$(windows_path "$folder/complexcalc/uninstall.exe")" /S "/$mode" && "$wineserver" -w
  local left
  left=$(leftovers)
  [ -z "$left" ] || { echo "$mode: the uninstaller left $left" >&2; return 1; }
}

# Silently over a running program: an older release installed and started, the newer installer
# and then the uninstaller (which waits, given the folder, so that its exit code is seen) must
# each exit with an error and leave every file and value as it was; once the program is closed,
# the newer one installs and registers its own version, and the uninstaller removes it all.
running_check() {  # running_check MODE FOLDER
  local mode=$1 folder=$2 dir="$2/complexcalc" code before after
  wine_start "$older" /S "/$mode" && "$wineserver" -w
  [ "$(registered "$mode")" = "$older_version" ] ||
    { echo "$mode: the older release registered \"$(registered "$mode")\"" >&2; return 1; }
  steps start "$(windows_path "$dir/complexcalc.exe")" ||
    { echo "$mode: the installed program did not start" >&2; return 1; }
  before=$(installed_state "$folder")
  code=0
  wine_start "$setup" /S "/$mode" || code=$?
  after=$(installed_state "$folder")
  local status=0
  [ "$code" -ne 0 ] ||
    { echo "$mode: the installer over a running program exited with 0" >&2; status=1; }
  [ "$before" = "$after" ] || {
    echo "$mode: the installer over a running program changed what was installed:" >&2
    diff <(echo "$before") <(echo "$after") >&2
    status=1
  }
  code=0
  steps run "\"$(windows_path "$dir/uninstall.exe")\" /S /$mode _?=$(windows_path "$dir")" ||
    code=$?
  after=$(installed_state "$folder")
  [ "$code" -ne 0 ] ||
    { echo "$mode: the uninstaller with the program running exited with 0" >&2; status=1; }
  [ "$before" = "$after" ] || {
    echo "$mode: the uninstaller with the program running changed what was installed:" >&2
    diff <(echo "$before") <(echo "$after") >&2
    status=1
  }
  steps close || { echo "$mode: the program did not close" >&2; return 1; }
  wine_start "$setup" /S "/$mode" && "$wineserver" -w
  [ "$(registered "$mode")" = "$version" ] ||
    { echo "$mode: after the program closed, \"$(registered "$mode")\" is registered" >&2; status=1; }
  cmp -s "$dir/complexcalc.exe" "$out/complexcalc.exe" ||
    { echo "$mode: after the program closed, complexcalc.exe was not replaced" >&2; status=1; }
  wine_start "$(windows_path "$dir/uninstall.exe")" /S "/$mode" && "$wineserver" -w
  local left
  left=$(leftovers)
  [ -z "$left" ] || { echo "$mode: the uninstaller left $left" >&2; status=1; }
  return "$status"
}

# The program file held open by a program that shows no calculator window, so that the window
# lookup finds nothing: the installer and the uninstaller meet it only as they write or remove
# the file, and must then still exit with an error and leave the older installation whole.
held_check() {
  local mode=CurrentUser dir="$user_programs/complexcalc" code before after status=0 hold
  wine_start "$older" /S "/$mode" && "$wineserver" -w
  # Its "held" is read while it runs, so it is started as it is, not through wine_start.
  exec {hold}> >("$wine" "$(windows_path "$out/tests/win32/win32_installer_steps.exe")" hold \
    "$(windows_path "$dir/complexcalc.exe")" >"$work/hold.log" 2>&1)
  for _ in $(seq 100); do grep -qs held "$work/hold.log" && break; sleep 0.1; done
  grep -q held "$work/hold.log" || { cat "$work/hold.log" >&2; echo "nothing held the file" >&2; return 1; }
  before=$(installed_state "$user_programs")
  code=0
  wine_start "$setup" /S "/$mode" || code=$?
  after=$(installed_state "$user_programs")
  [ "$code" -ne 0 ] || { echo "held file: the installer exited with 0" >&2; status=1; }
  [ "$before" = "$after" ] || {
    echo "held file: the installer changed what was installed:" >&2
    diff <(echo "$before") <(echo "$after") >&2
    status=1
  }
  code=0
  steps run "\"$(windows_path "$dir/uninstall.exe")\" /S /$mode _?=$(windows_path "$dir")" ||
    code=$?
  after=$(installed_state "$user_programs")
  [ "$code" -ne 0 ] || { echo "held file: the uninstaller exited with 0" >&2; status=1; }
  [ "$before" = "$after" ] || {
    echo "held file: the uninstaller changed what was installed:" >&2
    diff <(echo "$before") <(echo "$after") >&2
    status=1
  }
  exec {hold}>&-
  "$wineserver" -w
  wine_start "$(windows_path "$dir/uninstall.exe")" /S "/$mode" && "$wineserver" -w
  local left
  left=$(leftovers)
  [ -z "$left" ] || { echo "held file: the uninstaller left $left" >&2; status=1; }
  return "$status"
}

status=0
install_check AllUsers "$program_files" || status=1
install_check CurrentUser "$user_programs" || status=1
running_check CurrentUser "$user_programs" || status=1
running_check AllUsers "$program_files" || status=1
held_check || status=1
# What the checks left, whether they passed or not, so that the pages start from nothing.
steps close >/dev/null 2>&1 || true
for mode in AllUsers CurrentUser; do
  folder=$program_files
  [ "$mode" = CurrentUser ] && folder=$user_programs
  [ -f "$folder/complexcalc/uninstall.exe" ] || continue
  wine_start "$(windows_path "$folder/complexcalc/uninstall.exe")" /S "/$mode" && "$wineserver" -w
done

# The pages, in Russian. pages SCENARIO SETUP [PROGRAM]: prints the pages program's count of
# checks; on a failure its whole output goes to stderr.
pages() {
  local scenario=$1
  shift
  if ! LC_ALL=ru_RU.UTF-8 wine_start --timeout 300 "$out/tests/win32/win32_installer_pages.exe" \
      "$scenario" "$@" >"$work/pages.log" 2>&1; then
    tr -d '\r' <"$work/pages.log" >&2
    echo "the pages, $scenario $1, failed" >&2
    return 1
  fi
  tr -d '\r' <"$work/pages.log" | awk '/ passed, / {print $1}'
}
page_checks=0
page_walks=0
# page_check WHAT SCENARIO SETUP [PROGRAM]: one walk of the pages, then `unchanged` or `clean`:
# what was installed is as it was before the walk, or nothing is left.
page_check() {
  local expect=$1 checks before after
  shift
  before=$(installed_state "$program_files")
  checks=$(pages "$@") || return 1
  page_checks=$((page_checks + checks))
  page_walks=$((page_walks + 1))
  if [ "$expect" = unchanged ]; then
    after=$(installed_state "$program_files")
    [ "$before" = "$after" ] || {
      echo "the pages, $1 $2, changed what was installed:" >&2
      diff <(echo "$before") <(echo "$after") >&2
      return 1
    }
  elif [ "$expect" = installed ]; then
    [ "$(registered AllUsers)" = "$version" ] && cmp -s "$program_files/complexcalc/complexcalc.exe" \
      "$out/complexcalc.exe" ||
      { echo "the pages, $1 $2, did not install version $version" >&2; return 1; }
  else
    local left
    left=$(leftovers)
    [ -z "$left" ] || { echo "the pages, $1 $2, left $left" >&2; return 1; }
  fi
}
pages_check() {
  ensure_locales ru_RU || { echo "no Russian locale to run the installer in" >&2; return 1; }
  local dir="$program_files/complexcalc" status=0
  local uninstaller program
  uninstaller=$(windows_path "$dir/uninstall.exe")
  program=$(windows_path "$dir/complexcalc.exe")
  page_check clean cancel "$setup" || status=1
  page_check installed walk "$setup" || status=1
  [ -f "$dir/uninstall.exe" ] && wine_start "$uninstaller" /S /AllUsers && "$wineserver" -w
  wine_start "$older" /S /AllUsers && "$wineserver" -w
  page_check unchanged running-cancel "$setup" "$program" || status=1
  page_check installed running-retry "$setup" "$program" || status=1
  page_check unchanged cancel "$uninstaller" || status=1
  page_check unchanged running-cancel "$uninstaller" "$program" || status=1
  page_check clean running-retry "$uninstaller" "$program" || status=1
  return "$status"
}
pages_check || status=1

[ "$status" -eq 0 ] || fail "the installer failed a check (above)"
wine_tally_within_bound || fail "$(wine_tally_line): more than 1 % of the starts"
passed "the installer under Wine: installed, started and uninstalled silently for all users and per user, leaving nothing; over a running program, and over a program file held open by another, it and the uninstaller exited with an error and changed nothing; its pages in Russian: $page_checks checks in $page_walks walks; $(wine_tally_line)"
