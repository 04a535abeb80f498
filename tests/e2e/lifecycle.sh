# Start and end outside a desktop: an unreachable display is reported like a missing one, and
# SIGTERM and SIGINT end the program cleanly, its instance lock removed.
source "$(dirname "$0")/common.bash" "$1"

# A display that is named but cannot be opened: a clear message and exit 1, not Qt's abort.
capture nodisplay env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:987 "$TALLYRA" \
    --data-dir "$WORK/data"
expect_code nodisplay 1
expect_err nodisplay "the display :987 cannot be opened"
# A script still runs, headless.
printf 'state\n' | capture headless env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:987 \
    "$TALLYRA" --script - --data-dir "$WORK/data"
expect_code headless 0
expect_line headless "screen_state=0"

# end_by SIGNAL CODE: the program, waiting on its script's input, ends with CODE on SIGNAL.
end_by() {
    local signal="$1" code="$2" dir="$WORK/data-$1"
    # Job control on: a background job of a script would otherwise start with SIGINT ignored.
    set -m
    start_held "$signal" --data-dir "$dir"
    local pid=$HELD_PID
    set +m
    send "$signal" "button 1001" "state" # a screen open, the script waiting for its next line
    wait_for "$signal: the Regression Analyzer open" grep -q '^screen_state=2$' "$WORK/$signal.out" ||
        return 0
    [ -f "$dir/tallyra.lock" ] || fail "$signal: no lock file while running"
    kill -s "$signal" "$pid"
    if ! wait_for "$signal: the program's end" eval "! running $pid"; then
        kill -s KILL "$pid"
    fi
    local status=0
    wait "$pid" || status=$?
    release "$signal"
    [ "$status" = "$code" ] || fail "$signal: exit code $status, expected $code"
    [ ! -e "$dir/tallyra.lock" ] || fail "$signal: the lock file is left behind"
}
end_by TERM 143
end_by INT 130
finish
