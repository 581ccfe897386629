#!/usr/bin/env bash
# Makes docs/spektron.png: the main window with its first picture, taken from the real program.
#
#   scripts/screenshot.sh [binary] [out.png]        (defaults: build/spektron, docs/spektron.png)
#
# Starts a private X server (Xvfb, 1280 x 1024, 24 bits, 96 dpi, no window manager) on a free display
# number, runs the program there on the xcb platform, waits until its window is mapped and its picture
# stands still (two grabs of the window 0.3 s apart are identical), and grabs the window alone with
# ImageMagick's import, so the image is exactly the client area. The program runs in the caller's
# locale; set LC_ALL (e.g. to de_DE.UTF-8, when installed) for the comma as decimal separator.
# Needs xvfb, xdotool and imagemagick (scripts/packages.sh lists them). X server and program end
# with the script, also on errors and Ctrl-C.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/spektron}
out=${2:-$root/docs/spektron.png}
[ -x "$bin" ] || { echo "no executable $bin (build first: scripts/build.sh build)" >&2; exit 2; }

work=$(mktemp -d)
xpid="" apid=""
cleanup() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# Xvfb picks a free display number itself and writes it to the pipe.
exec {numfd}<> <(:)
Xvfb -displayfd "$numfd" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xpid=$!
read -r -t 20 -u "$numfd" number || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
exec {numfd}<&-
export DISPLAY=":$number"

env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI QT_QPA_PLATFORM=xcb "$bin" >"$work/program.log" 2>&1 &
apid=$!

win=""
for _ in $(seq 200); do
  win=$(xdotool search --onlyvisible --name 'PROGRAMM +SPEKTRON' 2>/dev/null | tail -1 || true)
  [ -n "$win" ] && break
  kill -0 "$apid" 2>/dev/null || { echo "the program ended early:" >&2; tail -5 "$work/program.log" >&2; exit 1; }
  sleep 0.1
done
[ -n "$win" ] || { echo "no window named SPEKTRON appeared" >&2; exit 1; }

previous=""
for _ in $(seq 50); do
  sleep 0.3
  current=$(import -window "$win" rgb:- | md5sum)
  [ "$current" = "$previous" ] && break
  previous=$current
done

mkdir -p "$(dirname "$out")"
import -window "$win" "png:$out"
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "$out: ${WIDTH}x${HEIGHT} (the program window's client area)"
