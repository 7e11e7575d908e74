#!/usr/bin/env bash
# Sets up, builds and runs the program on the bundled demo: the desktop window
# when there is a display, otherwise the demo's printed diagram as a PDF.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
build="${VELTRANO_BUILD:-$top/build}"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/veltrano" "$build/demo.pas"
fi
mkdir -p "$top/out"
"$build/veltrano" --pdf "$top/out/demo.pdf" "$build/demo.pas"
echo "No display: the demo's printed diagram is in $top/out/demo.pdf"
