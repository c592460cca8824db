# Sourced after tools/lib/windows-stage.sh by the stages that drive the Windows program in
# $out (a tree of tools/build-windows.sh) with its test driver: 35-win32 and 31-win32-i686.

# check_imports PROGRAM: fails the stage unless every DLL PROGRAM imports is one that Windows
# itself ships and every function it imports exists on Windows 7 SP1, the list
# tests/win32/windows7-imports.txt holding only such functions. Sets imported_count.
check_imports() {
  local program=$1 name imports unexpected imported newer
  name=$(basename "$program")
  imports=$(x86_64-w64-mingw32-objdump -p "$program" | awk '/DLL Name:/ {print $3}')
  local shipped='kernel32|user32|gdi32|comctl32|msvcrt|advapi32|shell32|ole32|oleacc|oleaut32|uxtheme'
  unexpected=$(grep -viE "^($shipped)\.dll\$" <<<"$imports" || true)
  [ -z "$unexpected" ] || fail "$name imports DLLs that Windows does not ship: $unexpected"
  imported=$(x86_64-w64-mingw32-objdump -p "$program" |
    awk '/DLL Name:/ {dll = tolower($3); next} /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ {print dll, $3}' |
    sort -u)
  [ -n "$imported" ] || fail "no imported functions read from $name"
  newer=$(comm -23 <(echo "$imported") <(grep -v '^#' tests/win32/windows7-imports.txt | sort -u))
  [ -z "$newer" ] ||
    fail "$name imports functions not known to exist on Windows 7 SP1:" $'\n'"$newer"
  imported_count=$(wc -l <<<"$imported")
}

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

# drive_in_session LOCALE DECIMAL [GROUPS NAME]: the driver, or the GROUPS of it that the
# driver's third argument names, in a Wine prefix and on an X server of this run's own, so that
# runs can go at once; its log is kept as $out/stage-NAME.log (NAME the locale by default).
drive_in_session() {
  local locale=$1 decimal=$2 groups=() name=$1
  [ $# -lt 4 ] || { groups=("$3"); name=$4; }
  if ! start_wine_session; then
    cat "$work/wineboot.log" >&2 2>/dev/null || true
    echo "Wine could not make its prefix, or its X server did not start" >&2
    return 1
  fi
  local code=0
  drive "$locale" "$decimal" "$(windows_path "$out/complexcalc.exe")" "${groups[@]}" || code=$?
  [ ! -f "$work/stage.log" ] || cp "$work/stage.log" "$out/stage-$name.log"
  return "$code"
}
