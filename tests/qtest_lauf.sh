#!/usr/bin/env bash
# Runs one QtTest program for CTest and reports what it did: the program's own
# status when a check failed, 77 (the shell tests' SKIP_RETURN_CODE) when none
# failed but one or more skipped (QSKIP), so that a skip is reported as a
# skip, never as a pass; 0 when every check ran and passed.
set -uo pipefail
ausgabe=$(mktemp)
trap 'rm -f "$ausgabe"' EXIT
"$@" 2>&1 | tee "$ausgabe"
status=${PIPESTATUS[0]}
[ "$status" -ne 0 ] && exit "$status"
grep -q '^SKIP   : ' "$ausgabe" && exit 77
exit 0
