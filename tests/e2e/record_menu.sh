# The main window's Record menu through --script (the item, then its file chooser answered by
# `choose`), each item beside its command-line twin on the same files, which must end byte
# for byte the same: Open Record... and --history (remembered for the next start until Use the
# Data Folder's Record, its lock taken and the old one let go), Import Results File... and
# --import, Export Record... and --export-history, Undo Last Save and --undo-save; with their
# failures in the program's message box.
source "$(dirname "$0")/common.bash" "$1"

"$TALLYRA" --data-dir "$WORK/seed" --export-history "$WORK/own.csv"
printf 'Draw Date,Winning Numbers\n01/08/1997,3-14-15-29-38-44\n' >"$WORK/results.csv"
# The lines that save draw 626 on the data entry and come back to the main window.
save_lines() {
    echo "button $CHILD_ENTER_DATA"
    entry_commands 3 14 15 29 38 44
    echo "button $CHILD_SAVE_NEW_DATA"
    echo "button $CHILD_EXIT"
}
caption_line() { grep '^active_caption=' "$WORK/$1.out" | sed -n "${2:-1}p"; }
same_files() {  # NAME A B: the two files (or folders of files) hold the same bytes
    diff -r "$2" "$3" >/dev/null || fail "$1: $2 and $3 differ: $(diff -r "$2" "$3" | head -5)"
}

# --- Open Record... is --history: the saves go into the file, and every later start uses it.
# Opening the record in use again, by another path to it, keeps it (its lock is this run's).
cp "$WORK/own.csv" "$WORK/a.csv"
cp "$WORK/own.csv" "$WORK/b.csv"
run_script open <<EOF
menu $COMMAND_OPEN_RECORD
state
choose $WORK/a.csv
state
menu $COMMAND_OPEN_RECORD
choose $WORK/./a.csv
$(save_lines)
menustate
quit
EOF
expect_code open 0
expect_line open "chooser_caption=Open Record"
expect_line open "active_caption=Tallyra - a.csv, 609 of 625 draws reconstructed"
expect_line open "$(printf 'Tallyra - a.csv, 609 of 626 draws reconstructed\t%s\tenabled\t1 %s' \
    "$COMMAND_FIRST_RECENT_RECORD" "$WORK/a.csv")"
expect_line open "$(printf 'Tallyra - a.csv, 609 of 626 draws reconstructed\t%s\tenabled\tUse the Data Folder'"'"'s Record' \
    "$COMMAND_USE_DATA_FOLDER_RECORD")"
run_on twin --script - --data-dir "$WORK/twin" --history "$WORK/b.csv" <<<"$(save_lines)"
expect_code twin 0
same_files open "$WORK/a.csv" "$WORK/b.csv"
# The versions folders: the same versions, of the same bytes.
same_files open "$WORK/a.csv.versions" "$WORK/b.csv.versions"
[ ! -e "$WORK/data/draws.csv" ] || fail "open: the data folder's record was written"
grep -qxF "open $WORK/a.csv" "$WORK/data/records.txt" || fail "open: not remembered: $(cat "$WORK/data/records.txt")"

# The next start, and every command without --history, works on it.
run_script again <<<"state"
expect_line again "active_caption=Tallyra - a.csv, 609 of 626 draws reconstructed"
run_on export-remembered --data-dir "$WORK/data" --export-history "$WORK/remembered.csv"
run_on export-history --data-dir "$WORK/twin" --history "$WORK/a.csv" --export-history "$WORK/history.csv"
same_files "export without --history" "$WORK/remembered.csv" "$WORK/history.csv"

# While it is open, its lock is held: a second copy on it, through another data folder, ends.
# Use the Data Folder's Record lets it go, and the next start is on the data folder's record.
start_held app --data-dir "$WORK/data"
wait_for "the remembered record" state_is app "active_caption=Tallyra - a.csv, 609 of 626 draws reconstructed"
run_on second --script - --data-dir "$WORK/other" --history "$WORK/a.csv" </dev/null
expect_code second 3
expect_err second "another copy of Tallyra is using the record $WORK/a.csv"
send app "menu $COMMAND_USE_DATA_FOLDER_RECORD"
wait_for "the data folder's record" state_is app "active_caption=$MAIN_CAPTION"
run_on after --script - --data-dir "$WORK/other" --history "$WORK/a.csv" </dev/null
expect_code after 0
# A recent record opens it again.
send app "menu $COMMAND_FIRST_RECENT_RECORD"
wait_for "the recent record" state_is app "active_caption=Tallyra - a.csv, 609 of 626 draws reconstructed"
send app "menu $COMMAND_USE_DATA_FOLDER_RECORD" "quit"
release app
wait "$HELD_PID" || fail "the held run failed: $(cat "$WORK/app.err")"
run_script dataonly <<<"state"
expect_line dataonly "active_caption=$MAIN_CAPTION"
grep -q '^open ' "$WORK/data/records.txt" && fail "Use the Data Folder's Record: still remembered"
grep -qxF "recent $WORK/a.csv" "$WORK/data/records.txt" || fail "the recent record was forgotten"

# A file that is no record, or one another copy holds, is refused in a message box, and
# nothing changes; a cancelled chooser changes nothing; choose with no chooser is refused.
printf 'not a record\n' >"$WORK/bad.csv"
start_held holder --data-dir "$WORK/holder" --history "$WORK/b.csv"
wait_for "the holder" state_is holder "active_caption=Tallyra - b.csv, 609 of 626 draws reconstructed"
cp "$WORK/data/records.txt" "$WORK/records.before"
run_script refused <<EOF
menu $COMMAND_OPEN_RECORD
choose $WORK/bad.csv
dialog
button $MESSAGE_OK
menu $COMMAND_OPEN_RECORD
choose $WORK/b.csv
dialog
button $MESSAGE_OK
menu $COMMAND_OPEN_RECORD
choose cancel
state
EOF
expect_code refused 1 # the failed items make the script a failed run
expect_line refused "bad.csv was not opened, and the record in use is unchanged:"
expect_line refused "$WORK/bad.csv: line 1: expected 8 or 9 fields, found 1"
expect_line refused "another copy of Tallyra is using the record $WORK/b.csv"
expect_line refused "active_caption=$MAIN_CAPTION"
run_script nochooser <<<"choose $WORK/a.csv"
expect_code nochooser 1
expect_err nochooser "script line 1: choose refused: no file chooser is open"
# While a chooser is open, nothing behind it is reached: only `choose` answers it.
run_script behind <<<"$(printf "menu $COMMAND_OPEN_RECORD\nbutton $CHILD_FREQUENCY_ANALYSES\n")"
expect_code behind 1
expect_err behind "script line 2: button $CHILD_FREQUENCY_ANALYSES refused: a file chooser is open"
same_files refused "$WORK/records.before" "$WORK/data/records.txt"
release holder

# A remembered record that no longer loads is said so, and not used.
cp "$WORK/own.csv" "$WORK/gone.csv"
printf "menu $COMMAND_OPEN_RECORD\nchoose %s\n" "$WORK/gone.csv" | run_on remember --script - --data-dir "$WORK/gone"
rm "$WORK/gone.csv"
run_on gone --script - --data-dir "$WORK/gone" <<<"state"
expect_code gone 0
expect_err gone "The record Tallyra worked on, $WORK/gone.csv, cannot be opened"
expect_line gone "active_caption=$MAIN_CAPTION"
run_on goneexport --data-dir "$WORK/gone" --export-history "$WORK/gone-export.csv"
expect_code goneexport 1
expect_err goneexport "$WORK/gone.csv"

# --- Import Results File... is --import, Export Record... is --export-history, Undo Last
# Save is --undo-save: each on the same data folder, from the same files.
IMP="$WORK/imp"
run_on window-import --script - --data-dir "$IMP" <<EOF
menu $COMMAND_IMPORT_RESULTS_FILE
choose $WORK/results.csv
dialog
button $IMPORT_BUTTON
state
menu $COMMAND_EXPORT_RECORD
choose $WORK/export-window.csv
quit
EOF
expect_code window-import 0
expect_line window-import "Import these draws into the record in use and save it?"
expect_line window-import "total_draws=626"
mv "$IMP" "$WORK/imported-window"
run_on cli-import --data-dir "$IMP" --import "$WORK/results.csv"
expect_code cli-import 0
run_on cli-export --data-dir "$IMP" --export-history "$WORK/export-cli.csv"
for file in draws.csv draws.csv.versions; do
    same_files import "$WORK/imported-window/$file" "$IMP/$file"
done
same_files export "$WORK/export-window.csv" "$WORK/export-cli.csv"

cp -a "$IMP" "$WORK/imported"
run_on cli-undo --data-dir "$IMP" --undo-save
expect_code cli-undo 0
mv "$IMP" "$WORK/undone-cli"
cp -a "$WORK/imported" "$IMP"
run_on window-undo --script - --data-dir "$IMP" <<EOF
menu $COMMAND_UNDO_LAST_SAVE
dialog
button $MESSAGE_CANCEL
menu $COMMAND_UNDO_LAST_SAVE
button $MESSAGE_OK
dialog
button $MESSAGE_OK
state
EOF
expect_code window-undo 0
grep -qE "^Put back version 1 of $IMP/draws.csv \(kept [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}, 625 draws\) in place of the record in use \(626 draws\)\? The record in use is kept as a version, so a second Undo Last Save takes this back\.$" \
    "$WORK/window-undo.out" || fail "window-undo: no question: $(cat "$WORK/window-undo.out")"
expect_line window-undo "$(sed 's/a second tallyra --undo-save/a second Undo Last Save/' "$WORK/cli-undo.out")"
expect_line window-undo "total_draws=625"
for file in draws.csv draws.csv.versions; do
    same_files undo "$WORK/undone-cli/$file" "$IMP/$file"
done
# With no earlier record, nothing is put back.
run_on nothing --script - --data-dir "$WORK/fresh" <<<"$(printf "menu $COMMAND_UNDO_LAST_SAVE\ndialog\n")"
expect_line nothing "Nothing to put back: $WORK/fresh/draws.csv has no earlier version"
# --- On Wayland (a headless weston, which offers no keyboard), the choosers a script answers
# are shown, painted and answered: Qt's own file chooser and print dialog, line edits included.
for tool in weston weston-debug; do
    command -v "$tool" >/dev/null || { fail "$tool is missing (tools/install-deps installs it)"; finish; }
done
(
    unset QT_QPA_PLATFORM DISPLAY
    # Under the sanitizers: whole stacks for leaks, so that those of Qt's Wayland platform
    # meet their suppressions.
    if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"; fi
    export XDG_RUNTIME_DIR="$WORK/run"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    weston --backend=headless-backend.so --use-pixman --socket=tallyra-choosers --debug \
        --idle-time=0 >"$WORK/weston.log" 2>&1 &
    WESTON=$!
    trap 'stop_held; kill $WESTON 2>/dev/null || true' EXIT
    wait_for "weston's socket" test -S "$XDG_RUNTIME_DIR/tallyra-choosers" || exit 1
    export WAYLAND_DISPLAY=tallyra-choosers
    # shown NAME: the compositor shows a top-level window NAME of the program (it has drawn it),
    # or the program has ended (which the checks after it find). The scene graph is printed
    # once; the time limit only keeps a hung client from hanging the test.
    shown() {
        timeout "$WAIT_LIMIT" weston-debug scene-graph 2>/dev/null |
            grep -qF "top-level window '$1' of" || ! running "$HELD_PID"
    }
    start_held wayland --data-dir "$WORK/wayland"
    send wayland "menu $COMMAND_OPEN_RECORD"
    wait_for "the Open Record chooser on Wayland" shown "Open Record" || exit 1
    send wayland "choose $WORK/a.csv" "menu $COMMAND_PRINT"
    wait_for "the print dialog on Wayland" shown "Print" || exit 1
    send wayland "choose $WORK/wayland.pdf"
    wait_for "the record opened on Wayland" \
        state_is wayland "active_caption=Tallyra - a.csv, 609 of 626 draws reconstructed" || exit 1
    send wayland quit
    release wayland
    wait "$HELD_PID" || fail "wayland: the run failed: $(cat "$WORK/wayland.err")"
    [ -s "$WORK/wayland.pdf" ] || fail "wayland: the print dialog wrote no PDF"
    exit "$failures"
) || failures=$((failures + 1))
finish
