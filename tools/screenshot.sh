#!/usr/bin/env bash
# Starts the real calculator under a virtual X server, computes in both panels by typing into
# it as a user would (xdotool), and writes the window's picture to docs/screenshot.png.
# Usage: tools/screenshot.sh [path/to/complexcalc] [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/complexcalc}
output=${2:-docs/screenshot.png}
for tool in Xvfb xdotool xdpyinfo import; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run tools/setup.sh" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }

source tools/lib/virtual-display.sh
source tools/lib/screenshot-computations.sh
work=$(mktemp -d)
app=
cleanup() {
  [ -n "$app" ] && { kill "$app" 2>/dev/null || true; }
  stop_virtual_display
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_virtual_display "$work" 1280x800x24 || { echo "Xvfb did not start" >&2; exit 1; }

# A comma locale shows the regional separator at work; a typed "." becomes ",".
locale=C.UTF-8
locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$' && locale=ru_RU.UTF-8
LC_ALL=$locale "$program" &
app=$!
window=$(xdotool search --sync --onlyvisible --name 'Калькулятор комплексных чисел' | head -1)
xdotool windowfocus --sync "$window"
sleep 1

# The focus starts in numAbs1.
xdotool key ctrl+a
type_computations

mkdir -p "$(dirname "$output")"
geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
  /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}')
import -window root -crop "$geometry" +repage "$output"
echo "wrote $output ($geometry)"
