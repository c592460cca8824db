#!/usr/bin/env bash
# Starts the Windows program under Wine on a virtual X server, computes in both panels by
# typing into it as a user would (xdotool), and writes the window's picture to
# docs/screenshot-windows.png. Usage: tools/screenshot-windows.sh [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/screenshot-windows.png}
source tools/lib/packages.sh
source tools/lib/wine-session.sh
source tools/lib/screenshot-computations.sh
ensure_packages wine64 xvfb xauth xdotool x11-utils imagemagick
bash tools/build-windows.sh >/dev/null

start_wine_session 1280x800x24

# A comma locale shows the regional separator at work; a typed "." becomes ",".
LC_ALL=ru_RU.UTF-8 "$wine" build-windows/complexcalc.exe &
window=$(xdotool search --sync --onlyvisible --name 'Калькулятор комплексных чисел' | head -1)
xdotool windowfocus --sync "$window"
sleep 1

# The first field takes the focus with a click.
geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
  /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}')
xdotool mousemove --window "$window" 90 75 click 1
xdotool key Home shift+End
type_computations

mkdir -p "$(dirname "$output")"
import -window root -crop "$geometry" +repage "$output"
echo "wrote $output ($geometry)"
