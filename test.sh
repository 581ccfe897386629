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

scripts/build.sh build
# The web face (build-web/site/) and the node modules of its browser tests, which run in the suite.
command -v npm >/dev/null || scripts/ensure-packages.sh npm
scripts/build-web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"
# The Qt-free core and its unit tests again as WebAssembly, under node, in the page's WebAssembly build
# (build-web/wasm/), so that the core is compiled with emscripten once for both.
scripts/test-wasm.sh build-web/wasm

if [ "${1:-}" = "--sanitize" ]; then
  scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPEKTRON_SANITIZE=ON
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$(nproc)" -LE no_sanitize
  tests/fuzz/build_and_run.sh 60 build-fuzz
fi
