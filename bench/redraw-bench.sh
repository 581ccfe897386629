#!/usr/bin/env bash
# The redraw without pixels (arithmetic and texts; the same with every drawing operation recorded) of
# the start-up and the heaviest state, natively (the x87 unit's long double) and as WebAssembly under node
# (the same format in software, core/platform/x87_soft.h), side by side. Builds what is missing: build/spektron_bench_kern and
# build-wasm/spektron_bench_kern.js.
# Usage: bench/redraw-bench.sh [runs]      (median, min and max of the runs, after one warm-up)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
BUILD_TARGET=spektron_bench_kern scripts/build.sh build >/dev/null
BUILD_TARGET=spektron_bench_kern scripts/build-wasm.sh build-wasm >/dev/null
echo "native (x87, g++ -O3):"
build/spektron_bench_kern "$runs" --ziehen
echo "wasm under node $(node --version) (x87 format in software):"
node bench/redraw-bench.mjs build-wasm/spektron_bench_kern.js "$runs" --ziehen
