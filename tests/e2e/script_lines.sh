# How script lines are read: white space, a byte-order mark, and what messages quote of them.
source "$(dirname "$0")/common.bash" "$1"

# run_bytes NAME FORMAT [ARGS...]: runs the script printf FORMAT ARGS makes.
run_bytes() {
    local name="$1"
    shift
    # shellcheck disable=SC2059
    printf "$@" >"$WORK/$name.script"
    run_on "$name" --script "$WORK/$name.script" --data-dir "$WORK/data"
}

# Every ASCII white space separates words and is trimmed alike: tab, vertical tab, form
# feed, return, blank.
run_bytes spaces '\vsnapshot %s\f\r\n\fstate\v\n\t button\v1000 \r\nstate\nquit\n' "$WORK/vt.png"
expect_code spaces 0
[ -s "$WORK/vt.png" ] || fail "the snapshot was not written to vt.png: $(ls "$WORK")"
expect_line spaces "screen_state=$SCREEN_MAIN"
expect_line spaces "screen_state=$SCREEN_FREQUENCY_ANALYZER"

# A byte-order mark before the first line is skipped; anywhere else it is part of a word.
run_bytes bom '\xef\xbb\xbfstate\nquit\n'
expect_code bom 0
expect_line bom "screen_state=$SCREEN_MAIN"
run_bytes laterbom 'state\n\xef\xbb\xbfstate\n'
expect_code laterbom 2
expect_err laterbom "script line 2: unknown command '\\xEF\\xBB\\xBFstate'"

# Messages quote outside bytes escaped and cut short, on one line of plain ASCII.
quiet_message() {  # quiet_message NAME: stderr is one short line of printable ASCII
    [ "$(wc -l <"$WORK/$1.err")" = 1 ] || fail "$1: stderr is not one line: $(cat -v "$WORK/$1.err")"
    [ "$(wc -c <"$WORK/$1.err")" -lt 200 ] || fail "$1: stderr holds $(wc -c <"$WORK/$1.err") bytes"
    if LC_ALL=C grep -q '[^ -~]' "$WORK/$1.err"; then
        fail "$1: stderr holds raw bytes: $(cat -v "$WORK/$1.err")"
    fi
}
run_bytes control 'fr\0ob\x01\x1b[31m\xc3\xa4\\\n'
expect_code control 2
expect_err control "script line 1: unknown command 'fr\\x00ob\\x01\\x1B[31m\\xC3\\xA4\\\\'"
quiet_message control
run_bytes longword '%s\n' "$(head -c 3000 /dev/zero | tr '\0' 'w')"
expect_code longword 2
expect_err longword "unknown command '$(head -c 64 /dev/zero | tr '\0' 'w')...'"
quiet_message longword
run_bytes longline 'state\n%s\nstate\n' "$(head -c 1000000 /dev/zero | tr '\0' 'w')"
expect_code longline 2
expect_err longline "script line 2: the line is longer than 4096 characters"
quiet_message longline
[ "$(grep -c '^screen_state=' "$WORK/longline.out")" = 1 ] || fail "longline: the run went on"
finish
