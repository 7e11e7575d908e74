#!/usr/bin/env bash
# Sets up, builds (warnings about hidden names are errors), checks formatting and
# the layers' include arrows, and runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
"$top/tools/format_check.sh"
"$top/tools/schichten_check.sh"
build="${VELTRANO_BUILD:-$top/build}"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
