#!/usr/bin/env bash
# Installs what is missing, builds everything (Release, in build/) and runs the whole test suite headless.
#   ./test.sh             the suite
#   ./test.sh --sanitize  also: the suite again under AddressSanitizer + UndefinedBehaviorSanitizer
#                         (build-asan/) and short libFuzzer runs of the entry check and the example
#                         reader (build-fuzz/); what CI runs (.ci/run)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
command -v npm >/dev/null || scripts/ensure-packages.sh npm
export QT_QPA_PLATFORM=offscreen

# Each phase's start with the wall time and the minutes since the start, for CI logs; beside the other
# side's work also on the console, whose output goes to a file until the side ends.
start=$SECONDS
seite=""
phase() {
  local zeile
  zeile=$(printf '=== %s%s (%s, +%dm%02ds)' "${seite:+$seite: }" "$1" "$(date -u +%H:%M:%S)" \
    $(((SECONDS - start) / 60)) $(((SECONDS - start) % 60)))
  printf '\n%s\n' "$zeile"
  if [ -n "$seite" ]; then echo "$zeile" >&3; fi
}

# Both faces built: the desktop program with its tests and the web face.
bauen() {
  phase "native build"
  scripts/build.sh build
  # The web face (build-web/site/) and the node modules of its browser tests, which run in the suite.
  phase "web build"
  scripts/build-web.sh
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
}
# Every test natively, the browser and end-to-end tests among them.
nativ_testen() {
  phase "native tests"
  ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"
}
# The Qt-free core and its unit tests again as WebAssembly, under node, in the page's WebAssembly build
# (build-web/wasm/, made by the web build), so that the core is compiled with emscripten once for both.
wasm_testen() {
  phase "wasm tests"
  scripts/test-wasm.sh build-web/wasm
}

# The suite's C++ tests under the sanitizers, and the fuzz targets built. -O1 with line tables (-g1): the
# same checks as -O2 -g and reports with file and line, in half the compile time. Not built: the
# benchmarks and the tools of tests that the sanitizer run leaves out (they are built in build/).
sanitized() {
  phase "sanitizer build"
  scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    -DSPEKTRON_SANITIZE=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
  phase "sanitizer tests"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$(nproc)" -LE no_sanitize
  phase "fuzz build"
  tests/fuzz/build_and_run.sh --nur-bauen build-fuzz
}

if [ "${1:-}" != "--sanitize" ]; then
  bauen
  nativ_testen
  wasm_testen
  phase "done"
  exit 0
fi

# Two sides at once: the native tests mostly wait (on Chromium, the X server, the program), the other
# side's builds use the cores meanwhile; the WebAssembly tests build in the web build's folder, so they
# start once the native side has made it. Each side writes its own log, printed when the side ends; the
# run fails if either does.
logs=build-logs
rm -rf "$logs"
mkdir -p "$logs"
exec 3>&1
(seite=native; bauen; touch "$logs/web-gebaut"; nativ_testen) > "$logs/native.log" 2>&1 &
pid_native=$!
warte_auf_web() {
  while [ ! -e "$logs/web-gebaut" ]; do
    if ! kill -0 "$pid_native" 2>/dev/null; then
      echo "wasm tests not run: the native side ended before its web build" >&2
      return 1
    fi
    sleep 2
  done
}
(seite=sanitizer-wasm; sanitized; warte_auf_web; wasm_testen) > "$logs/sanitizer-wasm.log" 2>&1 &
pid_sanitizer=$!
declare -A name=([$pid_native]=native [$pid_sanitizer]=sanitizer-wasm)
fehler=()
while [ ${#name[@]} -gt 0 ]; do
  rc=0
  wait -n -p fertig "${!name[@]}" || rc=$?
  printf '\n----- %s: log (%s) -----\n' "${name[$fertig]}" "$logs/${name[$fertig]}.log"
  cat "$logs/${name[$fertig]}.log"
  printf -- '----- %s: exit code %d -----\n' "${name[$fertig]}" "$rc"
  [ "$rc" = 0 ] || fehler+=("${name[$fertig]}")
  unset "name[$fertig]"
done
if [ ${#fehler[@]} -gt 0 ]; then
  echo "FAILED: ${fehler[*]} (logs in $logs/)" >&2
  exit 1
fi
# The fuzz targets last, each on a core of its own while nothing else runs.
phase "fuzz runs"
tests/fuzz/build_and_run.sh --nur-laufen 60 build-fuzz
phase "done"
