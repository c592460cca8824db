#!/usr/bin/env bash
# Sets the project up (tools/setup.sh) and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only what the calculator needs: the tests and benchmarks are built by tools/test.sh.
bash tools/setup.sh complexcalc
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: the calculator runs inside an invisible virtual X server (xvfb-run)"
  echo "and shows nothing on any screen. End it with Ctrl+C."
  exec xvfb-run -a ./build/complexcalc
fi
exec ./build/complexcalc
