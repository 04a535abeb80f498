# Every main button opens its screen; the main menu's About and Help items are grayed while
# it is open and enabled after "Exit"; second-level screens and their parents' items.
source "$(dirname "$0")/common.bash" "$1"

main_items="12 109 110 111 112 113 114 115 116 117 118"
while read -r button state caption; do
    run_script "open$button" <<EOF2
button $button
state
menustate
button 1013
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
    expect_line "open$button" "screen_state=0"
done <<'EOF2'
1000 1 Frequency Analyzer
1001 2 Regression Analyzer
1002 3 Conjunction Analyzer
1003 4 'OVERDUE' Chart
1004 5 Frequency Chart - Select Date
1005 6 Patterns
1006 7 Enter New or Change Old Data - Select Date
1007 8 Archives - Trend Graph Select Date
1008 9 Skipping Habit Table
1009 10 Random Numbers Generator
EOF2

# The Frequency Chart over its date selection: Go Back, Go Forward and help grayed, then back.
run_script second <<'EOF2'
button 1004
button 1020
state
menustate
button 1021
button 1013
button 1000
state
button 1017
state
menustate
EOF2
expect_line second "active_caption=Frequency Chart"
expect_line second "screen_state=11"
for id in 301 302 303 304 401 402 403 404 1131; do
    grep -qP "^Frequency Chart - Select Date\t$id\tgrayed\t" "$WORK/second.out" ||
        fail "item $id of the date selection is not grayed under the chart"
    grep -qP "^Frequency Chart - Select Date\t$id\tenabled\t" "$WORK/second.out" ||
        fail "item $id of the date selection is not enabled again"
done
[ "$(grep -c '^draw_cursor=624$' "$WORK/second.out")" = 3 ] || fail "the cursor moved under the chart"
expect_line second "screen_state=5"
expect_line second "active_caption=Frequency Chart - Select Date"

# Enter New Data: its button 1000 is its own save, never the Frequency Analyzer (on the
# empty next draw the save has nothing to save, so the screen stays).
run_script entry <<'EOF2'
button 1006
button 1022
button 1020
button 1000
state
button 1017
state
menustate
EOF2
expect_line entry "active_caption=Enter New Data"
expect_line entry "screen_state=13"
expect_line entry "screen_state=7"
grep -qP "^Enter New or Change Old Data - Select Date\t1151\tenabled\t" "$WORK/entry.out" ||
    fail "item 1151 not enabled after the entry screen's Exit"

# "Exit Program" ends the program in state 0 only.
run_script exitprogram <<'EOF2'
button 1001
button 1010
state
button 1013
button 1010
state
EOF2
expect_code exitprogram 0
[ "$(grep -c '^screen_state=' "$WORK/exitprogram.out")" = 1 ] || fail "Exit Program did not end the program"
expect_line exitprogram "active_caption=Regression Analyzer"
finish
