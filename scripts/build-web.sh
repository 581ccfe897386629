#!/usr/bin/env bash
# Builds the web face into build-web/site/: the page (web/site/), the core as WebAssembly
# (spektron.js + spektron.wasm, built with emscripten in build-web/wasm/), the texts before it is
# loaded (vorab.js), Liberation Sans with its
# licence, the web app's icons (packaging/spektron-{192,512}.png) and the service worker with the
# build's file sums (offline.js). The folder is complete: any plain static web server can serve it.
# Beside it, build-web/spektron.html: the same page in one file, to be opened from disk.
# Usage: scripts/build-web.sh [site dir]   (the one file goes beside the site dir)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=${1:-$root/build-web/site}
site=$(mkdir -p "$site" && cd "$site" && pwd)
eine_datei=$(dirname "$site")/spektron.html
# A build directory of its own: the core's wasm tests build in build-wasm/ at the same time.
BUILD_TARGET=spektron_web "$root/scripts/build-wasm.sh" "$root/build-web/wasm"

rm -rf "$site"
mkdir -p "$site/fonts" "$site/icons"
cp "$root"/web/site/index.html "$root"/web/site/*.css "$root"/web/site/*.js "$root"/web/site/*.webmanifest "$site/"
cp "$root"/build-web/wasm/web/spektron.js "$root"/build-web/wasm/web/spektron.wasm "$site/"
# The texts the page shows before the module is loaded, from the core's catalog (vorab_texte is
# built with the module).
node "$root"/build-web/wasm/web/vorab_texte.js > "$site/vorab.js"
cp "$root"/packaging/spektron-192.png "$root"/packaging/spektron-512.png "$site/icons/"
fonts=/usr/share/fonts/truetype/liberation2
cp "$fonts/LiberationSans-Regular.ttf" "$fonts/LiberationSans-Bold.ttf" "$site/fonts/"
cp /usr/share/doc/fonts-liberation2/copyright "$site/fonts/LICENSE-LiberationSans.txt"
# Debian's acorn (node-acorn) reads the modules for the one file.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
node "$root/scripts/web-offline.mjs" "$site"
node "$root/scripts/web-eine-datei.mjs" "$site" "$eine_datei"
echo "web face built in $site and $eine_datei"
