#!/usr/bin/env bash
# Start-up time and peak memory of the Windows program under Wine against a bare Win32 window of
# the same size built the same way, taking turns, on a virtual X server with a Wine prefix of
# its own: tools/bench-windows-startup.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-30}
bash tools/build-windows.sh startup_bare_win32 >/dev/null
[ -x build/bench/startup/startup_bench ] || bash tools/setup.sh startup_bench >/dev/null

work=$(mktemp -d)
xvfb=""
cleanup() {
  WINEPREFIX="$work/prefix" /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" WINEPREFIX="$work/prefix" WINEDEBUG=-all
timeout 300 /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
# The harness starts a program by its path: one small launcher for each, which becomes the
# Wine process itself. The Wine server stays up between the runs, as on a desktop.
for program in complexcalc startup_bare_win32; do
  printf '#!/bin/sh\nexec /usr/lib/wine/wine64 %q\n' "$PWD/build-windows/$program.exe" \
    >"$work/$program"
  chmod +x "$work/$program"
done
/usr/lib/wine/wineserver -p 2>/dev/null || true
build/bench/startup/startup_bench "$rounds" "$work/complexcalc" "$work/startup_bare_win32"
