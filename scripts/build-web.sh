#!/usr/bin/env bash
# Builds the web face into build-web/site/: the page (web/site/), the core as WebAssembly
# (spektron.js + spektron.wasm, built with emscripten in build-web/wasm/) and Liberation Sans with its
# licence. The folder is complete: any plain static web server can serve it.
# Usage: scripts/build-web.sh [site dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=${1:-$root/build-web/site}
# A build directory of its own: the core's wasm tests build in build-wasm/ at the same time.
BUILD_TARGET=spektron_web "$root/scripts/build-wasm.sh" "$root/build-web/wasm"

rm -rf "$site"
mkdir -p "$site/fonts"
cp "$root"/web/site/index.html "$root"/web/site/*.css "$root"/web/site/*.js "$site/"
cp "$root"/build-web/wasm/web/spektron.js "$root"/build-web/wasm/web/spektron.wasm "$site/"
fonts=/usr/share/fonts/truetype/liberation2
cp "$fonts/LiberationSans-Regular.ttf" "$fonts/LiberationSans-Bold.ttf" "$site/fonts/"
cp /usr/share/doc/fonts-liberation2/copyright "$site/fonts/LICENSE-LiberationSans.txt"
echo "web face built in $site"
