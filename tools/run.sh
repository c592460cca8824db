#!/usr/bin/env bash
# Sets the project up (tools/setup.sh) and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only what the calculator needs: the tests and benchmarks are built by tools/test.sh.
bash tools/setup.sh complexcalc
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/complexcalc
fi

# No display: a desktop session of the calculator's own, an invisible virtual X server, a D-Bus
# session bus and a runtime folder, each ended or removed once the calculator has ended.
source tools/lib/packages.sh
source tools/lib/virtual-display.sh
ensure_packages dbus-daemon
work=$(mktemp -d)
bus=""
cleanup() {
  [ -n "$bus" ] && { kill "$bus" 2>/dev/null || true; }
  stop_virtual_display
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_virtual_display "$work" || { echo "Xvfb did not start" >&2; exit 1; }
# In a session of its own as the X server is, so that a Ctrl+C reaches the calculator alone.
setsid dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" \
  --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
bus=$!
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.1; done
[ -s "$work/bus" ] || { echo "no D-Bus session bus: $(cat "$work/bus.log")" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"

echo "No display here: the calculator runs inside an invisible virtual X server (Xvfb) and"
echo "shows nothing on any screen. End it with Ctrl+C."
# Ctrl+C ends the calculator; this script goes on, ends the rest and exits 0.
trap : INT
status=0
./build/complexcalc || status=$?
[ "$status" -eq $((128 + 2)) ] && status=0
exit "$status"
