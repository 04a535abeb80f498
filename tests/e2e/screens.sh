# Every main button opens its screen; the main menu's About and Help items are grayed while
# it is open and enabled after "Exit"; second-level screens and their parents' items.
source "$(dirname "$0")/common.bash" "$1"

main_items="$COMMAND_ABOUT $(seq "$COMMAND_FIRST_MAIN_HELP" "$COMMAND_LAST_MAIN_HELP")"
while read -r button state caption; do
    run_script "open$button" <<EOF2
button $button
state
menustate
button $CHILD_EXIT
state
menustate
EOF2
    expect_code "open$button" 0
    expect_line "open$button" "active_caption=$caption"
    expect_line "open$button" "screen_state=$state"
    for id in $main_items; do
        [ "$(grep -cP "^Tallyra - built-in record, 609 of 625 draws reconstructed\t$id\tgrayed\t" "$WORK/open$button.out")" = 1 ] ||
            fail "button $button: main item $id is not grayed once"
        [ "$(grep -cP "^Tallyra - built-in record, 609 of 625 draws reconstructed\t$id\tenabled\t" "$WORK/open$button.out")" = 1 ] ||
            fail "button $button: main item $id is not enabled again after Exit"
    done
    expect_line "open$button" "screen_state=$SCREEN_MAIN"
done <<EOF2
$CHILD_FREQUENCY_ANALYSES $SCREEN_FREQUENCY_ANALYZER Frequency Analyzer
$CHILD_REGRESSION_ANALYSES $SCREEN_REGRESSION_ANALYZER Regression Analyzer
$CHILD_CONJUNCTION_ANALYSES $SCREEN_CONJUNCTION_ANALYZER Conjunction Analyzer
$CHILD_OVERDUE_CHART $SCREEN_OVERDUE_CHART 'OVERDUE' Chart
$CHILD_FREQUENCY_CHART $SCREEN_FREQUENCY_CHART_SELECT_DATE Frequency Chart - Select Date
$CHILD_PATTERNS $SCREEN_PATTERNS Patterns
$CHILD_ENTER_DATA $SCREEN_ENTER_DATA_SELECT_DATE Enter New or Change Old Data - Select Date
$CHILD_ARCHIVES_AND_TREND $SCREEN_ARCHIVES_SELECT_DATE Archives - Trend Graph Select Date
$CHILD_SKIPPING_HABIT_TABLE $SCREEN_SKIPPING_HABIT_TABLE Skipping Habit Table
$CHILD_RANDOM_GENERATOR $SCREEN_RANDOM_GENERATOR Random Numbers Generator
EOF2

# The Frequency Chart over its date selection: Go Back, Go Forward and help grayed, then back.
run_script second <<EOF2
button $CHILD_FREQUENCY_CHART
button $CHILD_OPEN_SECOND_LEVEL
state
menustate
button $CHILD_ONE_DRAW_BACK
button $CHILD_EXIT
button $CHILD_FREQUENCY_ANALYSES
state
button $CHILD_EXIT_SECOND_LEVEL
state
menustate
EOF2
expect_line second "active_caption=Frequency Chart"
expect_line second "screen_state=$SCREEN_FREQUENCY_CHART"
for id in $(seq "$COMMAND_FIRST_GO_BACK" "$COMMAND_LAST_GO_BACK") \
    $(seq "$COMMAND_FIRST_GO_FORWARD" "$COMMAND_LAST_GO_FORWARD") "$COMMAND_FREQUENCY_CHART_SELECT_DATE_HELP"; do
    grep -qP "^Frequency Chart - Select Date\t$id\tgrayed\t" "$WORK/second.out" ||
        fail "item $id of the date selection is not grayed under the chart"
    grep -qP "^Frequency Chart - Select Date\t$id\tenabled\t" "$WORK/second.out" ||
        fail "item $id of the date selection is not enabled again"
done
[ "$(grep -c '^draw_cursor=624$' "$WORK/second.out")" = 3 ] || fail "the cursor moved under the chart"
expect_line second "screen_state=$SCREEN_FREQUENCY_CHART_SELECT_DATE"
expect_line second "active_caption=Frequency Chart - Select Date"

# Enter New Data: its save button, with the id of the main window's first button, is its own
# save, never the Frequency Analyzer (on the empty next draw the save has nothing to save, so
# the screen stays).
run_script entry <<EOF2
button $CHILD_ENTER_DATA
button $CHILD_ONE_DRAW_AHEAD
button $CHILD_OPEN_SECOND_LEVEL
button $CHILD_SAVE_NEW_DATA
state
button $CHILD_EXIT_SECOND_LEVEL
state
menustate
EOF2
expect_line entry "active_caption=Enter New Data"
expect_line entry "screen_state=$SCREEN_ENTER_NEW_DATA"
expect_line entry "screen_state=$SCREEN_ENTER_DATA_SELECT_DATE"
grep -qP "^Enter New or Change Old Data - Select Date\t$COMMAND_ENTER_DATA_SELECT_DATE_HELP\tenabled\t" "$WORK/entry.out" ||
    fail "item $COMMAND_ENTER_DATA_SELECT_DATE_HELP not enabled after the entry screen's Exit"

# "Exit Program" ends the program in state 0 only.
run_script exitprogram <<EOF2
button $CHILD_REGRESSION_ANALYSES
button $CHILD_EXIT_PROGRAM
state
button $CHILD_EXIT
button $CHILD_EXIT_PROGRAM
state
EOF2
expect_code exitprogram 0
[ "$(grep -c '^screen_state=' "$WORK/exitprogram.out")" = 1 ] || fail "Exit Program did not end the program"
expect_line exitprogram "active_caption=Regression Analyzer"
finish
