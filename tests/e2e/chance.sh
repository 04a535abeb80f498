# "Is This Beyond Chance?" on each of the nine screens, for two selections each: the dialog's
# text is the text of the report of the same selection (its title line, verdict and notes).
# The reports' figures are checked against SciPy in reports.sh. Also "Show Fair Range" as a
# check item, and the dialog's keys.
source "$(dirname "$0")/common.bash" "$1"
COMPARE="$(dirname "$0")/compare_chance.py"

# chance NAME REPORT_ARGS... < SCRIPT: runs SCRIPT (which opens a screen, selects, and ends
# with "Is This Beyond Chance?" and "dialog"), and compares its dialog with the report
# REPORT_ARGS. The script run takes the options in the array RUN_ARGS too.
RUN_ARGS=()
chance() {
    local name="$1"
    shift
    run_on "$name" --script - --data-dir "$WORK/data" "${RUN_ARGS[@]}"
    expect_code "$name" 0
    awk '/^Is This Beyond Chance\?$/ {on = 1} on' "$WORK/$name.out" >"$WORK/$name.dialog"
    "$TALLYRA" --data-dir "$WORK/data" "$@" >"$WORK/$name.report" 2>&1 ||
        fail "$name: the report failed: $(cat "$WORK/$name.report")"
    python3 "$COMPARE" "$WORK/$name.dialog" "$WORK/$name.report" >"$WORK/$name.diff" ||
        fail "$name: the dialog is not the report's text: $(cat "$WORK/$name.diff")"
}

chance frequency1 --report frequency --period 1 <<EOF2
button $CHILD_FREQUENCY_ANALYSES
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
chance frequency5 --report frequency --period 5 <<EOF2
button $CHILD_FREQUENCY_ANALYSES
button $CHILD_SIX_WEEKS
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
chance regression1 --report regression --number 1 <<EOF2
button $CHILD_REGRESSION_ANALYSES
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
chance regression39 --report regression --number 39 <<EOF2
button $CHILD_REGRESSION_ANALYSES
menu $((COMMAND_FIRST_NUMBER_TO_TEST + 39 - 1))
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
chance conjunction1 --report conjunction --number 1 --period 1 <<EOF2
button $CHILD_CONJUNCTION_ANALYSES
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
# A click on number 8's column, then the past 3 months.
chance conjunction8 --report conjunction --number 8 --period 4 <<EOF2
button $CHILD_CONJUNCTION_ANALYSES
click 145 200
button $CHILD_THREE_MONTHS
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
chance overdue --report overdue <<EOF2
button $CHILD_OVERDUE_CHART
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
chance patterns1 --report patterns --number 1 <<EOF2
button $CHILD_PATTERNS
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
# A click on number 47's row.
chance patterns47 --report patterns --number 47 <<EOF2
button $CHILD_PATTERNS
click 300 350
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
chance skips5 --report skips --number 5 --period 6 <<EOF2
button $CHILD_SKIPPING_HABIT_TABLE
menu $((COMMAND_FIRST_NUMBER_TO_TEST + 5 - 1))
menu $COMMAND_LAST_TIME_PERIOD
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
chance skips39 --report skips --number 39 --period 4 <<EOF2
button $CHILD_SKIPPING_HABIT_TABLE
menu $((COMMAND_FIRST_NUMBER_TO_TEST + 39 - 1))
menu $((COMMAND_FIRST_TIME_PERIOD + 3))
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
chance chart625 --report chart --to 625 <<EOF2
button $CHILD_FREQUENCY_CHART
button $CHILD_OPEN_SECOND_LEVEL
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
chance chart525 --report chart --to 525 <<EOF2
button $CHILD_FREQUENCY_CHART
menu $COMMAND_FIRST_GO_BACK
button $CHILD_OPEN_SECOND_LEVEL
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
chance trend1 --report trend --number 1 --from 1 <<EOF2
button $CHILD_ARCHIVES_AND_TREND
button $CHILD_OPEN_SECOND_LEVEL
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
chance trend39 --report trend --number 39 --from 1 <<EOF2
button $CHILD_ARCHIVES_AND_TREND
button $CHILD_OPEN_SECOND_LEVEL
menu $((COMMAND_FIRST_NUMBER_TO_TEST + 39 - 1))
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2

# The Random Numbers Generator: its set's check, for the first set and a new one.
for set in first new; do
    press=""
    [ "$set" = new ] && press="button $CHILD_GENERATE_RANDOM_NUMBERS"
    run_script "random$set" <<EOF2
button $CHILD_RANDOM_GENERATOR
$press
state
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
    numbers=$(sed -n 's/^random_set=//p' "$WORK/random$set.out")
    awk '/^Is This Beyond Chance\?$/ {on = 1} on' "$WORK/random$set.out" >"$WORK/random$set.dialog"
    "$TALLYRA" --data-dir "$WORK/data" --check-ticket "$numbers" >"$WORK/random$set.report"
    python3 "$COMPARE" "$WORK/random$set.dialog" "$WORK/random$set.report" >"$WORK/random$set.diff" ||
        fail "random $set: the dialog is not the ticket check's text: $(cat "$WORK/random$set.diff")"
    grep -q "with a chance of 1 in 10,737,573" "$WORK/random$set.dialog" ||
        fail "random $set: no word of the set's chance"
    grep -Eq "It was (never drawn|drawn in draw)" "$WORK/random$set.dialog" ||
        fail "random $set: no word of whether it was drawn"
done

# On the simulated fair record (a script run started with --fair-record) the dialog is the
# report with --fair-record.
RUN_ARGS=(--fair-record 11)
chance overduefair --report overdue --fair-record 11 <<EOF2
button $CHILD_OVERDUE_CHART
menu $COMMAND_IS_THIS_BEYOND_CHANCE
dialog
EOF2
RUN_ARGS=()
grep -q "^'OVERDUE' Chart - simulated fair record, seed" "$WORK/overduefair.dialog" ||
    fail "the simulated record is not named in the dialog"

# Which screens have the Chance menu, in which order, with which items (after Help).
run_script menus <<EOF2
button $CHILD_FREQUENCY_ANALYSES
menustate
menu $COMMAND_SHOW_FAIR_RANGE
menustate
menu $COMMAND_SHOW_FAIR_RANGE
menustate
button $CHILD_EXIT
button $CHILD_FREQUENCY_CHART
menustate
button $CHILD_EXIT
menustate
EOF2
expect_code menus 0
grep -qP "^Frequency Analyzer\t$COMMAND_SHOW_FAIR_RANGE\tenabled\tShow Fair Range\tunchecked$" "$WORK/menus.out" ||
    fail "Show Fair Range is not an unchecked check item"
[ "$(grep -cP "^Frequency Analyzer\t$COMMAND_SHOW_FAIR_RANGE\tenabled\tShow Fair Range\tchecked$" "$WORK/menus.out")" = 1 ] ||
    fail "Show Fair Range did not check and uncheck"
# The Chance items come after the specified Help item on every screen.
awk -F'\t' '$1 == "Frequency Analyzer" {print $2}' "$WORK/menus.out" | head -3 | tr '\n' ' ' |
    grep -qx "$COMMAND_FREQUENCY_ANALYZER_HELP $COMMAND_IS_THIS_BEYOND_CHANCE $COMMAND_SHOW_FAIR_RANGE " || fail "the Frequency Analyzer's menu order"
if grep -qP "^Frequency Chart - Select Date\t200[01]\t" "$WORK/menus.out"; then
    fail "a date selection has a Chance menu"
fi
grep -qP "^$MAIN_CAPTION\t$COMMAND_USE_SIMULATED_FAIR_RECORD\tgrayed\tUse a Simulated Fair Record\tunchecked$" "$WORK/menus.out" ||
    fail "the main window's Chance item is not greyed under a screen"
grep -qP "^$MAIN_CAPTION\t$COMMAND_USE_SIMULATED_FAIR_RECORD\tenabled\tUse a Simulated Fair Record\tunchecked$" "$WORK/menus.out" ||
    fail "the main window's Chance item is not enabled again"

# Ctrl+B opens the dialog; Return (on OK, which has the keyboard), Escape and OK close it.
run_script keys <<EOF2
button $CHILD_REGRESSION_ANALYSES
key Ctrl+B
state
key Return
state
key Ctrl+B
key Escape
state
menu $COMMAND_IS_THIS_BEYOND_CHANCE
button $IDOK
state
quit
EOF2
expect_code keys 0
[ "$(grep -c '^dialog_caption=Is This Beyond Chance?$' "$WORK/keys.out")" = 1 ] ||
    fail "Ctrl+B did not open the dialog: $(cat "$WORK/keys.out" "$WORK/keys.err")"
[ "$(grep -c '^dialog_caption=$' "$WORK/keys.out")" = 3 ] ||
    fail "Return, Escape or OK did not close the dialog"
finish
