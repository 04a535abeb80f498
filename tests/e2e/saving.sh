# Saved draws are never lost: the program killed at every point of its start-up and of its
# saves, saves whose write fails, and a damaged saved record set aside at start-up.
source "$(dirname "$0")/kill_points.bash"
source "$(dirname "$0")/common.bash" "$1"
KILL_RUNS="${TALLYRA_KILL_RUNS:-20}" # kills in each of the two kill tests at random points

# The six numbers the kill test saves as draw D, ascending: each draw differs from its
# neighbours, so a lost, repeated or shifted draw shows. Written once, in awk, for the script
# maker and the check alike.
NUMBERS_OF='function numbers_of(d,   a, j, k, t, n) {
    a = (d * 7) % 47
    for (j = 0; j < 6; j++) n[j] = (a + j * 8) % 47 + 1
    for (j = 0; j < 6; j++) for (k = j + 1; k < 6; k++) if (n[j] > n[k]) { t = n[j]; n[j] = n[k]; n[k] = t }
    return n[0] "," n[1] "," n[2] "," n[3] "," n[4] "," n[5]
}'

# save_script FIRST COUNT: opens the data entry, prints the state, and saves draws FIRST ..
# FIRST + COUNT - 1, printing the state after each save.
save_script() {
    local numbers
    echo "button $CHILD_ENTER_DATA"
    echo "state"
    while IFS=, read -r -a numbers; do
        entry_commands "${numbers[@]}"
        echo "button $CHILD_SAVE_NEW_DATA"
        echo "state"
    done < <(awk -v first="$1" -v count="$2" "$NUMBERS_OF"'
        BEGIN { for (d = first; d < first + count; d++) print numbers_of(d) }')
}

"$TALLYRA" --export-history "$WORK/builtin.csv"
draw_lines "$WORK/builtin.csv" >"$WORK/builtin.draws"

# check_record DIR SAVED: the record in DIR loads and is the built-in draws followed by
# exactly SAVED entered draws 626, 627, ..., each with its own numbers.
check_record() {
    local dir="$1" saved="$2"
    if ! "$TALLYRA" --data-dir "$dir" --export-history "$WORK/check.csv" 2>"$WORK/check.err"; then
        fail "the record does not load: $(cat "$WORK/check.err")"
        return 1
    fi
    draw_lines "$WORK/check.csv" >"$WORK/check.draws"
    {
        cat "$WORK/builtin.draws"
        # The dates are the loader's to check; the numbers and the source are ours.
        awk -F, -v saved="$saved" "$NUMBERS_OF"'
            NR > 625 && NR <= 625 + saved { print NR "," $2 "," numbers_of(NR) ",entered" }
            END { for (d = NR + 1; d <= 625 + saved; d++) print "missing draw " d }' \
            "$WORK/check.draws"
    } >"$WORK/expected.draws"
    if ! cmp -s "$WORK/expected.draws" "$WORK/check.draws"; then
        fail "the record is not the built-in one and $saved saved draws:
$(diff "$WORK/expected.draws" "$WORK/check.draws" | sed -n 1,5p)"
        return 1
    fi
}

# seed_record DIR COUNT: DIR/draws.csv holds the built-in draws and COUNT entered ones after
# them, dated by the draw calendar (Saturday, then Wednesday four days later, and so on; the
# last stays before 2100, where the calendar keeps a leap day the Gregorian one drops).
seed_record() {
    mkdir -p "$1"
    {
        echo "draw,date,n1,n2,n3,n4,n5,n6,source"
        cat "$WORK/builtin.draws"
        awk -v count="$2" "$NUMBERS_OF"'
        function days(y, m, d) { # days since 1970-01-01 (years after 1970)
            y -= m <= 2
            return int(y / 400) * 146097 + (y % 400) * 365 + int((y % 400) / 4) \
                - int((y % 400) / 100) + int((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5) + d - 1 - 719468
        }
        function iso(z,   doe, yoe, doy, mp, y, m) {
            z += 719468; doe = z % 146097
            yoe = int((doe - int(doe / 1460) + int(doe / 36524) - int(doe / 146096)) / 365)
            y = yoe + int(z / 146097) * 400; doy = doe - (365 * yoe + int(yoe / 4) - int(yoe / 100))
            mp = int((5 * doy + 2) / 153); m = mp + (mp < 10 ? 3 : -9)
            return sprintf("%04d-%02d-%02d", y + (m <= 2), m, doy - int((153 * mp + 2) / 5) + 1)
        }
        BEGIN {
            z = days(1997, 1, 4) # draw 625, a Saturday
            for (d = 626; d < 626 + count; d++) {
                z += d % 2 == 0 ? 4 : 3
                print d "," iso(z) "," numbers_of(d) ",entered"
            }
        }'
    } >"$1/draws.csv"
}

# saved_in DIR: how many draws were saved after the built-in ones in DIR's record.
saved_in() {
    local now=0
    [ ! -f "$1/draws.csv" ] || now=$(($(grep -cE '^[0-9]+,' "$1/draws.csv" || true) - 625))
    echo "$now"
}

# The calls of a kill run's log: the record's rename into place (a save done), and the state
# printed on standard output (one after the start-up, one after each save).
RECORD_RENAMED='^rename\(".*/\.draws\.csv\.new-[^"]*", ".*/draws\.csv"\)'
STATE_PRINTED='^write\(1<'

# survey DIR SAVES: writes the next run's script, SAVES draws after those in DIR, to
# $WORK/kill.script, runs it traced on DIR (log in $WORK/survey.log), and puts DIR back as it
# was; then lists in $WORK/points the calls of that run on DIR and the files in it, one a line:
# "SAVE POINT STEP", SAVE the number of states printed before the call (0: the start-up; K:
# save K; SAVES + 1: the end), STEP what a kill there stops (kp_steps).
survey() {
    local dir="$1"
    save_script $((626 + $(saved_in "$dir"))) "$2" >"$WORK/kill.script"
    rm -rf "$dir.start"
    [ ! -e "$dir" ] || cp -a "$dir" "$dir.start"
    kp_run "$WORK/survey.log" none "$TALLYRA" --script "$WORK/kill.script" --data-dir "$dir" \
        </dev/null >"$WORK/survey.out" 2>"$WORK/survey.err"
    [ "$KP_CODE" = 0 ] || fail "the survey run failed ($KP_CODE): $(cat "$WORK/survey.err")"
    rm -rf "$dir"
    [ ! -e "$dir.start" ] || mv "$dir.start" "$dir"
    kp_steps "$WORK/survey.log" "$dir" >"$WORK/steps"
    kp_calls "$WORK/survey.log" | KP_RE="$(kp_quote "$dir")([/\"<>]|\$)" awk '
        NR == FNR { step[$1 " " $2] = substr($0, length($1 " " $2) + 2); next }
        { call = $0; sub(/^[^ ]+ [^ ]+ /, "", call) }
        call ~ ENVIRON["KP_RE"] { print states + 0, $2, step[$1 " " $2] }
        call ~ /^write\(1</ { states++ }' "$WORK/steps" - >"$WORK/points"
}

# kill_runs DIR random RUNS | kill_runs DIR saves: the kill test. Each run continues from the
# record the last one left in DIR, saves one to four draws from a script file, and is killed
# (SIGKILL) on entering one of the calls it makes on the data folder and the files in it, as a
# survey of the same script on the same files lists them: "random", at one chosen at random
# among all of the run's (start-up, saves, end), RUNS times; "saves", at each step of a save
# once (as many runs as four saves in a row have steps, in a random order: kp_pick), at one of
# the run's calls that stop it, in any of its saves.
# After every kill the record loads and is exactly the one the last rename into place left,
# the record from before or after the save under way, never a mix; every save the run
# confirmed is in it; and the next start runs on it and removes the cut-short save's new file.
kill_runs() {
    local dir="$1" scope="$2" runs="${3:-}" run saves save point landed step where
    local saved seeded renamed confirmed now written=0 elsewhere=0
    local -A steps=() picked=()
    saved=$(saved_in "$dir")
    seeded=$saved
    if [ "$scope" = saves ]; then
        survey "$dir" 4
        runs=$(awk '$1 >= 1 && $1 <= 4 { $1 = $2 = ""; print }' "$WORK/points" | sort -u | wc -l)
    fi
    for ((run = 1; run <= runs; run++)); do
        saves=$((1 + RANDOM % 4))
        survey "$dir" "$saves"
        if [ "$scope" = saves ]; then
            awk -v saves="$saves" '$1 >= 1 && $1 <= saves { sub(/^[^ ]+ /, ""); print }' \
                "$WORK/points" >"$WORK/save.points"
            kp_pick picked "$WORK/save.points"
            point=$KP_POINT
        else
            point=$(shuf -n 1 "$WORK/points" | cut -d' ' -f2)
        fi
        [ -n "$point" ] || {
            fail "run $run: no point to kill at in the survey"
            break
        }
        kp_run "$WORK/kill.log" "$point" "$TALLYRA" --script "$WORK/kill.script" \
            --data-dir "$dir" </dev/null >"$WORK/kill.out" 2>"$WORK/kill.err"
        landed=$(kp_landed "$WORK/kill.log" "$point")
        if [ "$KP_CODE" != 137 ] || [ -z "$landed" ]; then
            fail "run $run: not killed at $point (exit $KP_CODE): $(cat "$WORK/kill.err")"
            break
        fi
        step=$(kp_step "$WORK/kill.log" "$point" "$dir")
        [ "$step" = "$(kp_step "$WORK/survey.log" "$point" "$dir")" ] ||
            elsewhere=$((elsewhere + 1))
        case $(kp_done "$WORK/kill.log" "$STATE_PRINTED") in
            0) where="start-up: " ;;
            $((saves + 1))) where="end: " ;;
            *) where="" ;;
        esac
        [ "$scope" = random ] || [ -z "$where" ] || fail "run $run: killed outside a save: $landed"
        kp_tally steps "$where$step"
        [[ "$step" =~ ": "(new file made|after write|after the flush|after the close) ]] &&
            written=$((written + 1))
        renamed=$(kp_done "$WORK/kill.log" "$RECORD_RENAMED")
        confirmed=$(($(lines_in kill '^total_draws=') - 1))
        now=$(saved_in "$dir")
        [ "$now" = $((saved + renamed)) ] ||
            fail "run $run, killed at $landed: $((now - saved)) draws added by $renamed saves"
        [ "$confirmed" -le "$renamed" ] ||
            fail "run $run: $confirmed saves confirmed, $renamed in the record"
        check_record "$dir" "$now" || break
        # The locks of the killed run do not keep the next start out, and it removes the new
        # file of a save the kill cut short.
        printf 'state\n' | "$TALLYRA" --script - --data-dir "$dir" >"$WORK/next.out" 2>&1 ||
            fail "run $run: the next start failed: $(cat "$WORK/next.out")"
        grep -qx "total_draws=$((625 + now))" "$WORK/next.out" ||
            fail "run $run: the next start did not run on the saved record: $(cat "$WORK/next.out")"
        ! compgen -G "$dir/.draws.csv.new-*" >/dev/null ||
            fail "run $run: the next start left the new file of a save cut short"
        saved=$now
    done
    echo "kill test ($scope) on $seeded saved draws: $runs kills, $((saved - seeded)) draws" \
        "saved, $written with a new file being written, $elsewhere at another call than" \
        "surveyed; kills per point (where each kill stopped the run):"
    kp_report steps
    [ "$saved" -gt "$seeded" ] || [ "$scope" = saves ] || fail "no save completed in $runs runs"
    [ "$written" -gt 0 ] || [ "$scope" = random ] ||
        fail "no kill landed while a new file was being written"
}

# From no saved record (the first save creates it), then on a large record, at random points
# of whole runs; last, on the large record, at every point of a save.
kill_runs "$WORK/kill" random "$KILL_RUNS"
seed_record "$WORK/kill_large" 10000
check_record "$WORK/kill_large" 10000
kill_runs "$WORK/kill_large" random "$KILL_RUNS"
kill_runs "$WORK/kill_large" saves

# A write that fails (the file size limit stops every write, root's too) changes neither the
# file nor the stores; the screen stays with the entry, and a retry can succeed.
FDATA="$WORK/full"
save_script 626 1 >"$WORK/first.script"
"$TALLYRA" --script "$WORK/first.script" --data-dir "$FDATA" >/dev/null
cp "$FDATA/draws.csv" "$WORK/full_before.csv"
{
    echo "button $CHILD_ENTER_DATA"
    entry_commands 4 8 15 16 23 42
    echo "button $CHILD_SAVE_NEW_DATA"
    echo "state"
} >"$WORK/fail.script"
set +e
(
    ulimit -f 8
    trap '' XFSZ
    exec "$TALLYRA" --script "$WORK/fail.script" --data-dir "$FDATA"
) >"$WORK/fail.out" 2>"$WORK/fail.err"
set -e
expect_err fail "was not saved, and nothing was changed"
expect_err fail "the file would be larger than allowed"
expect_line fail "screen_state=$SCREEN_ENTER_NEW_DATA"
expect_line fail "total_draws=626"
expect_line fail "entry_numbers=4,8,15,16,23,42"
cmp -s "$FDATA/draws.csv" "$WORK/full_before.csv" || fail "the failed save changed the file"
compgen -G "$FDATA/.draws.csv.new-*" >/dev/null && fail "the failed save left its new file"
"$TALLYRA" --script "$WORK/fail.script" --data-dir "$FDATA" >"$WORK/retry.out"
grep -qx "total_draws=627" "$WORK/retry.out" || fail "the retry without the limit did not save"

# The folder of the record vanishes while the grid is open: the save says so, and the file,
# now elsewhere, is as it was.
mkdir "$WORK/own"
head -300 "$WORK/builtin.draws" >"$WORK/own/record.csv"
cp "$WORK/own/record.csv" "$WORK/own_before.csv"
start_held gone --history "$WORK/own/record.csv" --data-dir "$WORK/d"
pid=$HELD_PID
send gone "button $CHILD_ENTER_DATA"
entry_commands 4 8 15 16 23 42 | send_file gone -
send gone "state"
wait_for "the grid with the entry" grep -qx 'entry_numbers=4,8,15,16,23,42' "$WORK/gone.out"
mark=$(wc -l <"$WORK/gone.out")
mv "$WORK/own" "$WORK/own.moved"
send gone "button $CHILD_SAVE_NEW_DATA" "state"
release gone
expect_exit "$pid" 1 "the run with the vanished folder"
tail -n +$((mark + 1)) "$WORK/gone.out" >"$WORK/gone_after.out" # the state after the save
expect_err gone "was not saved"
expect_err gone "the folder does not exist"
expect_line gone_after "screen_state=$SCREEN_ENTER_NEW_DATA"
expect_line gone_after "total_draws=300"
expect_line gone_after "entry_numbers=4,8,15,16,23,42"
cmp -s "$WORK/own.moved/record.csv" "$WORK/own_before.csv" || fail "the record file changed"
[ "$(ls -A "$WORK/own.moved")" = record.csv ] || fail "the failed save left a file behind"

# A damaged draws.csv is set aside byte for byte, reported with its line and new name, and
# the program starts with the built-in record; an export refuses it and leaves it in place.
damaged() { # damaged NAME EXPECTED_TEXT, with the damaged file in $WORK/NAME.csv
    local dir="$WORK/damaged_$1"
    mkdir -p "$dir"
    cp "$WORK/$1.csv" "$dir/draws.csv"
    set +e
    "$TALLYRA" --data-dir "$dir" --export-history "$WORK/$1_export.csv" 2>"$WORK/$1_export.err"
    local code=$?
    set -e
    [ "$code" != 0 ] || fail "$1: the export took a damaged record"
    cmp -s "$dir/draws.csv" "$WORK/$1.csv" || fail "$1: the export moved or changed the file"
    printf 'state\n' | "$TALLYRA" --script - --data-dir "$dir" >"$WORK/$1.out" 2>"$WORK/$1.err"
    grep -qx "total_draws=625" "$WORK/$1.out" || fail "$1: did not start on the built-in record"
    local aside
    aside=$(compgen -G "$dir/draws.csv.damaged-*" || true)
    [[ "$aside" =~ /draws\.csv\.damaged-[0-9]{8}-[0-9]{6}$ ]] || fail "$1: set aside as '$aside'"
    cmp -s "$aside" "$WORK/$1.csv" || fail "$1: the file set aside is not the damaged one"
    [ ! -e "$dir/draws.csv" ] || fail "$1: draws.csv is still there"
    grep -qF -- "$dir/draws.csv" "$WORK/$1.err" || fail "$1: the message does not name the file"
    grep -qF -- "$2" "$WORK/$1.err" || fail "$1: the message lacks '$2': $(cat "$WORK/$1.err")"
    grep -qF -- "$aside" "$WORK/$1.err" || fail "$1: the message does not say where the file is"
}
sed '44s/,\([0-9]*\),published$/,48,published/; 44s/,\([0-9]*\),reconstructed$/,48,reconstructed/' \
    "$FDATA/draws.csv" >"$WORK/badnumber.csv"
damaged badnumber "line 44"
{ # a save cut short on a file system that reorders writes: a torn last line
    head -n 300 "$FDATA/draws.csv"
    sed -n 301p "$FDATA/draws.csv" | cut -c1-10 | tr -d '\n'
} >"$WORK/torn.csv"
damaged torn "line 301"
: >"$WORK/emptyfile.csv"
damaged emptyfile "no draws"
finish
