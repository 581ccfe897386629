#!/usr/bin/env bash
# Installs what is missing, builds everything (Release, in build/) and runs the whole test suite headless.
#   ./test.sh             the suite
#   ./test.sh --sanitize  also: the suite again under AddressSanitizer + UndefinedBehaviorSanitizer
#                         (build-asan/) and short libFuzzer runs of the entry check and the example
#                         reader (build-fuzz/)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen
# Each phase's start with the wall time and the minutes since the start, for CI logs.
start=$SECONDS
phase() { printf '\n=== %s (%s, +%dm%02ds)\n' "$1" "$(date -u +%H:%M:%S)" $(((SECONDS - start) / 60)) $(((SECONDS - start) % 60)); }

phase "native build"
scripts/build.sh build
# The web face (build-web/site/) and the node modules of its browser tests, which run in the suite.
command -v npm >/dev/null || scripts/ensure-packages.sh npm
phase "web build"
scripts/build-web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
phase "native tests"
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"
# The Qt-free core and its unit tests again as WebAssembly, under node, in the page's WebAssembly build
# (build-web/wasm/), so that the core is compiled with emscripten once for both.
phase "wasm tests"
scripts/test-wasm.sh build-web/wasm

if [ "${1:-}" = "--sanitize" ]; then
  phase "sanitizer build"
  scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPEKTRON_SANITIZE=ON
  phase "sanitizer tests"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$(nproc)" -LE no_sanitize
  phase "fuzz build and runs"
  tests/fuzz/build_and_run.sh 60 build-fuzz
fi
phase "done"
