# Options, errors and the single-instance rule.
source "$(dirname "$0")/common.bash" "$1"

check() {  # check NAME EXPECTED_CODE STDERR_TEXT -- ARGS...
    local name="$1" code="$2" text="$3"
    shift 4
    run_on "$name" "$@" </dev/null
    expect_code "$name" "$code"
    [ -z "$text" ] || expect_err "$name" "$text"
}

check help 0 "" -- --help
grep -q -- "--script FILE" "$WORK/help.out" || fail "--help does not list --script"
check version 0 "" -- --version
grep -qE '^tallyra [0-9]+\.[0-9]+' "$WORK/version.out" || fail "--version: $(cat "$WORK/version.out")"
check unknown 2 "unknown option '--frobnicate'" -- --frobnicate
check missing 2 "--history needs a value" -- --history
check noscript 2 "cannot read the script" -- --script "$WORK/absent.txt" --data-dir "$WORK/d"
check combined 2 "cannot be combined" -- --script - --export-history "$WORK/x.csv"
check dirscript 2 "cannot read the script" -- --script "$WORK" --data-dir "$WORK/d"

# Without a display and without --script the program says what it needs.
capture nodisplay env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$TALLYRA" \
    --data-dir "$WORK/d" </dev/null
[ "$(cat "$WORK/nodisplay.code")" != 0 ] || fail "no display: exit code 0"
expect_err nodisplay "needs a desktop session"
expect_err nodisplay "--script"

# A malformed line stops the run with a message naming the line.
run_script malformed <<'EOF2'
state
# a comment, then a blank line

button x
state
EOF2
expect_code malformed 2
expect_err malformed "script line 4"
[ "$(grep -c '^screen_state=' "$WORK/malformed.out")" = 1 ] || fail "the run went on past line 4"
for bad in "frobnicate" "click 10" "sleep -5" "state now" "snapshot"; do
    echo "$bad" >"$WORK/bad.txt"
    run_on bad --script "$WORK/bad.txt" --data-dir "$WORK/data"
    code=$(cat "$WORK/bad.code")
    [ "$code" = 2 ] || fail "'$bad': exit code $code"
    grep -q "script line 1" "$WORK/bad.err" || fail "'$bad': $(cat "$WORK/bad.err")"
done

# A command that cannot be carried out stops the run with a message naming the line and
# exit code 1.
while IFS='|' read -r name command message; do
    printf 'state\n%s\nstate\n' "$command" | "$TALLYRA" --script - --data-dir "$WORK/data" \
        >"$WORK/$name.out" 2>"$WORK/$name.err" && echo 0 >"$WORK/$name.code" ||
        echo $? >"$WORK/$name.code"
    expect_code "$name" 1
    expect_err "$name" "script line 2: $message"
    [ "$(grep -c '^screen_state=' "$WORK/$name.out")" = 1 ] || fail "$name: the run went on"
done <<'EOF2'
nobutton|button 99999|no open window has a button 99999
nomenu|menu 999|menu 999 refused: the active window has no such item
outside|click 700 10|click refused: the position is outside the client area
nodialog|dialog|no dialog is open
EOF2
finish
