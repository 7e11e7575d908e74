#!/usr/bin/env bash
# Runs "veltrano --tokens" over every .pas and .pp file under a directory
# (default /usr/share/fpcsrc, Debian's fpc-source) and reports every crash,
# hang or unexpected exit, as tools/corpus.sh does for the other modes.
#   tools/tokens_corpus.sh [DIRECTORY] [SECONDS-PER-FILE] [PARALLEL-RUNS]
set -euo pipefail
VELTRANO_MODES=--tokens exec "$(dirname "$0")/corpus.sh" "${1:-/usr/share/fpcsrc}" "${2:-20}" "${3:-8}"
