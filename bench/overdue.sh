#!/usr/bin/env bash
# The 'overdue' report beyond the program's own start: the wall time of `tallyra --report
# overdue` (the built-in record) and of `tallyra --version` (the same start, no work), run
# alternately RUNS times each; medians, and their difference.
# Usage: bench/overdue.sh [BUILD_DIR] [RUNS].
set -euo pipefail
source "$(dirname "$0")/process-times.bash"
build=${1:-build}
runs=${2:-21}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

start() { "$build/tallyra" --version; }
report() { "$build/tallyra" --data-dir "$data" --report overdue; }
read -r s r < <(alternate_medians "$runs" start report)
echo "$runs runs each, medians"
echo "tallyra --version:        $s us"
echo "tallyra --report overdue: $r us"
echo "beyond the start:         $((r - s)) us"
