#!/usr/bin/env bash
# Where the time of the redraw goes, counted: the core built natively on the software format with its
# operations counted (SPEKTRON_SOFT_EXTENDED, SPEKTRON_ZAEHLEN, in build-zaehlen/), then each part of
# the default redraw, the heaviest and a drag frame there with the operations it performs by kind.
# Usage: bench/redraw-zaehlen.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
[ -f build-zaehlen/CMakeCache.txt ] ||
  cmake -S . -B build-zaehlen -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="-DSPEKTRON_SOFT_EXTENDED -DSPEKTRON_ZAEHLEN" >/dev/null
cmake --build build-zaehlen -j"$(nproc)" --target spektron_bench_kern >/dev/null
build-zaehlen/spektron_bench_kern "$runs" --stufen
