# Shared helpers of the end-to-end scripts: each script gets the program's path as $1 and
# runs it headless through --script.
set -euo pipefail
TALLYRA="$1"
# The program's ids (screen states, child ids, menu commands, the dialogs' buttons) and the
# middle of each number's cell on its grids, written by the build from the program itself;
# the test's environment names the file.
if [ ! -r "${TALLYRA_E2E_IDS:-}" ]; then
    echo "FAIL: TALLYRA_E2E_IDS names no readable ids.bash (the build writes it; ctest sets it)" >&2
    exit 1
fi
source "$TALLYRA_E2E_IDS"
WORK="$(mktemp -d)"
# Runs without --data-dir read an empty data folder, never the user's saved draws.
export XDG_DATA_HOME="$WORK/xdg-data"
# Whatever a test writes by a relative path lands in its own folder, never in the work tree.
cd "$WORK"
trap 'stop_held; rm -rf "$WORK"' EXIT
failures=0
X_OPTIONS=()
# How long a wait may take before it is a failure: a safety net for a machine under heavy
# load, never a figure a test's outcome rests on.
WAIT_LIMIT="${TALLYRA_WAIT_LIMIT:-300}"

# The main window's caption on the built-in record.
MAIN_CAPTION="Tallyra - built-in record, 609 of 625 draws reconstructed"
# The screens as the main window's buttons open them, and the second level from each date
# screen: button, caption, second-level caption (empty where there is none).
SCREENS=("$CHILD_FREQUENCY_ANALYSES" "Frequency Analyzer" ""
         "$CHILD_REGRESSION_ANALYSES" "Regression Analyzer" ""
         "$CHILD_CONJUNCTION_ANALYSES" "Conjunction Analyzer" ""
         "$CHILD_OVERDUE_CHART" "'OVERDUE' Chart" ""
         "$CHILD_FREQUENCY_CHART" "Frequency Chart - Select Date" "Frequency Chart"
         "$CHILD_PATTERNS" "Patterns" ""
         "$CHILD_ENTER_DATA" "Enter New or Change Old Data - Select Date" "Enter New Data"
         "$CHILD_ARCHIVES_AND_TREND" "Archives - Trend Graph Select Date" "Trend Graph"
         "$CHILD_SKIPPING_HABIT_TABLE" "Skipping Habit Table" ""
         "$CHILD_RANDOM_GENERATOR" "Random Numbers Generator" "")

# wait_for WHAT COMMAND...: returns as soon as COMMAND succeeds; fails naming WHAT (and
# returns 1) when it has not after WAIT_LIMIT seconds.
wait_for() {
    local what="$1" deadline=$((SECONDS + WAIT_LIMIT))
    shift
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            fail "waited ${WAIT_LIMIT} s for $what"
            return 1
        fi
        sleep 0.01
    done
}

# running PID: whether the background job PID of this shell still runs, as the shell's own
# table of its jobs says: once it has ended this stays false, even when the system later
# gives the number to another process.
running() {
    local job
    for job in $(jobs -pr); do
        [ "$job" != "$1" ] || return 0
    done
    return 1
}

# start_held NAME ARGS...: starts the program in the background with its script read from a
# pipe that the test holds open, so the run cannot end before the test lets it: it waits for
# its next line. Output in $WORK/NAME.out (line-buffered) and $WORK/NAME.err; the pid in
# $HELD_PID. Lines go in with `send`, and `release` closes the pipe (the run then ends as
# after its last line).
declare -A HELD_FD=()
start_held() {
    local name="$1" fd
    shift
    rm -f "$WORK/$name.in" && mkfifo "$WORK/$name.in"
    # Emptied before the run starts, not by it: a wait for a line of this run must not find
    # one that an earlier run of the same name left (the run's own redirections come later,
    # once it has opened the pipe).
    : >"$WORK/$name.out"
    : >"$WORK/$name.err"
    stdbuf -oL "$TALLYRA" --script - "$@" <"$WORK/$name.in" >>"$WORK/$name.out" \
        2>>"$WORK/$name.err" &
    HELD_PID=$!
    exec {fd}>"$WORK/$name.in" # opens once the program has opened its end
    HELD_FD[$name]=$fd
}

# send NAME LINE...: gives the held run NAME these script lines.
send() {
    local name="$1"
    shift
    printf '%s\n' "$@" >&"${HELD_FD[$name]}"
}

# send_file NAME FILE: gives the held run NAME the lines of FILE, - for standard input (which
# must fit in a pipe's buffer, 64 KiB, as the run may never read them all).
send_file() {
    cat -- "$2" >&"${HELD_FD[$1]}"
}

# release NAME: closes the held run's pipe.
release() {
    local fd="${HELD_FD[$1]:-}"
    [ -z "$fd" ] || exec {fd}>&-
    unset "HELD_FD[$1]"
}

# stop_held: at exit, no held run, X server or window manager outlives its test.
stop_held() {
    local name
    for name in "${!HELD_FD[@]}"; do release "$name"; done
    local pid
    for pid in $(jobs -p); do
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# state_is NAME LINE: asks the held run NAME for its state, waits for the answer, and tells
# whether LINE is in it (a round trip through the program: no time is waited for). The last
# state is read to the end of the file: a reader that stopped early could end tac by SIGPIPE,
# which pipefail would take for a failure.
state_is() {
    local name="$1" before last
    before=$(lines_in "$name" '^dialog_caption=')
    send "$name" state
    wait_for "the state of $name" eval "[ \"\$(lines_in '$name' '^dialog_caption=')\" -gt $before ]" ||
        return 1
    last=$(tac "$WORK/$name.out" | awk '!done && /^dialog_caption=/ {on = 1} on {print}
        on && /^screen_state=/ {on = 0; done = 1}')
    grep -qxF -- "$2" <<<"$last"
}

# start_x [WINDOW_MANAGER]: an X server of the test's own (Xvfb, $X_SCREEN or 1024 x 768,
# with the options in the array X_OPTIONS) on a free display, with the window manager on it if one is named (openbox), both answering before it
# returns; DISPLAY is set. A server or window manager that dies while starting is the
# harness's fault, not the program's: it is started again, up to three times. Prints SKIP and
# ends the test when Xvfb cannot run here at all.
start_x() {
    local wm="${1:-}" attempt
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    for attempt in 1 2 3; do
        rm -f "$WORK/display"
        # -noreset: by default the server resets when its last client goes (the check below
        # that it answers, or the program's own display check), and refuses a client that
        # comes meanwhile.
        Xvfb -displayfd 3 -screen 0 "${X_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
            "${X_OPTIONS[@]}" 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
        X_PID=$!
        wait_for "Xvfb to start" eval "[ -s '$WORK/display' ] || ! running $X_PID"
        if [ ! -s "$WORK/display" ]; then
            [ "$attempt" -lt 3 ] && continue
            echo "SKIP: Xvfb cannot start here: $(cat "$WORK/xvfb.log")"
            exit 0
        fi
        export DISPLAY=":$(head -1 "$WORK/display")"
        wait_for "the X server on $DISPLAY to answer" \
            eval "xprop -root >/dev/null 2>&1 || ! running $X_PID"
        if xprop -root >/dev/null 2>&1 && { [ -z "$wm" ] || start_window_manager "$wm"; }; then
            return 0
        fi
        echo "harness: the X server on $DISPLAY failed to start (attempt $attempt):" \
            "$(cat "$WORK/xvfb.log" "$WORK/wm.log" 2>/dev/null)" >&2
        kill "$X_PID" 2>/dev/null || true
        wait "$X_PID" 2>/dev/null || true
    done
    fail "no X server could be started: $(cat "$WORK/xvfb.log")"
    finish
}

# start_window_manager NAME: NAME on $DISPLAY, answering (it names itself on the root
# window) before this returns; false when it ended instead.
start_window_manager() {
    "$1" --sm-disable >"$WORK/wm.log" 2>&1 &
    WM_PID=$!
    wait_for "$1 to start" eval "wm_ready || ! running $WM_PID"
    wm_ready
}

wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# lines_in NAME PATTERN: how many lines of $WORK/NAME.out match the extended PATTERN.
lines_in() {
    local count
    count=$(grep -cE -- "$2" "$WORK/$1.out" 2>/dev/null) || true
    echo "${count:-0}"
}

# capture NAME COMMAND...: runs COMMAND to its end whatever its exit code, with its standard
# input as given; output in $WORK/NAME.out and .err, the exit code in $WORK/NAME.code.
capture() {
    local name="$1"
    shift
    set +e
    "$@" >"$WORK/$name.out" 2>"$WORK/$name.err"
    echo $? >"$WORK/$name.code"
    set -e
}

# run_on NAME ARGS...: runs the program with ARGS as capture does; output in
# $WORK/NAME.out/.err/.code.
run_on() {
    capture "$1" "$TALLYRA" "${@:2}"
}

# run_script NAME: runs the script on standard input; output in $WORK/NAME.out/.err/.code.
run_script() {
    run_on "$1" --script - --data-dir "$WORK/data"
}

# expect_usage_error NAME TEXT ARGS...: the command line ARGS is refused as a wrong command
# line: exit code 2, TEXT on standard error and nothing on standard output.
expect_usage_error() {
    local name="$1" text="$2"
    shift 2
    run_on "$name" "$@" </dev/null
    expect_code "$name" 2
    expect_err "$name" "$text"
    [ ! -s "$WORK/$name.out" ] || fail "$name: printed $(cat "$WORK/$name.out")"
}

# ticket_cell N: the script line that clicks the middle of number N's cell on the ticket
# screen's grid.
ticket_cell() {
    echo "click ${TICKET_CELL_CENTRE[$1]}"
}

# click_number N: the script line that clicks the middle of number N's cell on the data-entry
# grid.
click_number() {
    echo "click ${ENTRY_CELL_CENTRE[$1]}"
}

# entry_commands N1 ... N6: from the data entry's date selection, the script lines that open
# the grid of the draw after the newest and select those six numbers.
entry_commands() {
    echo "button $CHILD_ONE_DRAW_AHEAD"
    echo "button $CHILD_OPEN_SECOND_LEVEL"
    for n in "$@"; do click_number "$n"; done
}

# draw_lines [FILE]: the draw lines (draw,date,n1..n6[,source]) of a record in FILE or on
# standard input, without its header and comments.
draw_lines() {
    grep -E '^[0-9]+,' "$@"
}

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect_line NAME LINE: the output of NAME holds LINE exactly.
expect_line() {
    grep -qxF -- "$2" "$WORK/$1.out" || fail "$1: no line '$2' in output:
$(cat "$WORK/$1.out")"
}

expect_no_line() {
    if grep -qxF -- "$2" "$WORK/$1.out"; then fail "$1: unexpected line '$2'"; fi
}

expect_code() {
    local code
    code=$(cat "$WORK/$1.code")
    [ "$code" = "$2" ] || fail "$1: exit code $code, expected $2 (stderr: $(cat "$WORK/$1.err"))"
}

expect_err() {
    grep -qF -- "$2" "$WORK/$1.err" || fail "$1: stderr lacks '$2': $(cat "$WORK/$1.err")"
}

# versions_sums RECORD: the names and checksums of the record file's versions, one a line.
versions_sums() {
    (cd "$1.versions" 2>/dev/null && md5sum version-*.csv 2>/dev/null | sort -k2) || true
}

# expect_exit PID CODE WHAT: the background run PID ends with exit code CODE (a script run
# whose save failed ends with 1 once its script has run).
expect_exit() {
    local code=0
    wait "$1" || code=$?
    [ "$code" = "$2" ] || fail "$3: exit code $code, expected $2"
}

# png_size FILE: prints "WIDTH HEIGHT" from the PNG header.
png_size() {
    local hex
    hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${hex:0:8})) $((16#${hex:8:8}))"
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}
