#!/usr/bin/env bash
# Do two builds print the same pages? Prints each source with --pdf through
# both builds' veltrano, under the modern and under the classic rules, renders
# every page (or the pages FIRST..LAST) of both files at 100 dpi with pdftoppm
# and compares the pictures byte for byte. The PDF files themselves may differ
# (object numbers, font subsets, how the pages were painted); what a reader
# sees may not. Lists every page that differs; exit status 1 when any does.
#
#   tools/pdf_vergleich.sh OLD_BUILD NEW_BUILD [FIRST LAST] -- SOURCE...
#
# A build is a build directory or a folder holding veltrano and its drawing
# module. An old build that does not know --classic prints by the classic
# rules only, and is compared under them.
set -uo pipefail
[ $# -ge 4 ] || { sed -n '2,12p' "$0" >&2; exit 2; }
alt=$(cd "$1" && pwd)/veltrano
neu=$(cd "$2" && pwd)/veltrano
shift 2
erste="" letzte=""
if [ "$1" != "--" ]; then
    erste=$1 letzte=$2
    shift 2
fi
[ "${1:-}" = "--" ] || { echo "sources follow --" >&2; exit 2; }
shift
command -v pdftoppm >/dev/null || { echo "needs pdftoppm (Debian package poppler-utils)" >&2; exit 2; }
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/veltrano-pdfvergleich.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT

klassischAlt=""
"$alt" --help 2>&1 | grep -q -- --classic && klassischAlt=--classic
regeln=("classic")
[ -n "$klassischAlt" ] && regeln+=("modern")

seiten() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }'; }

abweichend=0
for quelle in "$@"; do
    for r in "${regeln[@]}"; do
        wa="" wn=""
        if [ "$r" = classic ]; then wa=$klassischAlt wn=--classic; fi
        QT_QPA_PLATFORM=offscreen "$alt" $wa --pdf "$arbeit/alt.pdf" "$quelle" >/dev/null 2>&1
        sa=$?
        QT_QPA_PLATFORM=offscreen "$neu" $wn --pdf "$arbeit/neu.pdf" "$quelle" >/dev/null 2>&1
        sn=$?
        name="$(basename "$quelle") ($r)"
        if [ $sa -ne $sn ]; then
            echo "$name: exit status $sa against $sn"
            abweichend=$((abweichend + 1))
            continue
        fi
        [ $sa -eq 0 ] || { echo "$name: neither prints (exit status $sa)"; continue; }
        na=$(seiten "$arbeit/alt.pdf") nn=$(seiten "$arbeit/neu.pdf")
        if [ "$na" != "$nn" ]; then
            echo "$name: $na pages against $nn"
            abweichend=$((abweichend + 1))
            continue
        fi
        von=${erste:-1} bis=${letzte:-$na}
        [ "$bis" -le "$na" ] || bis=$na
        rm -f "$arbeit"/[an]-*.png
        pdftoppm -r 100 -f "$von" -l "$bis" -png "$arbeit/alt.pdf" "$arbeit/a" &
        pdftoppm -r 100 -f "$von" -l "$bis" -png "$arbeit/neu.pdf" "$arbeit/n"
        wait
        anders=0 verglichen=0
        for a in "$arbeit"/a-*.png; do
            [ -e "$a" ] || continue
            verglichen=$((verglichen + 1))
            if ! cmp -s "$a" "$arbeit/n-${a##*/a-}"; then
                echo "$name: page ${a##*/a-} differs"
                anders=$((anders + 1))
            fi
        done
        echo "$name: $verglichen pages ($von..$bis of $na) compared, $anders differ"
        [ $anders -eq 0 ] || abweichend=$((abweichend + 1))
    done
done
[ $abweichend -eq 0 ]
