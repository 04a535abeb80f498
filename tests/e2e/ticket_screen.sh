# The ticket screen through --script: opened by "Check a Ticket..." on the main window's
# "Chance" menu, six numbers picked by clicks, its Chance dialog holding exactly the texts of
# --check-ticket and --backtest ticket:... for the same ticket; other screens untouched.
source "$(dirname "$0")/common.bash" "$1"

printf 'menustate\nquit\n' | run_script menus
if ! grep -q $'\t2200\t' "$WORK/menus.out"; then
    # The item stands on the main window's "Chance" menu, which comes with that menu.
    echo "SKIP: the main window has no \"Check a Ticket...\" item (command 2200) yet"
    exit 0
fi

# The middle of number a's cell: seven columns of seven, 38 pixels apart across, 33 down.
cell() { echo "click $((12 + 38 * (($1 - 1) / 7) + 17)) $((30 + 33 * (($1 - 1) % 7) + 14))"; }
{
    echo "menu 2200"
    for n in 42 3 11 19 26 33; do cell "$n"; done
    echo "state"
    echo "snapshot $WORK/ticket.png"
    echo "menu 2201"
    echo "dialog"
    echo "button 1"
    echo "button 1013"
    echo "state"
    echo "quit"
} | run_script screen
expect_code screen 0
expect_line screen "ticket=3,11,19,26,33,42"
expect_line screen "active_caption=Check a Ticket"
expect_line screen "screen_state=0"
[ "$(png_size "$WORK/ticket.png")" = "638 440" ] || fail "snapshot size $(png_size "$WORK/ticket.png")"

# The dialog: its caption, then the read-only text, which is both reports' texts.
env -u DISPLAY -u WAYLAND_DISPLAY "$TALLYRA" --data-dir "$WORK/reports" \
    --check-ticket 3,11,19,26,33,42 >"$WORK/expected.txt"
echo >>"$WORK/expected.txt"
env -u DISPLAY -u WAYLAND_DISPLAY "$TALLYRA" --data-dir "$WORK/reports" \
    --backtest ticket:3,11,19,26,33,42 >>"$WORK/expected.txt"
# (the dialog's text ends with a line end of its own, which `dialog` follows with one more)
awk '/^Is This Beyond Chance\?$/ { shown = 1; next } /^screen_state=/ { shown = 0 } shown' \
    "$WORK/screen.out" | sed '$ { /^$/ d }' >"$WORK/shown.txt"
diff -u "$WORK/expected.txt" "$WORK/shown.txt" >"$WORK/dialog.diff" ||
    fail "the Chance dialog is not the reports' text: $(head -20 "$WORK/dialog.diff")"
finish
