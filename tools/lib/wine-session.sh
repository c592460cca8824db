# Sourced by the Windows stage and tools: a virtual X server and a Wine prefix of the caller's
# own, both ended and removed when the caller exits.
source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"
# Wine itself, started without address-space randomization (see wine64-fixed-heap).
wine=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine64-fixed-heap
wineserver=/usr/lib/wine/wineserver

# start_wine_session [SCREEN | --no-display]: sets $work (a scratch folder), DISPLAY and
# WINEPREFIX; --no-display starts no X server, for console programs. Fails, with Wine's log in
# $work/wineboot.log, when Wine cannot make its prefix.
start_wine_session() {
  work=$(mktemp -d)
  trap stop_wine_session EXIT
  if [ "${1:-}" = --no-display ]; then
    export DISPLAY=
    unset WAYLAND_DISPLAY
  else
    start_virtual_display "$work" "${1:-1280x1024x24}" || return 1
  fi
  export WINEPREFIX="$work/prefix" WINEDEBUG=-all
  # The first start in a new prefix makes it, then runs the program it was given. Under load
  # that second step now and then found wineboot.exe unreadable and failed ("ShellExecuteEx
  # failed") after the prefix was complete; so the prefix is judged by a program run in it.
  timeout 300 "$wine" wineboot -i >"$work/wineboot.log" 2>&1 || true
  # A program started in another locale while the first start's processes still ran sometimes
  # showed their separator instead of its own locale's.
  timeout 60 "$wineserver" -w
  local code=0
  timeout 60 "$wine" cmd /c exit 7 >>"$work/wineboot.log" 2>&1 || code=$?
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

stop_wine_session() {
  WINEPREFIX="$work/prefix" "$wineserver" -k >/dev/null 2>&1 || true
  stop_virtual_display
  rm -rf "$work"
}
