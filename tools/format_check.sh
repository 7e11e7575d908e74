#!/usr/bin/env bash
# Lists the C++ files that differ from what .clang-format gives and fails when
# there are any. "tools/format_check.sh --fix" formats them in place instead.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
command -v clang-format >/dev/null || { echo "format check: clang-format is not installed" >&2; exit 1; }
mapfile -t dateien < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${dateien[@]}"
    exit 0
fi
abweichend=()
for f in "${dateien[@]}"; do
    clang-format "$f" | cmp -s - "$f" || abweichend+=("$f")
done
if [ ${#abweichend[@]} -gt 0 ]; then
    echo "These files are not formatted as .clang-format says (tools/format_check.sh --fix):" >&2
    printf '  %s\n' "${abweichend[@]}" >&2
    exit 1
fi
