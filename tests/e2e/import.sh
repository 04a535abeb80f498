# Importing results files: every accepted shape merges into a fresh data folder as an
# independent recomputation says; each refusal names its line and leaves the record
# byte-identical; a dry run writes nothing; --undo-save puts the replaced record back.
source "$(dirname "$0")/common.bash" "$1"

# Data lines (draw,date,n1..n6,source) of the record a data folder or file holds.
record_lines() {  # record_lines [OPTIONS...]
    "$TALLYRA" "$@" --export-history - | draw_lines
}
record_lines --data-dir "$WORK/builtin" >"$WORK/builtin.lines"

# The recomputation: the built-in record with each fixture row put at the draw its date is
# (dates read with Python's own calendar), numbers ascending, source imported; a row equal
# to the held draw as a set leaves it as it is.
expected_lines() {  # expected_lines BASE_LINES ROWS, ROWS holding "YYYY-MM-DD n1 .. n6" lines
    python3 - "$1" "$2" <<'EOF'
import datetime, sys
base = [line.rstrip("\n").split(",") for line in open(sys.argv[1])]
first = datetime.date(1991, 1, 12)
for row in sorted(open(sys.argv[2])):  # oldest first: appended draws follow one another
    date, *numbers = row.split()
    days = (datetime.date.fromisoformat(date) - first).days
    index = days // 7 * 2 + (days % 7 == 4)
    numbers = sorted(int(n) for n in numbers)
    if index == len(base):
        base.append([str(index + 1), date] + [str(n) for n in numbers] + ["imported"])
    elif sorted(int(n) for n in base[index][2:8]) != numbers:
        base[index] = base[index][:2] + [str(n) for n in numbers] + ["imported"]
for fields in base:
    print(",".join(fields))
EOF
}

# import_into NAME FIXTURE [OPTIONS...]: runs --import; output in $WORK/NAME.out/.err/.code.
import_into() {
    run_on "$1" "${@:3}" --import "$2"
}

# Each shape, with the rows it holds in the recomputation's form.
printf 'Draw Date,Winning Numbers,Bonus\r\n01/11/1997,46-1-12-33-20-7,9\r\n' >"$WORK/us.csv"
printf '01/08/1997,3-14-15-29-38-44,21\r\n1/04/1997,46-33-23-19-16-1,5\r\n' >>"$WORK/us.csv"
printf '2/02/1991,1-2-3-4-5-6,17\r\n2/6/1991,2-3-4-5-6-7,8\r\n' >>"$WORK/us.csv"
cat >"$WORK/us.rows" <<'EOF'
1997-01-11 46 1 12 33 20 7
1997-01-08 3 14 15 29 38 44
1997-01-04 46 33 23 19 16 1
1991-02-02 1 2 3 4 5 6
1991-02-06 2 3 4 5 6 7
EOF

cat >"$WORK/semicolon.csv" <<'EOF'
"Date";"Ball 1";"Ball 2";"Ball 3";"Ball 4";"Ball 5";"Ball 6";"Jackpot"
1995-07-29;4;22;28;36;41;44;"$4,000,000"
1996-12-18;10;11;12;13;14;15;"$2,500,000"
1997-01-08;5;6;7;8;9;10;"$1,000,000"
EOF
cat >"$WORK/semicolon.rows" <<'EOF'
1995-07-29 4 22 28 36 41 44
1996-12-18 10 11 12 13 14 15
1997-01-08 5 6 7 8 9 10
EOF

printf 'Drawing Date\tN1\tN2\tN3\tN4\tN5\tN6\n' >"$WORK/tab.csv"
printf 'Wednesday, January 8, 1997\t8\t9\t10\t11\t12\t13\n' >>"$WORK/tab.csv"
printf 'Saturday, March 2, 1991\t40\t41\t42\t43\t44\t45\n' >>"$WORK/tab.csv"
cat >"$WORK/tab.rows" <<'EOF'
1997-01-08 8 9 10 11 12 13
1991-03-02 40 41 42 43 44 45
EOF

cat >"$WORK/own.csv" <<'EOF'
# exported from another copy of Tallyra
draw,date,n1,n2,n3,n4,n5,n6,source
9,1991-02-06,7,14,21,28,35,42,entered
626,1997-01-08,1,12,23,34,45,46,published
627,1997-01-11,2,13,24,35,36,47
EOF
cat >"$WORK/own.rows" <<'EOF'
1991-02-06 7 14 21 28 35 42
1997-01-08 1 12 23 34 45 46
1997-01-11 2 13 24 35 36 47
EOF

for shape in us semicolon tab own; do
    import_into "$shape" "$WORK/$shape.csv" --data-dir "$WORK/$shape"
    expect_code "$shape" 0
    expected_lines "$WORK/builtin.lines" "$WORK/$shape.rows" >"$WORK/$shape.expected"
    record_lines --data-dir "$WORK/$shape" >"$WORK/$shape.lines"
    diff "$WORK/$shape.expected" "$WORK/$shape.lines" >"$WORK/$shape.diff" ||
        fail "$shape: the imported record differs from the recomputation: $(head "$WORK/$shape.diff")"
done
# The summary: counts by source, the ignored columns, the contradicted published draw.
expect_line us "Replaced: 2 draws (2 reconstructed, 0 entered, 0 published)"
expect_line us "Appended: 2 draws"
expect_line us "Unchanged: 1 draw"
expect_line us "Ignored columns: Bonus"
expect_line semicolon "Ignored columns: Jackpot"
expect_line semicolon "Unchanged: 1 draw"
expect_line tab "Ignored columns: none"
expect_line own "Ignored columns: draw, source"
expect_line own "Replaced: 1 draw (1 reconstructed, 0 entered, 0 published)"
printf 'date,numbers\n1997-01-04,1 2 3 4 5 6\n' >"$WORK/contradicts.csv"
import_into contradicts "$WORK/contradicts.csv" --data-dir "$WORK/contradicts"
expect_line contradicts "Replaced: 1 draw (0 reconstructed, 0 entered, 1 published)"
expect_line contradicts "  draw 625 (Saturday 1997-01-04): published 1 16 19 23 33 46, file 1 2 3 4 5 6"

# A dry run prints the same summary and writes nothing: no data folder for a fresh one, and
# an existing record and its versions stay byte for byte.
import_into dry "$WORK/us.csv" --data-dir "$WORK/fresh" --dry-run
expect_code dry 0
expect_line dry "Replaced: 2 draws (2 reconstructed, 0 entered, 0 published)"
expect_line dry "Dry run: nothing was written."
[ ! -e "$WORK/fresh" ] || fail "a dry run made the data folder"
cp -p "$WORK/us/draws.csv" "$WORK/us.before"
versions_sums "$WORK/us/draws.csv" >"$WORK/us.versions.before"
import_into dry2 "$WORK/semicolon.csv" --data-dir "$WORK/us" --dry-run
expect_code dry2 0
cmp -s "$WORK/us/draws.csv" "$WORK/us.before" || fail "a dry run changed the record"
versions_sums "$WORK/us/draws.csv" | cmp -s - "$WORK/us.versions.before" ||
    fail "a dry run changed the versions"

# Refusals: the line named, exit code 1, the record and its versions unchanged.
refused() {  # refused NAME EXPECTED_TEXT, the fixture's rows on standard input
    { printf 'Draw Date,Winning Numbers\n'; cat; } >"$WORK/$1.csv"
    import_into "$1" "$WORK/$1.csv" --data-dir "$WORK/us"
    expect_code "$1" 1
    expect_err "$1" "$2"
    cmp -s "$WORK/us/draws.csv" "$WORK/us.before" || fail "$1: the record changed"
    versions_sums "$WORK/us/draws.csv" | cmp -s - "$WORK/us.versions.before" ||
        fail "$1: the versions changed"
}
printf '1/16/1991,1-2-3-4-5-6\n1/17/1991,1-2-3-4-5-6\n' |
    refused weekday "line 3: Thursday 1991-01-17 is not a draw day"
printf '1/5/1991,1-2-3-4-5-6\n' | refused early "line 2: Saturday 1991-01-05 is before the first draw"
printf '1/16/1991,1-2-3-4-5-6\n1/19/1991,1-2-3-4-5-6\n1/16/1991,6-5-4-3-2-1\n1/16/1991,1-2-3-4-5-7\n' |
    refused twice "lines 2 and 5: two different draws for Wednesday 1991-01-16"
printf '1/16/1991,1-2-3-4-5-48\n' | refused range "line 2: number 48 is outside 1..47"
printf '1/16/1991,1-2-3-4-5-5\n' | refused repeat "line 2: number 5 is repeated"
printf '1/16/1991,1-2-3-4-5\n' | refused five "line 2: expected six numbers"
printf '1/22/1997,1-2-3-4-5-6\n1/15/1997,1-2-3-4-5-6\n' |
    refused gap "line 2: Wednesday 1997-01-22 leaves a gap after the record's last draw"
import_into missing "$WORK/no-such.csv" --data-dir "$WORK/us"
expect_code missing 1
expect_err missing "cannot read the file"

# Options that do not go together.
import_into alone "$WORK/us.csv" --data-dir "$WORK/us" --export-history "$WORK/x.csv"
expect_code alone 2
expect_err alone "--import cannot be combined with --export-history"

# --undo-save puts the replaced record back byte for byte, and a second one undoes it.
import_into again "$WORK/semicolon.csv" --data-dir "$WORK/us"
expect_code again 0
cp -p "$WORK/us/draws.csv" "$WORK/us.after"
"$TALLYRA" --data-dir "$WORK/us" --undo-save >"$WORK/undo.out" || fail "--undo-save failed"
cmp -s "$WORK/us/draws.csv" "$WORK/us.before" || fail "--undo-save did not restore the record"
"$TALLYRA" --data-dir "$WORK/us" --undo-save >"$WORK/undo2.out" || fail "second --undo-save failed"
cmp -s "$WORK/us/draws.csv" "$WORK/us.after" || fail "a second --undo-save did not redo the import"
# The first import of a data folder keeps the built-in record it replaced.
"$TALLYRA" --data-dir "$WORK/tab" --undo-save >/dev/null || fail "--undo-save of a first import"
record_lines --data-dir "$WORK/tab" | cmp -s - "$WORK/builtin.lines" ||
    fail "undoing a first import does not give the built-in record back"
run_on none --data-dir "$WORK/nothing" --undo-save
expect_code none 1
expect_err none "Nothing to put back: $WORK/nothing/draws.csv has no earlier version"

# With --history FILE the import goes into FILE and keeps the version beside it.
cp "$WORK/us.before" "$WORK/official.csv"
import_into history "$WORK/tab.csv" --history "$WORK/official.csv" --data-dir "$WORK/h"
expect_code history 0
cmp -s "$WORK/official.csv.versions/version-1.csv" "$WORK/us.before" ||
    fail "--history: no version beside FILE"
[ ! -e "$WORK/h/draws.csv" ] || fail "--history: the data folder's record was written"
"$TALLYRA" --history "$WORK/official.csv" --data-dir "$WORK/h" --undo-save >/dev/null ||
    fail "--history --undo-save failed"
cmp -s "$WORK/official.csv" "$WORK/us.before" || fail "--history --undo-save did not restore FILE"

# The main window's caption names the record in use; a date-selection screen's caption marks
# a reconstructed draw (draw 617) and no other (draw 625, published; 617 once imported).
caption_of() {  # caption_of NAME [OPTIONS...]: the captions of a short run in $WORK/NAME.out
    local name="$1"
    shift
    printf "state\nbutton $CHILD_FREQUENCY_CHART\nstate\nbutton $CHILD_EIGHT_DRAWS_BACK\nstate\nquit\n" |
        "$TALLYRA" --script - "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" || fail "$name: run failed"
}
caption_of builtin_caption --data-dir "$WORK/captions"
expect_line builtin_caption "active_caption=Tallyra - built-in record, 609 of 625 draws reconstructed"
expect_line builtin_caption "active_caption=Frequency Chart - Select Date"
expect_line builtin_caption "active_caption=Frequency Chart - Select Date - reconstructed draw"
printf 'date,numbers\n1996-12-07,1-2-3-4-5-6\n' >"$WORK/draw617.csv"
import_into draw617 "$WORK/draw617.csv" --data-dir "$WORK/saved"
caption_of saved_caption --data-dir "$WORK/saved"
expect_line saved_caption "active_caption=Tallyra - data folder's record, 608 of 625 draws reconstructed"
expect_line saved_caption "active_caption=Frequency Chart - Select Date"
expect_no_line saved_caption "active_caption=Frequency Chart - Select Date - reconstructed draw"
# A draw saved on the grid turns the built-in record into the data folder's, at once.
{
    echo "button $CHILD_ENTER_DATA"
    entry_commands 1 2 3 4 5 6
    printf "button $CHILD_SAVE_NEW_DATA\nbutton $CHILD_EXIT\nstate\nquit\n"
} | "$TALLYRA" --script - --data-dir "$WORK/entered" >"$WORK/entered.out" 2>&1
expect_line entered "total_draws=626"
expect_line entered "active_caption=Tallyra - data folder's record, 609 of 626 draws reconstructed"
draw_lines "$WORK/builtin.lines" | cut -d, -f1-8 >"$WORK/plain.csv"
caption_of history_caption --history "$WORK/plain.csv" --data-dir "$WORK/captions"
expect_line history_caption "active_caption=Tallyra - plain.csv"
expect_no_line history_caption "active_caption=Frequency Chart - Select Date - reconstructed draw"

# A results file dropped on the main window: the summary in a dialog, Cancel changes
# nothing, Import saves and the screens follow the new record at once; a refused file is
# shown with its line and changes nothing.
run_script drop <<EOF2
drop $WORK/us.csv
dialog
button $IMPORT_CANCEL
state
drop $WORK/us.csv
button $IMPORT_BUTTON
state
button $CHILD_FREQUENCY_CHART
state
button $CHILD_EXIT
button $CHILD_SKIPPING_HABIT_TABLE
state
drop $WORK/us.csv
EOF2
expect_code drop 1
expect_line drop "Import Results"
expect_line drop "Replaced: 2 draws (2 reconstructed, 0 entered, 0 published)"
expect_line drop "Import these draws into the record in use and save it?"
[ "$(grep -c '^total_draws=625$' "$WORK/drop.out")" = 1 ] || fail "drop: Cancel changed the stores"
expect_line drop "total_draws=627"
expect_line drop "active_caption=Tallyra - data folder's record, 607 of 627 draws reconstructed"
expect_line drop "cursor_limit=627"
expect_line drop "active_caption=Skipping Habit Table"
# While a screen is open the main window takes no file.
expect_err drop "script line 13: drop refused: the active window takes no files"
diff "$WORK/us.expected" <(record_lines --data-dir "$WORK/data") >/dev/null ||
    fail "drop: the saved record is not the recomputed one"
cp -p "$WORK/data/draws.csv" "$WORK/drop.before"
run_script dropgap <<EOF2
drop $WORK/gap.csv
dialog
button $IMPORT_BUTTON
quit
EOF2
# A refused import fails the script run, its message shown as in a desktop run.
expect_code dropgap 1
expect_line dropgap "gap.csv cannot be imported, and nothing was changed:"
grep -q "^$WORK/gap.csv: line 2: Wednesday 1997-01-22 leaves a gap" "$WORK/dropgap.out" ||
    fail "drop: the refusal does not name the line: $(cat "$WORK/dropgap.out")"
cmp -s "$WORK/data/draws.csv" "$WORK/drop.before" || fail "drop: a refused file changed the record"

# A running copy holds the data folder: an import is refused rather than saved under it.
start_held holder --data-dir "$WORK/us"
send holder state
wait_for "the holding copy to start" grep -q '^total_draws=' "$WORK/holder.out"
import_into locked "$WORK/tab.csv" --data-dir "$WORK/us"
expect_code locked 1
expect_err locked "another copy of Tallyra is running on the data folder"
send holder quit
release holder
wait "$HELD_PID" || true
cmp -s "$WORK/us/draws.csv" "$WORK/us.after" || fail "an import under a running copy changed the record"
finish
