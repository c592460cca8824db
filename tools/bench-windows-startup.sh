#!/usr/bin/env bash
# Start-up time and peak memory of the Windows program under Wine against a bare Win32 window of
# the same size built the same way, against that window with the program's manifest and the
# visual styles' common controls loaded (what any themed Win32 program pays), and against the
# themed window with the controls of the layout table and none of the program's own logic,
# taking turns, on a virtual X server with a Wine prefix of its own:
# tools/bench-windows-startup.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-30}
bash tools/build-windows.sh startup_bare_win32 startup_themed_win32 startup_controls_win32 \
  >/dev/null
[ -x build/bench/startup/startup_bench ] || bash tools/setup.sh startup_bench >/dev/null

source tools/lib/wine-session.sh
start_wine_session
# The harness starts a program by its path: one small launcher for each, which becomes the
# Wine process itself. The Wine server stays up between the runs, as on a desktop.
for program in complexcalc startup_bare_win32 startup_themed_win32 startup_controls_win32; do
  printf '#!/bin/sh\nexec %q %q\n' "$wine" "$PWD/build-windows/$program.exe" \
    >"$work/$program"
  chmod +x "$work/$program"
done
"$wineserver" -p 2>/dev/null || true
build/bench/startup/startup_bench "$rounds" "$work/complexcalc" "$work/startup_controls_win32" \
  "$work/startup_themed_win32" "$work/startup_bare_win32"
