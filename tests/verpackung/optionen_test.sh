#!/usr/bin/env bash
# optionen_test.sh VELTRANO TOP: every option that "veltrano --help" names is
# described in the manual page, listed in the README and offered by the bash
# completion, and none of those names an option the program does not know.
set -euo pipefail
exe=$1
top=$2
optionen() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
hilfe=$("$exe" --help | optionen)
[ -n "$hilfe" ] || { echo "--help names no option" >&2; exit 1; }
# Every option the program accepts is in its usage text: an unknown one is refused.
for o in $hilfe; do
    if "$exe" "$o" --version 2>&1 | grep -q "unknown option"; then
        echo "--help names $o, which the program refuses" >&2
        exit 1
    fi
done
status=0
vergleiche() {
    local wo=$1 liste=$2
    if [ "$liste" != "$hilfe" ]; then
        echo "the options of $wo differ from --help:" >&2
        diff <(echo "$hilfe") <(echo "$liste") >&2 || true
        status=1
    fi
}
# The manual page writes a dash as \-.
vergleiche "the manual page" "$(sed 's/\\-/-/g' "$top/packaging/veltrano.1" | optionen)"
# The README's synopsis: the indented block under "## Command line".
vergleiche "the README's command line" "$(awk '/^## Command line/ { drin = 1; next }
    drin && /^    / { block = 1; print; next } drin && block && /^[^ ]/ { exit }' \
    "$top/README.md" | optionen)"
vergleiche "the bash completion" \
    "$(sed -n "/compgen -W '--/,/' --/p" "$top/packaging/veltrano.bash-completion" | optionen)"
exit $status
