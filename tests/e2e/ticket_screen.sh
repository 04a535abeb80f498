# The ticket screen through --script: opened by "Check a Ticket..." on the main window's
# "Chance" menu, six numbers picked by clicks, its Chance dialog (by the menu and by Ctrl+B)
# holding exactly the texts of --check-ticket and --backtest ticket:... for the same ticket,
# on the record in use and on the simulated fair record.
source "$(dirname "$0")/common.bash" "$1"

printf 'menustate\nquit\n' | run_script menus
expect_line menus "$MAIN_CAPTION"$'\t'"$COMMAND_CHECK_TICKET"$'\tenabled\tCheck a Ticket...'

# expected NAME ARGS...: what --check-ticket and --backtest print of the ticket, one blank
# line between them, on the record ARGS give.
expected() {
    local name="$1"
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY "$TALLYRA" --data-dir "$WORK/reports" "$@" \
        --check-ticket 3,11,19,26,33,42 >"$WORK/$name.expected"
    echo >>"$WORK/$name.expected"
    env -u DISPLAY -u WAYLAND_DISPLAY "$TALLYRA" --data-dir "$WORK/reports" "$@" \
        --backtest ticket:3,11,19,26,33,42 >>"$WORK/$name.expected"
}
# shown NAME: the dialog's read-only text from NAME's output (the text ends with a line end
# of its own, which `dialog` follows with one more), compared with NAME.expected.
shown() {
    awk '/^Is This Beyond Chance\?$/ { shown = 1; next } /^(screen_state|dialog_end)=/ { shown = 0 } shown' \
        "$WORK/$1.out" | sed '$ { /^$/ d }' >"$WORK/$1.shown"
    diff -u "$WORK/$1.expected" "$WORK/$1.shown" >"$WORK/$1.diff" ||
        fail "$1: the Chance dialog is not the reports' text: $(head -20 "$WORK/$1.diff")"
}

{
    echo "menu $COMMAND_CHECK_TICKET"
    for n in 42 3 11 19 26 33; do ticket_cell "$n"; done
    echo "menustate"
    echo "snapshot $WORK/ticket.png"
    echo "menu $COMMAND_IS_THIS_BEYOND_CHANCE"
    echo "dialog"
    echo "button $IDOK"
    echo "button $CHILD_EXIT"
    echo "state"
    echo "quit"
} | run_script screen
expect_code screen 0
expect_line screen "Check a Ticket"$'\t'"$COMMAND_IS_THIS_BEYOND_CHANCE"$'\tenabled\tIs This Beyond Chance?'
expect_line screen "$MAIN_CAPTION"$'\t'"$COMMAND_CHECK_TICKET"$'\tgrayed\tCheck a Ticket...'
expect_line screen "ticket=3,11,19,26,33,42"
expect_line screen "screen_state=$SCREEN_MAIN"
[ "$(png_size "$WORK/ticket.png")" = "638 440" ] || fail "snapshot size $(png_size "$WORK/ticket.png")"
expected screen
shown screen

# On the simulated fair record, as every screen: the same texts of --fair-record 11, and
# the dialog by its key.
{
    echo "menu $COMMAND_CHECK_TICKET"
    for n in 42 3 11 19 26 33; do ticket_cell "$n"; done
    echo "key Ctrl+B"
    echo "dialog"
    echo "button $IDOK"
    echo "button $CHILD_EXIT"
    echo "state"
    echo "quit"
} | run_on simulated --script - --data-dir "$WORK/data" --fair-record 11
expect_code simulated 0
expected simulated --fair-record 11
shown simulated
grep -q "simulated fair record" "$WORK/simulated.shown" || fail "simulated: the record unnamed"
finish
