#!/usr/bin/env bash
# Renders packaging/spektron-48.png, the 48x48 bitmap beside the scalable icon spektron.svg.
# Debian's ImageMagick passes SVG on to rsvg-convert, which a build machine rarely has, so this draws
# the same figure (frame, pulse, si curve; the si points are read from the SVG) with ImageMagick's own
# primitives at four times the size and scales it down. Run it after changing spektron.svg:
#   packaging/render-icon.sh
set -euo pipefail
cd "$(dirname "$0")"
points=$(grep -o 'points="[^"]*"' spektron.svg | sed 's/points="//; s/"$//' |
  awk '{ for (i = 1; i <= NF; i++) { split($i, p, ","); printf "%.1f,%.1f ", 4 * p[1], 4 * p[2] } }')
convert -size 192x192 xc:none \
  -fill white -stroke '#5a6b7d' -strokewidth 6 -draw "roundrectangle 6,6 186,186 24,24" \
  -fill none -stroke '#8a8a8a' -strokewidth 4 \
  -draw "line 20,74 172,74" -draw "line 96,20 96,80" -draw "line 20,156 172,156" \
  -stroke '#0000ff' -strokewidth 10 \
  -draw "stroke-linejoin round stroke-linecap round polyline 24,74 74,74 74,30 118,30 118,74 168,74" \
  -stroke '#e00000' -strokewidth 9 -draw "stroke-linejoin round polyline $points" \
  -resize 48x48 png32:spektron-48.png
echo "packaging/spektron-48.png written"
