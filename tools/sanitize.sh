#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer
# in its own tree (build-asan/) and runs it. Any report fails the run.
# usage: tools/sanitize.sh [CTEST ARGS...]     e.g. tools/sanitize.sh -R Rahmen
# From scratch it takes about 4 to 11 minutes (build and tests, 8 cores of a
# busy machine; ccache makes later runs quicker); it is not part of
# tools/test.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${VELTRANO_ASAN_BUILD:-$top/build-asan}"
"$top/tools/setup.sh" >/dev/null   # the packages; the normal tree is built as a side effect

# GCC 12 miscompiles the null check of a member call on a thread-local object
# (it branches on flags left by an unrelated instruction) and reports a null
# pointer that is not there; ASan still catches real null dereferences.
flags="-fsanitize=address,undefined -fno-sanitize=null -fno-omit-frame-pointer -fno-sanitize-recover=all"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fi
cmake --build "$build" -j"${VELTRANO_JOBS:-8}"

# The full-disk library of the tests is preloaded before the sanitizer's
# runtime; that order is intended.
export ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$top/tools/lsan.supp:${LSAN_OPTIONS:-}"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${VELTRANO_JOBS:-8}" --timeout 600 "$@"
