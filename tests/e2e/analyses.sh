# The analysis screens through the script runner with a user's record of 700 draws: every
# screen paints a full client surface, the Conjunction and Patterns clicks pick numbers for
# every screen, and the Frequency Chart counts up to the user's last draw.
source "$(dirname "$0")/common.bash" "$1"

# The built-in 625 draws and 75 more on the Saturday/Wednesday calendar.
"$TALLYRA" --export-history "$WORK/builtin.csv" || fail "export failed"
{
    grep -E '^[0-9]+,' "$WORK/builtin.csv"
    day=0
    for n in $(seq 626 700); do
        day=$((day + (n % 2 == 0 ? 4 : 3)))
        a=$((n % 41 + 1))
        echo "$n,$(date -u -d "1997-01-04 + $day days" +%F),$a,$((a + 1)),$((a + 2)),$((a + 3)),$((a + 4)),$((a + 6))"
    done
} >"$WORK/user.csv"

"$TALLYRA" --history "$WORK/user.csv" --data-dir "$WORK/data" --script - \
    >"$WORK/user.out" 2>"$WORK/user.err" <<EOF2 || fail "the run failed: $(cat "$WORK/user.err")"
state
button $CHILD_FREQUENCY_ANALYSES
snapshot $WORK/frequency.png
button $CHILD_EXIT
button $CHILD_REGRESSION_ANALYSES
menu $COMMAND_LAST_NUMBER_TO_TEST
snapshot $WORK/regression.png
button $CHILD_EXIT
button $CHILD_CONJUNCTION_ANALYSES
click 67 200
button $CHILD_SIX_WEEKS
click 54 200
snapshot $WORK/conjunction.png
state
button $CHILD_EXIT
button $CHILD_OVERDUE_CHART
snapshot $WORK/overdue.png
button $CHILD_EXIT
button $CHILD_PATTERNS
click 635 350
click 300 23
snapshot $WORK/patterns.png
state
button $CHILD_EXIT
button $CHILD_FREQUENCY_CHART
button $CHILD_OPEN_SECOND_LEVEL
snapshot $WORK/chart.png
state
quit
EOF2
expect_line user "total_draws=700"
[ "$(grep -c '^tested_number=2$' "$WORK/user.out")" = 1 ] || fail "the Conjunction click did not pick 2"
expect_line user "tested_number=47"
expect_line user "draw_cursor=699"
expect_line user "selected_draw_count_text=Wednesday September 24, 1997  (700 Draws)"
for shot in frequency regression conjunction overdue patterns chart; do
    [ "$(png_size "$WORK/$shot.png")" = "638 440" ] || fail "$shot: snapshot is $(png_size "$WORK/$shot.png")"
done

# The built-in record: the Frequency Chart over the first draw only.
run_script first <<EOF2
button $CHILD_FREQUENCY_CHART
menu $COMMAND_LAST_GO_BACK
button $CHILD_OPEN_SECOND_LEVEL
state
EOF2
expect_code first 0
expect_line first "screen_state=$SCREEN_FREQUENCY_CHART"
expect_line first "draw_cursor=0"
expect_line first "selected_draw_count_text=Saturday January 12, 1991     (1 Draw)"
finish
