# An import killed at any instant never leaves a torn record: imports of two files that
# disagree about one draw run one after another in a loop, and the running import is killed
# (SIGKILL) each time the loop has made progress. After every kill the record loads and
# holds one of the two files' draws (or the built-in one, before the first import ends).
# The kills wait for progress, never for a time, so they land at every phase of an import
# whatever the machine's speed.
source "$(dirname "$0")/common.bash" "$1"

DATA="$WORK/data"
printf 'Draw Date,Winning Numbers\n1/16/1991,1-2-3-4-5-6\n' >"$WORK/a.csv"
printf 'Draw Date,Winning Numbers\n1/16/1991,7-8-9-10-11-12\n' >"$WORK/b.csv"

# The loop: each import's process id in $WORK/pid, the count of imports run in $WORK/count
# (each written to a new file and renamed, so a reader never sees half a number).
put() {  # put FILE VALUE
    echo "$2" >"$1.new" && mv "$1.new" "$1"
}
(
    count=0
    while [ ! -e "$WORK/stop" ]; do
        for file in a b; do
            "$TALLYRA" --data-dir "$DATA" --import "$WORK/$file.csv" >/dev/null 2>&1 &
            put "$WORK/pid" $!
            wait $! || true
            count=$((count + 1))
            put "$WORK/count" $count
        done
    done
) &
loop=$!

value() {  # value FILE: its number, 0 before it exists
    cat "$1" 2>/dev/null || echo 0
}

# wait_for_new_import SEEN_COUNT SEEN_PID: returns once the loop has finished an import
# since SEEN_COUNT and started another than SEEN_PID.
wait_for_new_import() {
    for _ in $(seq 6000); do
        [ "$(value "$WORK/count")" -gt "$1" ] && [ "$(value "$WORK/pid")" != "$2" ] && return 0
        sleep 0.01
    done
    fail "the import loop made no progress (safety net)"
    return 1
}

landed=0
rounds=40
for round in $(seq $rounds); do
    wait_for_new_import "$(value "$WORK/count")" "$(value "$WORK/pid")" || break
    pid=$(value "$WORK/pid")
    # Every other round waits for the import's new file to appear beside the record, so
    # that kills also land while the record is being written.
    if [ $((round % 2)) = 0 ]; then
        for _ in $(seq 2000); do
            compgen -G "$DATA/.draws.csv*.new-*" >/dev/null && break
            kill -0 "$pid" 2>/dev/null || break
        done
    fi
    if kill -9 "$pid" 2>/dev/null; then
        landed=$((landed + 1))
    fi
    # Wherever the kill landed, the record in use loads and is one of the three.
    draw2=$("$TALLYRA" --data-dir "$DATA" --export-history - 2>"$WORK/load.err" |
        grep -E '^2,1991-01-16,' | cut -d, -f3-8) || true
    case "$draw2" in
        1,2,3,4,5,6 | 7,8,9,10,11,12 | 12,13,21,32,35,42) ;;
        *) fail "round $round: the record is torn or does not load ('$draw2'): $(cat "$WORK/load.err")" ;;
    esac
done
touch "$WORK/stop"
wait "$loop" 2>/dev/null || true
[ "$landed" -gt 0 ] || fail "no kill landed on a running import"
echo "kills that landed on a running import: $landed of $rounds"
finish
