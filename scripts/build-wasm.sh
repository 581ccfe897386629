#!/usr/bin/env bash
# Configures and builds the Qt-free core, its tests and the redraw benchmark as WebAssembly with
# Debian's emscripten, in the given directory (default build-wasm/, Release).
# Usage: scripts/build-wasm.sh [dir] [cmake configure arguments...]
# BUILD_TARGET=<target> builds only that target.
set -euo pipefail
dir=${1:-build-wasm}
shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
# Debian's node modules (acorn for emscripten's JavaScript optimiser) are not on node's own path.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
type_arg=()
[ -f "$dir/CMakeCache.txt" ] || type_arg=(-DCMAKE_BUILD_TYPE=Release)
emcmake cmake -S "$root" -B "$dir" "${type_arg[@]}" "$@" >/dev/null
if [ -n "${BUILD_TARGET:-}" ]; then
  cmake --build "$dir" -j"$(nproc)" --target "$BUILD_TARGET"
else
  cmake --build "$dir" -j"$(nproc)"
fi
