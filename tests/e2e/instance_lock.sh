# The single-instance rule: a second copy ends at once; a lock no live copy holds is taken
# over, whatever is left in the lock file.
source "$(dirname "$0")/common.bash" "$1"

# wait_for_lock DIR: until a copy holds the lock in DIR (its file names the copy's pid).
wait_for_lock() {
    for _ in $(seq 100); do
        [ -s "$1/tallyra.lock" ] && return 0
        sleep 0.1
    done
    fail "no lock file appeared in $1"
}

# starts DIR NAME: a script run on DIR that prints the state; it must run.
starts() {
    set +e
    printf 'state\n' | "$TALLYRA" --script - --data-dir "$1" >"$WORK/$2.out" 2>"$WORK/$2.err"
    echo $? >"$WORK/$2.code"
    set -e
    expect_code "$2" 0
    expect_line "$2" "screen_state=0"
}

# While one copy runs, a second one on the same folder ends at once.
"$TALLYRA" --script - --data-dir "$WORK/single" <<<"sleep 30000" >/dev/null 2>&1 &
first=$!
wait_for_lock "$WORK/single"
set +e
printf 'state\n' | "$TALLYRA" --script - --data-dir "$WORK/single" >"$WORK/second.out" \
    2>"$WORK/second.err"
echo $? >"$WORK/second.code"
# A desktop start (the test runs offscreen) ends silently with exit code 0.
timeout 20 "$TALLYRA" --data-dir "$WORK/single" >"$WORK/desktop.out" 2>&1 </dev/null
echo $? >"$WORK/desktop.code"
set -e
expect_code second 3
expect_err second "another copy of Tallyra is running"
expect_err second "the script was not run"
[ ! -s "$WORK/second.out" ] || fail "the second copy ran its script: $(cat "$WORK/second.out")"
expect_code desktop 0
[ ! -s "$WORK/desktop.out" ] || fail "the second desktop start printed: $(cat "$WORK/desktop.out")"
kill "$first"
wait "$first" || true

# A copy killed outright leaves its lock file; the next start takes it over.
for round in 1 2 3; do
    "$TALLYRA" --script - --data-dir "$WORK/killed" <<<"sleep 30000" >/dev/null 2>&1 &
    victim=$!
    wait_for_lock "$WORK/killed"
    kill -9 "$victim"
    wait "$victim" 2>/dev/null || true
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
