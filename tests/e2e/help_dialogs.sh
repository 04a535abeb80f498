# Help dialogs open in the window that received the command and change no selection.
source "$(dirname "$0")/common.bash" "$1"

run_script regression <<EOF2
button $CHILD_REGRESSION_ANALYSES
button $CHILD_NUMBER_UP
state
menu $COMMAND_REGRESSION_ANALYZER_HELP
state
dialog
button $IDOK
state
EOF2
expect_code regression 0
cat >"$WORK/expected_dialog.txt" <<'EOF2'
Regression Analyses Help
Analyze Frequency and Regression of Drawings during Indicated Period of Time.
Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected Frequency in Brackets) of Drawing for Indicated Number.
Each Color is attributed to a Particular Time-Period.
Positive Regression Factor means Increasing the Number Drawing Frequency during Tested Time-Period, Negative means Decreasing.
Correlation Coefficient indicates how Closely the Line of Regression is Related to Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %).
Graphic Representation of Regression for Particular Time-Period is shown on Graph as a Colored Line. Vertical Lines show Actual Drawings.
To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' Menu.
EOF2
sed -n '/^Regression Analyses Help$/,/^To select Number/p' "$WORK/regression.out" >"$WORK/dialog.txt"
diff "$WORK/expected_dialog.txt" "$WORK/dialog.txt" >/dev/null || fail "dialog texts differ:
$(diff "$WORK/expected_dialog.txt" "$WORK/dialog.txt")"
expect_line regression "dialog_caption=Regression Analyses Help"
# Before, during and after the dialog: the same selections.
for key in screen_state tested_number time_period draw_cursor; do
    [ "$(grep "^$key=" "$WORK/regression.out" | sort -u | wc -l)" = 1 ] || fail "$key changed"
done
[ "$(grep -c '^dialog_caption=$' "$WORK/regression.out")" = 2 ] || fail "the dialog did not close"

# The main menu's help and About, and the same dialog from a screen's own menu.
while read -r command caption; do
    run_script "main$command" <<EOF2
menu $command
state
button $IDOK
state
EOF2
    expect_line "main$command" "dialog_caption=$caption"
    expect_line "main$command" "active_caption=Tallyra - built-in record, 609 of 625 draws reconstructed"
done <<EOF2
$COMMAND_FREQUENCY_ANALYZER_HELP Frequency Analyses Help
$COMMAND_FREQUENCY_CHART_HELP Frequency Chart Help
$COMMAND_RANDOM_GENERATOR_HELP Random Number Generator Help
EOF2
run_script about <<EOF2
menu $COMMAND_ABOUT
state
dialog
EOF2
expect_line about "dialog_caption=About "
expect_line about "Tallyra"
expect_line about "for MS-Windows 3.0 and Up"
run_script screenhelp <<EOF2
button $CHILD_FREQUENCY_ANALYSES
menu $COMMAND_FREQUENCY_ANALYZER_HELP
state
button $IDOK
button $CHILD_EXIT
button $CHILD_FREQUENCY_CHART
button $CHILD_OPEN_SECOND_LEVEL
menu $COMMAND_FREQUENCY_CHART_SCREEN_HELP
state
dialog
EOF2
expect_line screenhelp "dialog_caption=Frequency Analyses Help"
expect_line screenhelp "dialog_caption=Frequency Chart Help"
grep -qx "Analyze Number of Times Numbers were drawn from Saturday January 12, 1991 to Selected Date." \
    "$WORK/screenhelp.out" || fail "DIALOG_5b text"
expect_no_line screenhelp "First select End-Date for the Chart, then View the Chart."

# While a dialog is open the window beneath takes no input: a command for it is refused and
# stops the run.
while IFS='|' read -r name command message; do
    run_script "modal$name" <<EOF2
menu $COMMAND_REGRESSION_ANALYZER_HELP
$command
state
EOF2
    expect_code "modal$name" 1
    expect_err "modal$name" "script line 2: $message"
    expect_no_line "modal$name" "screen_state=$SCREEN_MAIN"
done <<EOF2
button|button $CHILD_FREQUENCY_ANALYSES|the open dialog has no button $CHILD_FREQUENCY_ANALYSES
otherbutton|button 4|the open dialog has no button 4
click|click 10 10|click refused: a dialog is open
menu|menu $COMMAND_ABOUT|menu $COMMAND_ABOUT refused: a dialog is open
EOF2
# A screen's own help item opens its dialog over the screen.
run_script grayed <<EOF2
button $CHILD_OVERDUE_CHART
menu $COMMAND_OVERDUE_CHART_HELP
state
EOF2
expect_line grayed "dialog_caption='OVERDUE' Chart Analyses Help"
finish
