#!/usr/bin/env bash
# Configures and builds the project in the given directory (Release unless told otherwise).
# Usage: scripts/build.sh <dir> [cmake configure arguments...]
# BUILD_TARGET=<target> builds only that target (run.sh builds only the program).
set -euo pipefail
dir=${1:-build}
shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
type_arg=()
[ -f "$dir/CMakeCache.txt" ] || type_arg=(-DCMAKE_BUILD_TYPE=Release)
# Configuring again is cheap and picks up test tools installed since the last run.
cmake -S "$root" -B "$dir" "${type_arg[@]}" "$@" >/dev/null
if [ -n "${BUILD_TARGET:-}" ]; then
  cmake --build "$dir" -j"$(nproc)" --target "$BUILD_TARGET"
else
  cmake --build "$dir" -j"$(nproc)"
fi
