#!/usr/bin/env bash
# Renders the icon drawing into the committed images: PNGs at every size, the Windows .ico, and
# for the Qt resource every size in the layout of the X11 icon property _NET_WM_ICON: width and
# height as little-endian 32-bit words, then the raw pixels in the order of Qt's ARGB32 format on
# a little-endian machine, B, G, R, A, so that start-up neither decodes, converts nor copies them.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
sizes=(256 128 64 48 32 16)
word() {
  printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) \
    $(($1 >> 24 & 255)))"
}
: >mainicon.netwm
for s in "${sizes[@]}"; do
  rsvg-convert -w "$s" -h "$s" mainicon.svg -o "render-$s.png"
  convert "render-$s.png" PNG32:"mainicon-$s.png"
  { word "$s"; word "$s"; convert "mainicon-$s.png" -depth 8 BGRA:-; } >>mainicon.netwm
  rm "render-$s.png"
done
convert $(for s in "${sizes[@]}"; do echo "mainicon-$s.png"; done) mainicon.ico
