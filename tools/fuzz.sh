#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang in their own tree and runs one.
# usage: tools/fuzz.sh [HARNESS [SECONDS [RULES]]]   e.g. tools/fuzz.sh scanner_fuzz 600 classic
# RULES is classic, modern or both (the default: a bit of each input chooses).
# The corpus grows in build-fuzz/korpus/HARNESS; crashes land in
# build-fuzz/funde/HARNESS/ (replay one: VELTRANO_FUZZ_REGELN=RULES build-fuzz/HARNESS FILE).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
name="${1:-scanner_fuzz}"
sekunden="${2:-60}"
regeln="${3:-both}"
case "$regeln" in
classic | modern | both) ;;
*)
    echo "fuzz.sh: RULES is classic, modern or both" >&2
    exit 2
    ;;
esac
export VELTRANO_FUZZ_REGELN="$regeln"
build="${VELTRANO_FUZZ_BUILD:-$top/build-fuzz}"

if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh: clang++ is needed for libFuzzer" >&2
    exit 1
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVELTRANO_FUZZ=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target "$name" -j8

korpus="$build/korpus/$name"
funde="$build/funde/$name-$regeln"
mkdir -p "$korpus" "$funde"
if [ -z "$(ls -A "$korpus")" ]; then
    # Seeds: the bundled sources and a few small real units, with CR LF line ends.
    for f in "$top"/data/*.pas "$top"/tests/data/*.pas; do
        [ -f "$f" ] && cp "$f" "$korpus/"
    done
    if [ -d /usr/share/fpcsrc ]; then
        { find /usr/share/fpcsrc -name '*.pp' -size -8k 2>/dev/null || true; } | head -n 40 |
            while read -r f; do sed 's/$/\r/' "$f" >"$korpus/$(basename "$f")"; done || true
    fi
fi
woerter=()
[ -f "$top/fuzz/${name%_fuzz}.dict" ] && woerter=(-dict="$top/fuzz/${name%_fuzz}.dict")
exec "$build/$name" "$korpus" "${woerter[@]}" -max_total_time="$sekunden" -max_len=8192 \
    -artifact_prefix="$funde/" -print_final_stats=1
