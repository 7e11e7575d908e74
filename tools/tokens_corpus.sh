#!/usr/bin/env bash
# Runs "veltrano --tokens" over every .pas and .pp file under a directory
# (default /usr/share/fpcsrc, Debian's fpc-source) and reports every crash,
# hang or unexpected exit (status 1 is expected only for an empty file).
# Prints a summary; exits non-zero when anything was reported.
#   tools/tokens_corpus.sh [DIRECTORY] [SECONDS-PER-FILE]
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
exe="${VELTRANO_EXE:-${VELTRANO_BUILD:-$top/build}/veltrano}"
wurzel="${1:-/usr/share/fpcsrc}"
frist="${2:-20}"
[ -x "$exe" ] || { echo "no executable at $exe (run tools/setup.sh first)" >&2; exit 2; }
[ -d "$wurzel" ] || { echo "no directory $wurzel (apt-get install fpc-source)" >&2; exit 2; }

ini=$(mktemp)
trap 'rm -f "$ini"' EXIT
dateien=0 gut=0 leer=0 schlecht=0
while IFS= read -r -d '' datei; do
    dateien=$((dateien + 1))
    status=0
    meldung=$(timeout -s KILL "$frist" "$exe" --settings "$ini" --tokens "$datei" 2>&1 >/dev/null) ||
        status=$?
    if [ "$status" -eq 0 ]; then
        gut=$((gut + 1))
    elif [ "$status" -eq 1 ] && [ ! -s "$datei" ]; then
        leer=$((leer + 1))
    else
        schlecht=$((schlecht + 1))
        case "$status" in
        137) grund="hang (killed after ${frist}s)" ;;
        12[0-9] | 13[0-9] | 14[0-9] | 15[0-9]) grund="crash (signal $((status - 128)))" ;;
        *) grund="exit $status" ;;
        esac
        echo "$grund: $datei${meldung:+: $(echo "$meldung" | head -n 1)}"
    fi
done < <(find "$wurzel" -type f \( -name '*.pas' -o -name '*.pp' \) -print0 | sort -z)

echo "files: $dateien  ok: $gut  empty: $leer  reported: $schlecht"
[ "$schlecht" -eq 0 ]
