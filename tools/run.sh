#!/usr/bin/env bash
# Sets up, builds and runs the program on the bundled demo: the desktop window
# when there is a display, otherwise the most complete headless output the
# program has (the demo's printed diagram as a PDF, else the element tree,
# else the token table), saying where it went.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
build="${VELTRANO_BUILD:-$top/build}"
exe="$build/veltrano"
demo="$build/demo.pas"
out="$top/out"
# The exit status of a mode that is not in this build yet.
fehlt=3

# versuche DATEI WORT...: runs veltrano with the words, stdout into DATEI
# (/dev/null to drop it); returns its status and shows its messages unless
# the mode is missing.
versuche() {
    local datei=$1 status=0 meldung
    shift
    meldung=$("$exe" "$@" 2>&1 >"$datei") || status=$?
    if [ "$status" -ne "$fehlt" ] && [ -n "$meldung" ]; then echo "$meldung" >&2; fi
    return "$status"
}

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    status=0
    versuche /dev/stdout "$demo" || status=$?
    [ "$status" -eq "$fehlt" ] || exit "$status"
    echo "The desktop window is not available yet; writing headless output instead."
fi

mkdir -p "$out"
status=0
versuche /dev/null --pdf "$out/demo.pdf" "$demo" || status=$?
if [ "$status" -eq 0 ]; then
    echo "The demo's printed diagram is in $out/demo.pdf"
    exit 0
fi
for modus in tree:json tokens:tokens; do
    [ "$status" -eq "$fehlt" ] || exit "$status"
    status=0
    datei="$out/demo.${modus#*:}"
    versuche "$datei" "--${modus%%:*}" "$demo" || status=$?
    if [ "$status" -eq 0 ]; then
        echo "The demo's --${modus%%:*} output is in $datei"
        exit 0
    fi
    rm -f "$datei"
done
echo "No headless mode is available yet." >&2
exit "$status"
