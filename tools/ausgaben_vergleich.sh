#!/usr/bin/env bash
# Do two builds give the same dumps? Runs both builds' veltrano over N Free
# Pascal sources (default 100, a fixed sample) in the modes --tokens, --tree,
# --trace --unfold, --trace --print and --stats --unfold, under the modern and
# under the classic rules, and lists every output that differs.
#
#   tools/ausgaben_vergleich.sh OLD_BUILD NEW_BUILD [N] [RULES]
#
# RULES is "both" (default), "modern" or "classic". A build is a build
# directory or a folder holding veltrano. Exit status 1 when any output differs.
set -uo pipefail
[ $# -ge 2 ] || { sed -n '2,10p' "$0" >&2; exit 2; }
alt=$(cd "$1" && pwd)/veltrano
neu=$(cd "$2" && pwd)/veltrano
n=${3:-100}
regeln=${4:-both}
case "$regeln" in
    both) regelsaetze=("" "--classic") ;;
    modern) regelsaetze=("") ;;
    classic) regelsaetze=("--classic") ;;
    *) echo "RULES is both, modern or classic" >&2; exit 2 ;;
esac
modi=("--tokens" "--tree" "--trace --unfold" "--trace --print" "--stats --unfold")
quellen=$(find /usr/share/fpcsrc -name '*.pp' -o -name '*.pas' | sort | awk 'NR % 29 == 3' | head -n "$n")
unterschiede=0 ausgaben=0
for f in $quellen; do
    for r in "${regelsaetze[@]}"; do
        for m in "${modi[@]}"; do
            ausgaben=$((ausgaben + 1))
            # shellcheck disable=SC2086
            if ! cmp -s <(timeout 120 "$alt" $r $m "$f" 2>&1; echo "exit $?") \
                        <(timeout 120 "$neu" $r $m "$f" 2>&1; echo "exit $?"); then
                echo "differs: ${r:-modern} $m $f"
                unterschiede=$((unterschiede + 1))
            fi
        done
    done
done
echo "ausgaben_vergleich: $unterschiede differing outputs of $ausgaben"
[ "$unterschiede" -eq 0 ]
