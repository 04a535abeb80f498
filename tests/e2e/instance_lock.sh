# The single-instance rule: a second copy ends at once; a lock no live copy holds is taken
# over, whatever is left in the lock file.
source "$(dirname "$0")/kill_points.bash"
source "$(dirname "$0")/common.bash" "$1"

# wait_for_lock DIR: until a copy holds the lock in DIR (its file names the copy's pid).
wait_for_lock() {
    wait_for "a lock file in $1" test -s "$1/tallyra.lock"
}

# starts DIR NAME: a script run on DIR that prints the state; it must run.
starts() {
    printf 'state\n' | run_on "$2" --script - --data-dir "$1"
    expect_code "$2" 0
    expect_line "$2" "screen_state=$SCREEN_MAIN"
}

# While one copy runs, a second one on the same folder ends at once.
start_held first --data-dir "$WORK/single" # runs until the test releases it
first=$HELD_PID
wait_for_lock "$WORK/single"
printf 'state\n' | run_on second --script - --data-dir "$WORK/single"
# A desktop start (the test runs offscreen) ends silently with exit code 0 (the time limit
# only keeps a wrong start, which would wait for a person, from hanging the test).
set +e
timeout "$WAIT_LIMIT" "$TALLYRA" --data-dir "$WORK/single" >"$WORK/desktop.out" 2>&1 </dev/null
echo $? >"$WORK/desktop.code"
set -e
expect_code second 3
expect_err second "another copy of Tallyra is running"
expect_err second "the script was not run"
[ ! -s "$WORK/second.out" ] || fail "the second copy ran its script: $(cat "$WORK/second.out")"
expect_code desktop 0
[ ! -s "$WORK/desktop.out" ] || fail "the second desktop start printed: $(cat "$WORK/desktop.out")"
release first
wait "$first" || fail "the first copy failed: $(cat "$WORK/first.err")"

# A copy killed outright leaves its lock file as far as it had come; the next start takes it
# over. Killed at each call a start makes on the lock file (before the file exists, before its
# lock, its names written, the file cut to them, and at the end before it is removed), as a
# survey of the same run lists them; and a held copy killed once it has answered its script.
printf 'state\n' >"$WORK/state.script"
starts "$WORK/killed" first-start
kp_run "$WORK/lock-survey.log" none "$TALLYRA" --script "$WORK/state.script" \
    --data-dir "$WORK/killed" </dev/null >/dev/null 2>"$WORK/lock-survey.err"
[ "$KP_CODE" = 0 ] || fail "the survey run failed: $(cat "$WORK/lock-survey.err")"
LOCK_FILE=$(kp_quote "$WORK/killed/tallyra.lock")
# The lock file named in a call: by its path, or by its name in the folder's descriptor.
LOCK_NAMED="(\"$LOCK_FILE\"|<$(kp_quote "$WORK/killed")>, \"tallyra\\.lock\")"
mapfile -t points < <(kp_points "$WORK/lock-survey.log" "$LOCK_FILE|$LOCK_NAMED" | cut -d' ' -f1)
[ "${#points[@]}" -ge 4 ] || fail "the survey shows ${#points[@]} calls on the lock file"
steps=()
for point in "${points[@]}" held; do
    if [ "$point" = held ]; then
        start_held victim --data-dir "$WORK/killed"
        send victim state
        wait_for "the held copy's state" grep -q "^screen_state=$SCREEN_MAIN\$" "$WORK/victim.out"
        kill -9 "$HELD_PID"
        wait "$HELD_PID" 2>/dev/null || true
        release victim
        step="after its state"
        made=1 removed=0
    else
        kp_run "$WORK/lock-kill.log" "$point" "$TALLYRA" --script "$WORK/state.script" \
            --data-dir "$WORK/killed" </dev/null >/dev/null 2>&1
        [ "$KP_CODE" = 137 ] || fail "$point: not killed (exit $KP_CODE)"
        step=$(kp_step "$WORK/lock-kill.log" "$point")
        made=$(kp_done "$WORK/lock-kill.log" "^open(at)?\\(.*$LOCK_NAMED.*O_CREAT")
        removed=$(kp_done "$WORK/lock-kill.log" "^unlink(at)?\\(.*$LOCK_NAMED")
    fi
    if [ "$made" = 1 ] && [ "$removed" = 0 ]; then
        [ -e "$WORK/killed/tallyra.lock" ] || fail "killed $step: no lock file is left"
    else
        [ ! -e "$WORK/killed/tallyra.lock" ] || fail "killed $step: a lock file is left"
    fi
    steps+=("$step")
    starts "$WORK/killed" "after-$point"
    [ ! -e "$WORK/killed/tallyra.lock" ] || fail "killed $step: the next start left the lock file"
done
echo "a start killed at each of its ${#points[@]} calls on its lock file and once after its" \
    "state: $(printf '%s; ' "${steps[@]}")"

# Lock files no live copy holds, as a crash, a damaged disk or another machine leave them.
damaged() {  # damaged NAME COMMAND...: COMMAND makes $lock; the next start must take it over
    local name="$1"
    shift
    mkdir -p "$WORK/$name"
    lock="$WORK/$name/tallyra.lock"
    "$@"
    starts "$WORK/$name" "$name"
    [ ! -e "$lock" ] || fail "$name: the lock file stayed after a clean end"
}
damaged empty touch -d '2 days ago' "$WORK/empty/tallyra.lock"
damaged garbage sh -c 'head -c 300 /dev/urandom >"$0"' "$WORK/garbage/tallyra.lock"
damaged otherhost sh -c 'printf "1\ntallyra\nelsewhere.example\n" >"$0"' "$WORK/otherhost/tallyra.lock"
damaged unreadable sh -c 'printf "1\n" >"$0" && chmod 000 "$0"' "$WORK/unreadable/tallyra.lock"
finish
