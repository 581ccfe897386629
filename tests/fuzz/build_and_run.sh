#!/usr/bin/env bash
# Builds the fuzz targets of the entry check and of the example reader with libFuzzer, AddressSanitizer
# and UBSan and runs each of them for the given time.
# Usage: tests/fuzz/build_and_run.sh [--nur-laufen] <seconds> [build dir] [-- extra libFuzzer options]
#        tests/fuzz/build_and_run.sh --nur-bauen [build dir]
#   --nur-bauen   only builds the targets (test.sh builds them beside other work and runs them later)
#   --nur-laufen  only runs the targets built before in the build dir
# The seed corpus is copied first, so that the corpus in the tree stays small; findings land in the
# build dir as crash-*/leak-*/timeout-* files.
# Needs clang-14 and libclang-rt-14-dev (scripts/ensure-packages.sh clang-14 libclang-rt-14-dev).
set -euo pipefail

schritte=bauen_laufen
case ${1:-} in
  --nur-bauen) schritte=bauen; shift ;;
  --nur-laufen) schritte=laufen; shift ;;
esac
sekunden=0
if [ "$schritte" != bauen ]; then
  if [ $# -lt 1 ]; then
    echo "usage: $0 [--nur-laufen] <seconds> [build dir] [-- libFuzzer options]" >&2
    echo "       $0 --nur-bauen [build dir]" >&2
    exit 2
  fi
  sekunden=$1
  shift
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
ziel="$root/build-fuzz"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
  ziel=$(realpath -m "$1")  # the run below happens inside it
  shift
fi
[ $# -gt 0 ] && [ "$1" = "--" ] && shift

cxx=${CXX_FUZZ:-clang++-14}
mkdir -p "$ziel"
kern=("$root"/core/*/*.cpp)
# One object per source, compiled side by side (-P: the machine's cores); both targets link from them.
objekt() { local rel=${1#"$root"/}; echo "$ziel/obj/${rel//\//_}.o"; }
if [ "$schritte" != laufen ]; then
  flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Wall -Wextra
    -I"$root/core/program" -I"$root/core/settings" -I"$root/core/platform"
    -I"$root/core/time" -I"$root/core/spectrum" -I"$root/core/diagrams" -I"$root/core/language" -I"$root/core/uebung")
  rm -rf "$ziel/obj"
  mkdir -p "$ziel/obj"
  # Every call has the same number of arguments, so that xargs -n cuts the list into calls.
  for f in "${kern[@]}" "$root"/tests/fuzz/fuzz_eingabe.cpp "$root"/tests/fuzz/fuzz_beispiel.cpp; do
    printf '%s\0' "$cxx" "${flags[@]}" -c "$f" -o "$(objekt "$f")"
  done | xargs -0 -n $((${#flags[@]} + 5)) -P "$(nproc)" env
  linke() {  # <target> <sources...>
    local name=$1 objekte=()
    shift
    for f in "$@"; do objekte+=("$(objekt "$f")"); done
    "$cxx" -fsanitize=fuzzer,address,undefined "${objekte[@]}" -o "$ziel/$name"
  }
  # The entry check words its boxes from the language catalog and shows the typed text as boxes show text from outside.
  linke fuzz_eingabe "$root/tests/fuzz/fuzz_eingabe.cpp" "$root/core/program/eingabe.cpp" "$root/core/program/fremdtext.cpp" \
    "$root/core/program/beispiel_texthilfen.cpp" "$root/core/language/texte.cpp" \
    "$root/core/platform/zahlformat.cpp" "$root/core/platform/zahl_lesen.cpp" "$root/core/platform/dezimal.cpp"
  # Opening an example goes through Steuerung, which draws and reads pictures: the whole native core.
  linke fuzz_beispiel "$root/tests/fuzz/fuzz_beispiel.cpp" "${kern[@]}"
fi
[ "$schritte" = bauen ] && exit 0

# Each target runs for the given time on a copy of its seed corpus; on two cores or more both at once
# (each its own core, as many runs as one after the other), each one's output printed after.
lauf() {  # <target> <seed folder> <dictionary> <max length>
  local korpus="$ziel/${2}"
  mkdir -p "$korpus"
  cp -n "$root/tests/fuzz/$2"/* "$korpus"/
  (cd "$ziel" && "./$1" -max_total_time="$sekunden" -print_final_stats=1 -max_len="$4" \
    -dict="$root/tests/fuzz/$3" -artifact_prefix="$ziel/$1-" "${extra[@]}" "$korpus")
}
extra=("$@")
if [ "$(nproc)" -lt 2 ]; then
  lauf fuzz_eingabe corpus eingabe.dict 4096
  lauf fuzz_beispiel corpus_beispiel beispiel.dict 8192
  exit 0
fi
lauf fuzz_eingabe corpus eingabe.dict 4096 > "$ziel/fuzz_eingabe.log" 2>&1 &
eingabe=$!
lauf fuzz_beispiel corpus_beispiel beispiel.dict 8192 > "$ziel/fuzz_beispiel.log" 2>&1 &
beispiel=$!
fehler=0
for z in eingabe beispiel; do
  rc=0
  wait "${!z}" || rc=$?
  echo "--- fuzz_$z (exit $rc) ---"
  cat "$ziel/fuzz_$z.log"
  [ "$rc" = 0 ] || fehler=1
done
exit "$fehler"
