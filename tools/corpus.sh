#!/usr/bin/env bash
# Runs "veltrano --tree" and "veltrano --trace --unfold" over every .pas and .pp
# file under a directory (default /usr/share/fpcsrc, Debian's fpc-source) and
# reports every crash, hang or unexpected exit (status 1 is expected only for
# an empty file). Prints a summary; exits non-zero when anything was reported.
#   tools/corpus.sh [DIRECTORY] [SECONDS-PER-RUN] [PARALLEL-RUNS]
# VELTRANO_MODES names other modes, separated by ";" (e.g. "--tokens").
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
exe="${VELTRANO_EXE:-${VELTRANO_BUILD:-$top/build}/veltrano}"
wurzel="${1:-/usr/share/fpcsrc}"
frist="${2:-30}"
parallel="${3:-8}"
modi="${VELTRANO_MODES:---tree;--trace --unfold}"
[ -x "$exe" ] || { echo "no executable at $exe (run tools/setup.sh first)" >&2; exit 2; }
[ -d "$wurzel" ] || { echo "no directory $wurzel (apt-get install fpc-source)" >&2; exit 2; }

ini=$(mktemp)
trap 'rm -f "$ini"' EXIT

# One file, every mode: prints "ok", "empty" or one report line per mode.
pruefe() {
    local datei="$1" status meldung grund modus
    local -a liste
    IFS=';' read -ra liste <<<"$modi"
    for modus in "${liste[@]}"; do
        status=0
        # shellcheck disable=SC2086 # a mode may be two words
        meldung=$(timeout -s KILL "$frist" "$exe" --settings "$ini" $modus "$datei" 2>&1 >/dev/null) ||
            status=$?
        if [ "$status" -eq 0 ]; then
            echo "ok"
        elif [ "$status" -eq 1 ] && [ ! -s "$datei" ]; then
            echo "empty"
        else
            case "$status" in
            137) grund="hang (killed after ${frist}s)" ;;
            12[0-9] | 13[0-9] | 14[0-9] | 15[0-9]) grund="crash (signal $((status - 128)))" ;;
            *) grund="exit $status" ;;
            esac
            echo "$grund: $modus $datei${meldung:+: $(echo "$meldung" | tail -n 1)}"
        fi
    done
}
export -f pruefe
export exe ini frist modi

ergebnis=$(find "$wurzel" -type f \( -name '*.pas' -o -name '*.pp' \) -print0 | sort -z |
    xargs -0 -n 1 -P "$parallel" bash -c 'pruefe "$1"' _)
dateien=$(find "$wurzel" -type f \( -name '*.pas' -o -name '*.pp' \) | wc -l)
gut=$(grep -c '^ok$' <<<"$ergebnis")
leer=$(grep -c '^empty$' <<<"$ergebnis")
berichte=$(grep -v -e '^ok$' -e '^empty$' <<<"$ergebnis" | sort)
schlecht=0
[ -n "$berichte" ] && schlecht=$(wc -l <<<"$berichte") && echo "$berichte"

runs=$(grep -c . <<<"$ergebnis")
echo "files: $dateien  runs: $runs  ok: $gut  empty: $leer  reported: $schlecht"
[ "$schlecht" -eq 0 ]
