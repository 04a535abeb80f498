# The shared selections through the screens' buttons and menus, and the date panel's texts.
source "$(dirname "$0")/common.bash" "$1"

run_script numbers <<EOF2
button $CHILD_REGRESSION_ANALYSES
button $CHILD_NUMBER_DOWN
state
button $CHILD_NUMBER_UP
state
menu $((COMMAND_FIRST_NUMBER_TO_TEST + 23 - 1))
state
button $CHILD_EXIT
button $CHILD_SKIPPING_HABIT_TABLE
menu $COMMAND_LAST_TIME_PERIOD
state
menu $COMMAND_FIRST_TIME_PERIOD
button $CHILD_NUMBER_UP
state
EOF2
expect_code numbers 0
expect_line numbers "tested_number=47"
expect_line numbers "tested_number=1"
expect_line numbers "tested_number=23"
expect_line numbers "time_period=6"
expect_line numbers "tested_number=24"
expect_line numbers "time_period=1"

run_script archive <<EOF2
button $CHILD_FREQUENCY_CHART
state
menu $COMMAND_LAST_GO_FORWARD
menu $COMMAND_LAST_GO_BACK
state
menu $COMMAND_FIRST_GO_FORWARD
button $CHILD_EIGHT_DRAWS_AHEAD
state
button $CHILD_LAST_ENTERED_DRAW
button $CHILD_EXIT
button $CHILD_ARCHIVES_AND_TREND
state
EOF2
expect_line archive "selected_date_text=Saturday January  4, 1997"
expect_line archive "selected_draw_count_text=Saturday January  4, 1997     (625 Draws)"
expect_line archive "draw_cursor=0"
expect_line archive "selected_draw_count_text=Saturday January 12, 1991     (1 Draw)"
expect_line archive "draw_cursor=108"
expect_line archive "selected_date_text=Saturday January 12, 1991"

run_script entry <<EOF2
button $CHILD_ENTER_DATA
button $CHILD_ONE_DRAW_AHEAD
state
button $CHILD_ONE_DRAW_AHEAD
state
button $CHILD_LAST_ENTERED_DRAW
state
EOF2
expect_line entry "selected_date_text=Wednesday January  8, 1997"
expect_line entry "entry_row=209"
expect_line entry "draw_cursor=625"
[ "$(grep -c '^entry_row=209$' "$WORK/entry.out")" = 2 ] || fail "row 209 is not the end"
expect_line entry "entry_row=208"
expect_line entry "draw_cursor=624"
# Any draw in two steps, on a record of 100,000 draws, where the Page keys' 100 draws a step
# are no way to reach 1995: Ctrl+G and a date or a draw number typed, a click on a day of the
# month calendar; what names no draw is said in the dialog, which stays open.
python3 -B "$(dirname "$0")/make_record.py" 100000 >"$WORK/large.csv"
run_on large --history "$WORK/large.csv" --data-dir "$WORK/large-data" --script - <<EOF2
button $CHILD_ARCHIVES_AND_TREND
key Ctrl+G
type 1995-07-29
key Return
state
click 160 140
state
key Ctrl+G
type 99999
key Return
state
menu $COMMAND_GO_TO_DATE
type 1995-07-30
button $GO_TO_DATE_OK
dialog
button $GO_TO_DATE_CANCEL
state
EOF2
expect_code large 0
expect_line large "draw_cursor=474"
# July 1995 is shown: its first Wednesday, the 5th, stands in week row 2 under "Wed".
expect_line large "selected_date_text=Wednesday July  5, 1995"
expect_line large "draw_cursor=467"
expect_line large "draw_cursor=99998"
expect_line large "Sunday 1995-07-30 is not a draw day (the draws are on Saturdays and Wednesdays)."
[ "$(grep -c '^draw_cursor=99998$' "$WORK/large.out")" = 2 ] || fail "large: the dialog moved the draw"
finish
