#!/usr/bin/env bash
# Renders the bitmaps beside the scalable icon spektron.svg: packaging/spektron-48.png (the desktop's
# 48x48 icon) and spektron-192.png, spektron-512.png (the web app's icons, see web/site/manifest.webmanifest).
# Debian's ImageMagick passes SVG on to rsvg-convert, which a build machine rarely has, so this draws
# the same figure (frame, pulse, si curve; the si points are read from the SVG) with ImageMagick's own
# primitives at four times the size and scales it down. Run it after changing spektron.svg:
#   packaging/render-icon.sh
set -euo pipefail
cd "$(dirname "$0")"
render() {  # <size>
  local size=$1 k
  k=$(awk -v s="$size" 'BEGIN { printf "%.6f", 4 * s / 48 }')  # pixels per unit of the SVG's 48 grid
  # x,y pairs in SVG units -> pixels of the four-times canvas
  px() { awk -v k="$k" '{ for (i = 1; i <= NF; i++) { split($i, p, ","); printf "%.1f,%.1f ", k * p[1], k * p[2] } }'; }
  w() { awk -v k="$k" -v v="$1" 'BEGIN { printf "%.2f", k * v }'; }
  local points
  points=$(grep -o 'points="[^"]*"' spektron.svg | sed 's/points="//; s/"$//' | px)
  convert -size "$((4 * size))x$((4 * size))" xc:none \
    -fill white -stroke '#5a6b7d' -strokewidth "$(w 1.5)" \
    -draw "roundrectangle $(echo 1.5,1.5 46.5,46.5 6,6 | px)" \
    -fill none -stroke '#8a8a8a' -strokewidth "$(w 1)" \
    -draw "line $(echo 5,18.5 43,18.5 | px)" -draw "line $(echo 24,5 24,20 | px)" \
    -draw "line $(echo 5,39 43,39 | px)" \
    -stroke '#0000ff' -strokewidth "$(w 2.5)" \
    -draw "stroke-linejoin round stroke-linecap round polyline $(echo 6,18.5 18.5,18.5 18.5,7.5 29.5,7.5 29.5,18.5 42,18.5 | px)" \
    -stroke '#e00000' -strokewidth "$(w 2.2)" -draw "stroke-linejoin round polyline $points" \
    -resize "${size}x${size}" -define png:exclude-chunks=date,time "png32:spektron-$size.png"
  echo "packaging/spektron-$size.png written"
}
sizes=("$@")
[ $# -gt 0 ] || sizes=(48 192 512)
for size in "${sizes[@]}"; do render "$size"; done
