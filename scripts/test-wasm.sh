#!/usr/bin/env bash
# Builds the Qt-free core and its unit tests as WebAssembly (emscripten, default build-wasm/) and runs
# every test program under node through CTest.
# Usage: scripts/test-wasm.sh [dir]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-wasm}
scripts/build-wasm.sh "$dir"
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$(nproc)"
