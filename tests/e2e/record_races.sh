# No lost update on a record file: a save refuses a file another program changed since it was
# loaded, a second copy on the same record file is refused whatever its data folder, and the
# program killed while another program appends to its --history file loses no draw of either
# without a message. Each program's script is fed through a FIFO this test holds open, so no
# run can end before the test says so, every step waits for the program's own output, and
# each kill lands at a chosen call of a save (strace, kill_points.bash).
source "$(dirname "$0")/kill_points.bash"
source "$(dirname "$0")/common.bash" "$1"
RACE_RUNS="${TALLYRA_RACE_RUNS:-12}"
HERE="$(cd "$(dirname "$0")" && pwd)"
trap '' PIPE # a write to a killed program's FIFO fails instead of ending the test

# wait_lines NAME PATTERN COUNT: waits until $WORK/NAME.out (or .err for PATTERN starting
# "err:") holds COUNT lines matching PATTERN.
wait_lines() {
    local file="$WORK/$1.out" pattern="$2"
    if [ "${pattern#err:}" != "$pattern" ]; then
        file="$WORK/$1.err"
        pattern="${pattern#err:}"
    fi
    wait_for "$1: $3 lines '$pattern'" has_lines "$file" "$pattern" "$3"
}

# has_lines FILE PATTERN COUNT: FILE holds COUNT lines matching PATTERN.
has_lines() {
    local count
    count=$(grep -c -- "$2" "$1" 2>/dev/null) || true
    [ "${count:-0}" -ge "$3" ]
}

python3 -B "$HERE/make_record.py" 1000 >"$WORK/own.csv"

# --- (a) Another program appends while the grid is open: the save is refused. ---
start_held appended --history "$WORK/own.csv" --data-dir "$WORK/da"
{
    echo "button $CHILD_ENTER_DATA"
    entry_commands 1 2 3 4 5 6
    echo "state"
} | send_file appended -
wait_lines appended "^screen_state=$SCREEN_ENTER_NEW_DATA\$" 1
python3 -B "$HERE/append_draws.py" "$WORK/own.csv" 2 >"$WORK/appended.log"
cp "$WORK/own.csv" "$WORK/own.appended"
send appended "button $CHILD_SAVE_NEW_DATA" state quit
release appended
expect_exit "$HELD_PID" 1 "the run whose save was refused: $(cat "$WORK/appended.err")"
cmp -s "$WORK/own.csv" "$WORK/own.appended" || fail "the save wrote over the appended draws"
[ "$(grep -c "^screen_state=$SCREEN_ENTER_NEW_DATA\$" "$WORK/appended.out")" = 2 ] ||
    fail "the refused entry did not stay on the screen"
grep -q "was not saved, and nothing was changed: cannot write $WORK/own.csv: another program changed it" \
    "$WORK/appended.err" || fail "no message says the file changed: $(cat "$WORK/appended.err")"
grep -q '^1002,' "$WORK/own.csv" || fail "the appended draws are gone"

# --- (b) Two copies on one record file, through other data folders and other paths. ---
start_held first --history "$WORK/own.csv" --data-dir "$WORK/db1"
{
    echo "button $CHILD_ENTER_DATA"
    echo "state"
} | send_file first -
wait_lines first '^screen_state=' 1
ln -s "$WORK/own.csv" "$WORK/link.csv"
mkdir -p "$WORK/sub"
for path in "$WORK/own.csv" "$WORK/link.csv" "$WORK/sub/../own.csv"; do
    printf 'quit\n' | run_on second --script - --history "$path" --data-dir "$WORK/db2"
    code=$(cat "$WORK/second.code")
    [ "$code" = 3 ] || fail "a second copy on $path: exit $code, expected 3"
    grep -qF "another copy of Tallyra is using the record $path; the script was not run" \
        "$WORK/second.err" || fail "a second copy on $path: $(cat "$WORK/second.err")"
done
{
    entry_commands 1 2 3 4 5 6
    echo "button $CHILD_SAVE_NEW_DATA"
    echo "state"
    echo "quit"
} | send_file first -
release first
wait "$HELD_PID" || fail "the first copy failed: $(cat "$WORK/first.err")"
grep -q '^1003,[^,]*,1,2,3,4,5,6,entered$' "$WORK/own.csv" ||
    fail "the first copy's save is missing: $(tail -2 "$WORK/own.csv")"
# A copy on a data folder and one whose --history FILE is that folder's draws.csv.
mkdir -p "$WORK/dc"
cp "$WORK/own.csv" "$WORK/dc/draws.csv"
start_held folder --data-dir "$WORK/dc"
send folder state
wait_lines folder '^screen_state=' 1
printf 'quit\n' | run_on second --script - --history "$WORK/dc/draws.csv" --data-dir "$WORK/dd"
code=$(cat "$WORK/second.code")
[ "$code" = 3 ] || fail "a copy on the data folder's draws.csv through --history: exit $code"
send folder quit
release folder
wait "$HELD_PID" || true

# --- (c) Killed while another program appends: no draw of either lost without a message. ---
# The last save of each run is killed at one of its points, counted from the moment the run
# waits with its entry confirmed (strace attaches then): before the record's lock (flock:1),
# the version of the record it replaces written, closed and renamed into its folder (fsync:1,
# renameat2:1, fsync:2), the record written, closed and renamed (fsync:3, rename:1, fsync:4);
# or after the save's own answer (none). Each point once before any twice, in a random order.
# A save refused because the other program changed the file makes no flush or rename: that
# run is killed after the refusal. Where a kill landed is read off the trace (kp_step).
POINTS=(flock:1 fsync:1 renameat2:1 fsync:2 fsync:3 rename:1 fsync:4 none)
RECORD_RENAMED="^rename\\(\"$(kp_quote "$WORK/.own.csv.new-")[^\"]*\", \"$(kp_quote "$WORK/own.csv")\"\\)"
mkdir -p "$WORK/dk"
saved_by_us=0
order=()
declare -A steps=()
for ((run = 1; run <= RACE_RUNS; run++)); do
    name="kill$run"
    KP_PID=""
    [ "${#order[@]}" -gt 0 ] || mapfile -t order < <(shuf -e "${POINTS[@]}")
    point=${order[0]}
    order=("${order[@]:1}")
    start_held "$name" --history "$WORK/own.csv" --data-dir "$WORK/dk"
    python3 -B "$HERE/append_draws.py" "$WORK/own.csv" $((RANDOM % 4)) >"$WORK/$name.appended" &
    appender=$!
    send "$name" "button $CHILD_ENTER_DATA"
    answers=$((1 + RANDOM % 5))
    : >"$WORK/$name.saves"
    for ((attempt = 1; attempt <= answers + 1; attempt++)); do
        read -r -a numbers <<<"$(shuf -i 1-47 -n 6 | sort -n | tr '\n' ' ')"
        last=$(
            IFS=,
            echo "${numbers[*]}"
        )
        if [ "$attempt" -gt "$answers" ]; then
            # The last save: numbers no saved draw has, so that the record shows whether it
            # went in; its calls counted from here.
            while grep -q ",$last,entered\$" "$WORK/own.csv"; do
                read -r -a numbers <<<"$(shuf -i 1-47 -n 6 | sort -n | tr '\n' ' ')"
                last=$(
                    IFS=,
                    echo "${numbers[*]}"
                )
            done
            kp_attach "$WORK/$name.trace" "$HELD_PID" "$point" || break
        fi
        {
            entry_commands "${numbers[@]}"
            echo "button $CHILD_SAVE_NEW_DATA"
            echo "state"
        } | send_file "$name" -
        if [ "$attempt" -gt "$answers" ]; then
            wait_for "$name: the kill at $point or the save's answer" eval "kp_ended \
                '$WORK/$name.trace' || has_lines '$WORK/$name.out' '^screen_state=' $attempt"
            break
        fi
        wait_lines "$name" '^screen_state=' "$attempt" || break
        state=$(grep '^screen_state=' "$WORK/$name.out" | tail -1)
        total=$(grep '^total_draws=' "$WORK/$name.out" | tail -1)
        if [ "$state" = "screen_state=$SCREEN_ENTER_DATA_SELECT_DATE" ]; then
            echo "${total#total_draws=} $last" >>"$WORK/$name.saves"
        else
            # Refused: the entry is on the screen; it must have said why.
            refused=$((attempt - $(wc -l <"$WORK/$name.saves")))
            wait_lines "$name" "err:was not saved" "$refused" || break
            send "$name" "button $CHILD_EXIT_SECOND_LEVEL"
        fi
    done
    # Not killed at a point: killed now, waiting for its next line after its answer.
    kill -9 "$HELD_PID" 2>/dev/null || true
    wait "$HELD_PID" 2>/dev/null || true
    [ -z "${KP_PID:-}" ] || wait "$KP_PID" 2>/dev/null || true
    release "$name"
    wait "$appender" || fail "$name: the appender failed"
    landed=$(kp_landed "$WORK/$name.trace" "$point")
    if [ -n "$landed" ]; then
        step=$(kp_step "$WORK/$name.trace" "$point" "$WORK")
    elif [ "$(grep '^screen_state=' "$WORK/$name.out" | tail -1)" = "screen_state=$SCREEN_ENTER_DATA_SELECT_DATE" ]; then
        step="after the save's answer (saved)"
    else
        step="after the save's answer (refused)"
    fi
    kp_tally steps "$step"

    if ! "$TALLYRA" --history "$WORK/own.csv" --export-history "$WORK/check.csv" \
        2>"$WORK/check.err"; then
        fail "$name: the record does not load: $(cat "$WORK/check.err")"
        break
    fi
    while read -r number draw; do
        grep -q "^$number,[^,]*,$draw,entered$" "$WORK/check.csv" ||
            fail "$name: saved draw $number ($draw) is lost: $(grep "^$number," "$WORK/check.csv")"
        saved_by_us=$((saved_by_us + 1))
    done <"$WORK/$name.saves"
    while read -r _ number draw; do
        grep -q "^$number,[^,]*,$draw\$" "$WORK/check.csv" ||
            fail "$name: appended draw $number ($draw) is lost: $(grep "^$number," "$WORK/check.csv")"
    done <"$WORK/$name.appended"
    # The save the kill cut short is in the record exactly when its rename into place was done.
    in_record=0
    grep -q ",$last,entered\$" "$WORK/check.csv" && in_record=1
    [ "$in_record" = "$(kp_done "$WORK/$name.trace" "$RECORD_RENAMED")" ] ||
        fail "$name: killed at '$step', the last save ($last) is in the record: $in_record"
    # The next start takes the killed run's locks over and removes the new file it left.
    printf 'quit\n' | run_on "next$run" --script - --history "$WORK/own.csv" --data-dir "$WORK/dk"
    expect_code "next$run" 0
    [ -z "$(find "$WORK" -maxdepth 1 -name '.own.csv.new-*')" ] ||
        fail "$name: the next start left the new file of the save cut short"
done
echo "$RACE_RUNS kill runs: $saved_by_us saves confirmed," \
    "$(cat "$WORK"/kill*.err | grep -c 'was not saved' || true) refused with a message," \
    "$(cat "$WORK"/kill*.appended | wc -l) draws appended by another program; kills per point:"
kp_report steps

finish
