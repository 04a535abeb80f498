# Start-up state, the main window's snapshot and screenshot, a clean quit.
source "$(dirname "$0")/common.bash" "$1"

run_script start <<EOF2
state
snapshot $WORK/main.png
screenshot $WORK/window.png
quit
EOF2
expect_code start 0
for line in screen_state=$SCREEN_MAIN tested_number=1 total_draws=625 time_period=0 draw_cursor=0 \
    dialog_caption=; do
    expect_line start "$line"
done
expect_line start "active_caption=Tallyra - built-in record, 609 of 625 draws reconstructed"
set_line=$(grep '^random_set=' "$WORK/start.out" | cut -d= -f2)
distinct=$(echo "$set_line" | tr ',' '\n' | awk '$1 >= 1 && $1 <= 47' | sort -u | wc -l)
[ "$distinct" = 6 ] || fail "random_set '$set_line' is not six distinct numbers of 1..47"
[ "$(png_size "$WORK/main.png")" = "638 440" ] || fail "snapshot is $(png_size "$WORK/main.png")"
read -r w h <<<"$(png_size "$WORK/window.png")"
[ "$w" = 638 ] && [ "$h" -gt 440 ] || fail "screenshot is ${w}x$h, expected 638 wide with the menu bar"

# The end of the script ends the program as closing the main window would.
run_script eof <<<"state"
expect_code eof 0
finish
