# Start and end outside a desktop: an unreachable display is reported like a missing one, a
# stale Wayland display too (and falls back, silently, to an X display that answers), never
# with Qt's abort; SIGTERM and SIGINT end the program cleanly, its instance lock removed.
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
expect_line headless "screen_state=$SCREEN_MAIN"

# A Wayland display that does not answer, with no X display: the program's own message and
# exit 1, never Qt's abort (134): a display name with no socket, a socket no compositor
# listens on any more, no runtime folder, and Wayland chosen outright.
mkdir -p "$WORK/run" && chmod 700 "$WORK/run"
# others_said NAME: what NAME wrote on standard error besides the program's own lines (and the
# list of suppressions a leak sanitizer prints at the end of an instrumented run).
others_said() {
    grep -vE '^tallyra: |^-+$|^Suppressions used:|^ +count +bytes +template|^ +[0-9]+ +[0-9]+ |^$' \
        "$WORK/$1.err" || true
}
/usr/bin/python3 -c "import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])" \
    "$WORK/run/ended-0"
while IFS='|' read -r name environment message; do
    # shellcheck disable=SC2086
    capture "$name" env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY \
        XDG_RUNTIME_DIR="$WORK/run" $environment "$TALLYRA" --data-dir "$WORK/data"
    expect_code "$name" 1
    expect_err "$name" "Tallyra needs a desktop session ($message"
    [ -z "$(others_said "$name")" ] || fail "$name: Qt spoke: $(cat "$WORK/$name.err")"
done <<EOF2
stale|WAYLAND_DISPLAY=gone-0|the Wayland display gone-0 does not answer
ended|WAYLAND_DISPLAY=ended-0|the Wayland display ended-0 does not answer
noruntime|WAYLAND_DISPLAY=gone-0 XDG_RUNTIME_DIR=|the Wayland display gone-0 cannot be found
chosen|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=ended-0|the Wayland display ended-0 does not answer
chosenlist|QT_QPA_PLATFORM=wayland;xcb|the Wayland display wayland-0 does not answer (no compositor listens at $WORK/run/wayland-0), and no X display is set
EOF2
# A script still runs, headless.
printf 'state\n' | capture staleheadless env -u QT_QPA_PLATFORM -u DISPLAY \
    WAYLAND_DISPLAY=gone-0 XDG_RUNTIME_DIR="$WORK/run" "$TALLYRA" --script - --data-dir "$WORK/data"
expect_code staleheadless 0
expect_line staleheadless "screen_state=$SCREEN_MAIN"

# end_by SIGNAL CODE [DIALOG]: the program, waiting on its script's input (a help dialog open
# over the screen when DIALOG is given), ends with CODE on SIGNAL.
end_by() {
    local signal="$1" code="$2" dialog="${3:-}" dir="$WORK/data-$1${3:+-dialog}"
    # Job control on: a background job of a script would otherwise start with SIGINT ignored.
    set -m
    start_held "$signal" --data-dir "$dir"
    local pid=$HELD_PID
    set +m
    send "$signal" "button $CHILD_REGRESSION_ANALYSES" ${dialog:+"menu $COMMAND_REGRESSION_ANALYZER_HELP"} "state" # the script waits for its next line
    wait_for "$signal: the Regression Analyzer open" grep -q "^screen_state=$SCREEN_REGRESSION_ANALYZER\$" "$WORK/$signal.out" ||
        return 0
    if [ -n "$dialog" ]; then expect_line "$signal" "dialog_caption=Regression Analyses Help"; fi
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
end_by TERM 143 dialog

# A stale Wayland display beside an X display that answers: the window opens on X, and
# nothing is said.
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { fail "$tool is missing (tools/install-deps installs it)"; finish; }
done
start_x
export WAYLAND_DISPLAY=ended-0 XDG_RUNTIME_DIR="$WORK/run"
start_held onx --data-dir "$WORK/data-x"
on_x() { xdotool search --onlyvisible --pid "$HELD_PID" >/dev/null 2>&1; }
wait_for "the window on the X display" on_x
send onx quit
release onx
status=0
wait "$HELD_PID" || status=$?
[ "$status" = 0 ] || fail "on X beside a stale Wayland display: exit code $status"
[ -z "$(others_said onx)" ] || fail "on X beside a stale Wayland display, it said: $(cat "$WORK/onx.err")"
finish
