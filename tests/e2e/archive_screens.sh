# The archive screens and the random set through --script, with a user's record longer than
# the built-in one: the bounds follow the draws held, and every press gives a new set.
source "$(dirname "$0")/common.bash" "$1"

# The built-in record and five more draws on the calendar's next dates.
"$TALLYRA" --export-history "$WORK/builtin.csv" || fail "export failed"
{
    grep -E '^[0-9]+,' "$WORK/builtin.csv" | cut -d, -f1-8
    printf '%s\n' 626,1997-01-08,1,2,3,4,5,6 627,1997-01-11,7,8,9,10,11,12 \
        628,1997-01-15,13,14,15,16,17,18 629,1997-01-18,19,20,21,22,23,24 \
        630,1997-01-22,25,26,27,28,29,30
} >"$WORK/longer.csv"

run_longer() {
    run_on "$1" --history "$WORK/longer.csv" --script - --data-dir "$WORK/data"
}

run_longer trend <<EOF2
button $CHILD_ARCHIVES_AND_TREND
button $CHILD_LAST_ENTERED_DRAW
button $CHILD_OPEN_SECOND_LEVEL
state
snapshot $WORK/trend.png
button $CHILD_EXIT_SECOND_LEVEL
button $CHILD_FIRST_ENTERED_DRAW
button $CHILD_OPEN_SECOND_LEVEL
state
EOF2
expect_code trend 0
expect_line trend "total_draws=630"
expect_line trend "cursor_limit=630"
expect_line trend "draw_cursor=629"
expect_line trend "selected_date_text=Wednesday January 22, 1997"
expect_line trend "draw_cursor=0"
expect_line trend "active_caption=Trend Graph"
[ "$(png_size "$WORK/trend.png")" = "638 440" ] || fail "trend snapshot size"

run_longer skip <<EOF2
button $CHILD_SKIPPING_HABIT_TABLE
menu $COMMAND_LAST_TIME_PERIOD
snapshot $WORK/skip.png
state
EOF2
expect_code skip 0
expect_line skip "time_period=6"
expect_line skip "screen_state=$SCREEN_SKIPPING_HABIT_TABLE"
[ "$(png_size "$WORK/skip.png")" = "638 440" ] || fail "skip snapshot size"

run_script random <<EOF2
button $CHILD_RANDOM_GENERATOR
state
button $CHILD_GENERATE_RANDOM_NUMBERS
state
button $CHILD_GENERATE_RANDOM_NUMBERS
state
EOF2
expect_code random 0
sets=$(grep '^random_set=' "$WORK/random.out")
[ "$(echo "$sets" | wc -l)" = 3 ] || fail "random: three sets expected: $sets"
[ "$(echo "$sets" | sort -u | wc -l)" = 3 ] || fail "random: two quick presses gave the same set: $sets"

finish
