#!/usr/bin/env bash
# Start-up beside a bare Qt window: the wall time of `tallyra --script` that quits at once (the
# main window made, painted and shown) and of bench/bare/BareQtWindow (one window with a menu
# bar, painted once), run alternately RUNS times each; medians, and their ratio.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]. Offscreen unless QT_QPA_PLATFORM says otherwise;
# prefix with `taskset -c 2,3` to pin it.
set -euo pipefail
source "$(dirname "$0")/process-times.bash"
build=${1:-build}
runs=${2:-21}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
data=$(mktemp -d)
script=$data/quit.script
trap 'rm -rf "$data"' EXIT
echo quit >"$script"

tallyra=() bare=()
for ((i = 0; i < runs; i++)); do
    bare+=("$(time_once "$build/bench/bare_qt_window")")
    tallyra+=("$(time_once "$build/tallyra" --data-dir "$data/data" --script "$script")")
done
b=$(printf '%s\n' "${bare[@]}" | median)
t=$(printf '%s\n' "${tallyra[@]}" | median)
echo "platform $QT_QPA_PLATFORM, $runs runs each, medians"
echo "bare Qt window: $b us"
echo "tallyra start:  $t us"
awk -v t="$t" -v b="$b" 'BEGIN { printf "ratio:          %.3f\n", t / b }'
