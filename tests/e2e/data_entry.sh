# The data-entry grid end to end: what opens on a row, clicks, and saves that outlive the run
# (appended and replaced draws, the saved record in the data folder and in a --history file).
source "$(dirname "$0")/common.bash" "$1"

# Row 208: the newest draw, complete; 23 out, 24 in, a seventh number refused.
{
    echo "button $CHILD_ENTER_DATA"
    echo "button $CHILD_OPEN_SECOND_LEVEL"
    echo "state"
    click_number 23
    echo "state"
    click_number 24
    echo "state"
    click_number 2
    echo "state"
    echo "snapshot $WORK/row208.png"
} | run_script row208
expect_code row208 0
expect_line row208 "entry_numbers=1,16,19,23,33,46"
expect_line row208 "entry_numbers=0,1,16,19,33,46"
[ "$(grep -c '^entry_numbers=1,16,19,24,33,46$' "$WORK/row208.out")" = 2 ] ||
    fail "row208: the seventh number changed the entry"
expect_line row208 "active_caption=Enter New Data"
[ "$(png_size "$WORK/row208.png")" = "638 440" ] || fail "row208: snapshot size"

# Row 209: six empty slots, and the save does nothing. Row 58: draw 475 in stored order.
cat <<EOF | run_script emptyrow
button $CHILD_ENTER_DATA
button $CHILD_ONE_DRAW_AHEAD
button $CHILD_OPEN_SECOND_LEVEL
button $CHILD_SAVE_NEW_DATA
state
EOF
expect_line emptyrow "entry_numbers=0,0,0,0,0,0"
expect_line emptyrow "screen_state=$SCREEN_ENTER_NEW_DATA"
expect_line emptyrow "total_draws=625"
{
    echo "button $CHILD_ENTER_DATA"
    for _ in $(seq 19); do echo "button $CHILD_EIGHT_DRAWS_BACK"; done # 208 - 19 * 8 = row 56
    echo "button $CHILD_ONE_DRAW_AHEAD"
    echo "button $CHILD_ONE_DRAW_AHEAD"
    echo "button $CHILD_OPEN_SECOND_LEVEL"
    echo "state"
} | run_script row58
expect_line row58 "entry_row=58"
expect_line row58 "entry_numbers=28,36,22,41,44,4"
[ ! -e "$WORK/data/draws.csv" ] || fail "a run without a save wrote the record"

# A saved append: back on the selection with the new draw selected; a new start on the same
# data folder holds it as draw 626, dated by the calendar and marked entered.
{
    echo "button $CHILD_ENTER_DATA"
    entry_commands 40 3 17 9 33 28
    echo "button $CHILD_SAVE_NEW_DATA"
    echo "state"
} | run_script append
expect_code append 0
expect_line append "screen_state=$SCREEN_ENTER_DATA_SELECT_DATE"
expect_line append "total_draws=626"
expect_line append "entry_row=208"
expect_line append "draw_cursor=625"
expect_line append "selected_date_text=Wednesday January  8, 1997"
[ -f "$WORK/data/draws.csv" ] || fail "the save did not create the record in the data folder"
"$TALLYRA" --data-dir "$WORK/data" --export-history "$WORK/after_append.csv" ||
    fail "export after the append"
"$TALLYRA" --export-history "$WORK/builtin.csv"
[ "$(draw_lines "$WORK/after_append.csv" | tail -1)" = "626,1997-01-08,3,9,17,28,33,40,entered" ] ||
    fail "draw 626 is not the saved one: $(draw_lines "$WORK/after_append.csv" | tail -1)"
diff <(draw_lines "$WORK/builtin.csv") <(grep -m 625 -E '^[0-9]+,' "$WORK/after_append.csv") >/dev/null ||
    fail "the append changed an older draw"
# The archive selections of that new start reach the saved draw.
printf "state\nbutton $CHILD_FREQUENCY_CHART\nstate\nbutton $CHILD_EXIT\nbutton $CHILD_ARCHIVES_AND_TREND\nbutton $CHILD_LAST_ENTERED_DRAW\nstate\n" |
    run_script restart
expect_line restart "total_draws=626"
expect_line restart "cursor_limit=626"
[ "$(grep -c '^draw_cursor=625$' "$WORK/restart.out")" = 2 ] ||
    fail "restart: the archive selections do not reach draw 626"

# A saved replacement of row 100 (draw 626 - 208 + 100 = 518) changes exactly that draw.
old=$(draw_lines "$WORK/after_append.csv" | sed -n 518p | cut -d, -f3-8 | tr , ' ')
first=${old%% *}
{
    echo "button $CHILD_ENTER_DATA"
    for _ in $(seq 13); do echo "button $CHILD_EIGHT_DRAWS_BACK"; done # 208 - 13 * 8 = row 104
    for _ in 1 2 3 4; do echo "button $CHILD_ONE_DRAW_BACK"; done
    echo "button $CHILD_OPEN_SECOND_LEVEL"
    echo "state"
    click_number "$first"
    for n in 47 46 45; do
        case " $old " in *" $n "*) ;; *) click_number $n && break ;; esac
    done
    echo "state"
    echo "button $CHILD_SAVE_NEW_DATA"
    echo "state"
} | run_script replace
expect_line replace "entry_row=100"
expect_line replace "screen_state=$SCREEN_ENTER_DATA_SELECT_DATE"
new=$(grep '^entry_numbers=' "$WORK/replace.out" | sed -n 2p | cut -d= -f2)
"$TALLYRA" --data-dir "$WORK/data" --export-history "$WORK/after_replace.csv"
changed=$(diff <(draw_lines "$WORK/after_append.csv") <(draw_lines "$WORK/after_replace.csv") | grep -c '^>' || true)
[ "$changed" = 1 ] || fail "the replacement changed $changed draws"
[ "$(draw_lines "$WORK/after_replace.csv" | sed -n 518p)" = "518,1995-12-27,$new,entered" ] ||
    fail "draw 518 is not the saved one: $(draw_lines "$WORK/after_replace.csv" | sed -n 518p)"

# With --history FILE, saves go back into that file; the data folder's record is left alone.
grep -m 300 -E '^[0-9]+,' "$WORK/builtin.csv" | cut -d, -f1-8 >"$WORK/own.csv"
cp "$WORK/data/draws.csv" "$WORK/data_before.csv"
{
    echo "button $CHILD_ENTER_DATA"
    entry_commands 1 2 3 4 5 6
    echo "button $CHILD_SAVE_NEW_DATA"
    echo "state"
} >"$WORK/own_script.txt"
set +e
"$TALLYRA" --history "$WORK/own.csv" --data-dir "$WORK/data" --script "$WORK/own_script.txt" \
    >"$WORK/own.out" 2>"$WORK/own.err"
set -e
expect_line own "total_draws=301"
[ "$(draw_lines "$WORK/own.csv" | tail -1)" = "301,1993-11-27,1,2,3,4,5,6,entered" ] ||
    fail "the --history file does not hold the saved draw: $(tail -1 "$WORK/own.csv")"
[ "$(draw_lines "$WORK/own.csv" | wc -l)" = 301 ] || fail "the --history file lost draws"
cmp -s "$WORK/data/draws.csv" "$WORK/data_before.csv" || fail "the data folder's record changed"

# Through a symbolic link the save replaces the file it leads to, keeps the link, and keeps
# the file's permission bits.
chmod 600 "$WORK/own.csv"
echo "cut short" >"$WORK/.own.csv.new-Ab12Cd" # what a killed save leaves; the start removes it
ln -s own.csv "$WORK/link.csv"
sed -i "s/^$(click_number 1)\$/$(click_number 36)/" "$WORK/own_script.txt" # 36 instead of 1
"$TALLYRA" --history "$WORK/link.csv" --data-dir "$WORK/data" --script "$WORK/own_script.txt" \
    >"$WORK/link.out"
expect_line link "total_draws=302"
[ -L "$WORK/link.csv" ] || fail "the save replaced the link with a file"
[ "$(draw_lines "$WORK/own.csv" | tail -1)" = "302,1993-12-01,2,3,4,5,6,36,entered" ] ||
    fail "the linked file does not hold the saved draw: $(tail -1 "$WORK/own.csv")"
[ "$(stat -c %a "$WORK/own.csv")" = 600 ] || fail "the save changed the file's permissions"
[ ! -e "$WORK/.own.csv.new-Ab12Cd" ] || fail "the start kept what a cut-short save left"
finish
