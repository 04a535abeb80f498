# The single-instance rule: a second copy ends at once; a lock no live copy holds is taken
# over, whatever is left in the lock file.
source "$(dirname "$0")/common.bash" "$1"

# wait_for_lock DIR: until a copy holds the lock in DIR (its file names the copy's pid).
wait_for_lock() {
    wait_for "a lock file in $1" test -s "$1/tallyra.lock"
}

# starts DIR NAME: a script run on DIR that prints the state; it must run.
starts() {
    printf 'state\n' | run_on "$2" --script - --data-dir "$1"
    expect_code "$2" 0
    expect_line "$2" "screen_state=0"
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

# A copy killed outright leaves its lock file; the next start takes it over.
for round in 1 2 3; do
    start_held victim --data-dir "$WORK/killed"
    victim=$HELD_PID
    wait_for_lock "$WORK/killed"
    kill -9 "$victim"
    wait "$victim" 2>/dev/null || true
    release victim
    [ -e "$WORK/killed/tallyra.lock" ] || fail "round $round: kill -9 left no lock file"
    starts "$WORK/killed" "killed$round"
done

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
