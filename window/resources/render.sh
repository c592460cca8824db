#!/usr/bin/env bash
# Renders the icon drawing into the committed images: PNGs at every size, the Windows .ico,
# and raw pixels for the Qt resource in the order of Qt's ARGB32 format on a little-endian
# machine, B, G, R, A, so that start-up neither decodes nor converts them.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
sizes=(256 128 64 48 32 16)
for s in "${sizes[@]}"; do
  rsvg-convert -w "$s" -h "$s" mainicon.svg -o "render-$s.png"
  convert "render-$s.png" PNG32:"mainicon-$s.png"
  convert "mainicon-$s.png" -depth 8 BGRA:"mainicon-$s.bgra"
  rm "render-$s.png"
done
convert $(for s in "${sizes[@]}"; do echo "mainicon-$s.png"; done) mainicon.ico
