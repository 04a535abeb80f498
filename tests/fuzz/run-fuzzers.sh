#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a bounded time, all at
# once (one core each), from the seed corpus in tests/fuzz/corpus. Prints per target the
# executions, the time and the findings; exits non-zero on any finding, which is kept in
# BUILD/findings/TARGET/ (fix it, then add the input to the target's seed corpus).
#   tests/fuzz/run-fuzzers.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
build="${2:-build-fuzz}"
targets=(draw_record script_line results_file)
declare -A max_len=([draw_record]=40000 [script_line]=8192 [results_file]=8192)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTALLYRA_FUZZ=ON >/dev/null
cmake --build "$build"

pids=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    # New inputs go to the first folder; the seeds in the source tree stay as they are.
    "$build/tests/fuzz/${target}_fuzzer" "$corpus" "tests/fuzz/corpus/$target" \
        -dict="tests/fuzz/$target.dict" -max_len="${max_len[$target]}" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/" >"$build/$target.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    code=0
    wait "${pids[$i]}" || code=$?
    log="$build/$target.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    added=$(sed -n 's/^stat::new_units_added: *//p' "$log")
    found=$(find "$build/findings/$target" -type f | wc -l)
    echo "fuzz $target: ${runs:-?} executions in ${seconds} s (${rate:-?}/s), ${added:-?} new inputs, $found finding(s), exit $code"
    if [ "$code" -ne 0 ] || [ "$found" -ne 0 ]; then
        status=1
        tail -n 40 "$log"
    fi
done
exit "$status"
