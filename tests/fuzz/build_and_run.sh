#!/usr/bin/env bash
# Builds the fuzz target of the entry check with libFuzzer, AddressSanitizer and UBSan and runs it.
# Usage: tests/fuzz/build_and_run.sh <seconds> [build dir] [-- extra libFuzzer options]
# The seed corpus is copied first, so that the corpus in the tree stays small; findings land in the
# build dir as crash-*/leak-*/timeout-* files.
# Needs clang-14 and libclang-rt-14-dev (scripts/ensure-packages.sh clang-14 libclang-rt-14-dev).
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 <seconds> [build dir] [-- libFuzzer options]" >&2
  exit 2
fi
sekunden=$1
shift
root=$(cd "$(dirname "$0")/../.." && pwd)
ziel="$root/build-fuzz"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
  ziel=$(realpath -m "$1")  # the run below happens inside it
  shift
fi
[ $# -gt 0 ] && [ "$1" = "--" ] && shift

cxx=${CXX_FUZZ:-clang++-14}
mkdir -p "$ziel"
"$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Wall -Wextra \
  -I"$root/app" -I"$root/platform" \
  "$root/tests/fuzz/fuzz_eingabe.cpp" \
  "$root/app/eingabe.cpp" "$root/app/zustand.cpp" \
  "$root/platform/zahlformat.cpp" "$root/platform/zahl_lesen.cpp" \
  -o "$ziel/fuzz_eingabe"

korpus="$ziel/corpus"
mkdir -p "$korpus"
cp -n "$root"/tests/fuzz/corpus/* "$korpus"/

cd "$ziel"
exec ./fuzz_eingabe -max_total_time="$sekunden" -print_final_stats=1 -max_len=4096 \
  -dict="$root/tests/fuzz/eingabe.dict" -artifact_prefix="$ziel/" "$@" "$korpus"
