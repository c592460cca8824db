#!/usr/bin/env bash
# Sets the project up (tools/setup.sh) and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting the calculator under a virtual X server (xvfb-run)."
  exec xvfb-run -a ./build/complexcalc
fi
exec ./build/complexcalc
