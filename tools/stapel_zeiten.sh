#!/usr/bin/env bash
# Many sources in one run, timed: a whole folder of Free Pascal sources (by
# default Debian's fpc-source RTL) into one PDF and into a folder of SVG
# images, with the figures files/s, pages/s and the cores used (CPU time over
# wall time), and the peak memory.
#
#   tools/stapel_zeiten.sh [FOLDER [BUILD]]   (defaults: /usr/share/fpcsrc/3.2.2/rtl, ./build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
ordner=${1:-/usr/share/fpcsrc/3.2.2/rtl}
exe=$(cd "${2:-$top/build}" && pwd)/veltrano
[ -d "$ordner" ] || { echo "no folder $ordner (Debian package fpc-source)" >&2; exit 1; }
[ -x "$exe" ] || { echo "build first: $exe is missing" >&2; exit 1; }
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/veltrano-stapel.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT

dateien=$(find "$ordner" -type f \( -iname '*.pas' -o -iname '*.pp' -o -iname '*.p' \
    -o -iname '*.dpr' -o -iname '*.lpr' \) | wc -l)
echo "$ordner: $dateien sources, $(nproc) cores on this machine"

# Runs the words under GNU time; prints wall s, CPU s and peak kB.
miss() {
    local zeit="$arbeit/zeit"
    set +e
    QT_QPA_PLATFORM=offscreen /usr/bin/time -f "%e %U %S %M" -o "$zeit" "$exe" "$@" \
        2>"$arbeit/fehler" >/dev/null
    local status=$?
    set -e
    [ "$status" -le 1 ] || { cat "$arbeit/fehler" >&2; exit 1; }
    read -r wand nutzer system kb <"$zeit"
    echo "$wand $(echo "$nutzer + $system" | bc) $kb"
}

zeile() { # name, files, pages ("" for none), wall, cpu, kB
    awk -v n="$1" -v f="$2" -v p="$3" -v w="$4" -v c="$5" -v k="$6" 'BEGIN {
        w = (w < 0.01) ? 0.01 : w
        printf "%-6s %5d files %7s pages  %6.2f s  %7.1f files/s", n, f, p, w, f / w
        if (p != "") printf "  %8.1f pages/s", p / w
        printf "  %4.1f cores  %6.0f MB peak\n", c / w, k / 1024 }'
}

read -r w c k < <(miss --pdf "$arbeit/alle.pdf" "$ordner")
seiten=$(pdfinfo "$arbeit/alle.pdf" | awk '/^Pages:/ { print $2 }')
zeile pdf "$dateien" "$seiten" "$w" "$c" "$k"

read -r w c k < <(miss --image "$arbeit/svg/" "$ordner")
zeile svg "$(find "$arbeit/svg" -name '*.svg' | wc -l)" "" "$w" "$c" "$k"
