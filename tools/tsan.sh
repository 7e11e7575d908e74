#!/usr/bin/env bash
# Builds the program and the core tests with ThreadSanitizer in its own tree
# (build-tsan/) and runs the tests of the many-source modes, whose sources are
# made on worker threads, with those of the work distribution, the signal
# thread and the source lists. Any report fails the run: the tests that run
# the program as a child see its exit status. tools/tsan.supp holds the
# suppressions, each for code that is not ours (Qt, HarfBuzz, fontconfig, the
# C library's time zone set-up that Qt calls) and is not built with the
# sanitizer, so that its own locking is not seen.
# usage: tools/tsan.sh [CTEST ARGS...]     (default: the many-source tests)
# From scratch it takes about 5 to 10 minutes on 8 cores of a busy machine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${VELTRANO_TSAN_BUILD:-$top/build-tsan}"
"$top/tools/setup.sh" >/dev/null   # the packages; the normal tree is built as a side effect

flags="-fsanitize=thread -fno-omit-frame-pointer"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread" \
        -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
fi
cmake --build "$build" -j"${VELTRANO_JOBS:-8}" --target core_tests veltrano veltrano_oberflaeche \
    schreibfehler

export TSAN_OPTIONS="suppressions=$top/tools/tsan.supp:halt_on_error=1:second_deadlock_stack=1:${TSAN_OPTIONS:-}"
muster='^(Arbeit|Quellen|Gliederung|SignalTest)\.|^VeltranoTest\.(PdfOverManySources|ImagesIntoAFolder|FoldersWithoutASource|WhatAFolderHolds|AFullSharedMemory|ControlBytesOfNames|AnOutputThatIsASource)'
[ $# -gt 0 ] || set -- -R "$muster"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${VELTRANO_JOBS:-8}" --timeout 900 "$@"
