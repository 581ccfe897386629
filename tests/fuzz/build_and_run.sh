#!/usr/bin/env bash
# Builds the fuzz targets of the entry check and of the example reader with libFuzzer, AddressSanitizer
# and UBSan and runs each of them for the given time.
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
baue() {  # <target> <sources...>
  local name=$1
  shift
  "$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -Wall -Wextra \
    -I"$root/core/program" -I"$root/core/settings" -I"$root/core/platform" \
    -I"$root/core/time" -I"$root/core/spectrum" -I"$root/core/diagrams" -I"$root/core/language" -I"$root/core/uebung" \
    "$@" "$root/core/platform/zahlformat.cpp" "$root/core/platform/zahl_lesen.cpp" "$root/core/platform/dezimal.cpp" \
    -o "$ziel/$name"
}
# The entry check words its boxes from the language catalog and shows the typed text as boxes show text from outside.
baue fuzz_eingabe "$root/tests/fuzz/fuzz_eingabe.cpp" "$root/core/program/eingabe.cpp" "$root/core/program/fremdtext.cpp" \
  "$root/core/program/beispiel_texthilfen.cpp" \
  "$root/core/language/texte.cpp"
# Opening an example goes through Steuerung, which draws and reads pictures: the whole native core.
kern=()
for f in "$root"/core/*/*.cpp; do
  case $f in */zahlformat.cpp | */zahl_lesen.cpp | */dezimal.cpp) ;; *) kern+=("$f") ;; esac
done
baue fuzz_beispiel "$root/tests/fuzz/fuzz_beispiel.cpp" "${kern[@]}"

# Each target runs for the given time on a copy of its seed corpus.
lauf() {  # <target> <seed folder> <dictionary> <max length>
  local korpus="$ziel/${2}"
  mkdir -p "$korpus"
  cp -n "$root/tests/fuzz/$2"/* "$korpus"/
  (cd "$ziel" && "./$1" -max_total_time="$sekunden" -print_final_stats=1 -max_len="$4" \
    -dict="$root/tests/fuzz/$3" -artifact_prefix="$ziel/$1-" "${extra[@]}" "$korpus")
}
extra=("$@")
lauf fuzz_eingabe corpus eingabe.dict 4096
lauf fuzz_beispiel corpus_beispiel beispiel.dict 8192
