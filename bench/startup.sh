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

bare() { "$build/bench/bare_qt_window"; }
start() { "$build/tallyra" --data-dir "$data/data" --script "$script"; }
read -r b t < <(alternate_medians "$runs" bare start)
echo "platform $QT_QPA_PLATFORM, $runs runs each, medians"
echo "bare Qt window: $b us"
echo "tallyra start:  $t us"
awk -v t="$t" -v b="$b" 'BEGIN { printf "ratio:          %.3f\n", t / b }'
