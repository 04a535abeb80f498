# The record is never changed behind the user's back: a save of unchanged numbers writes
# nothing, a published draw is replaced only when the user says so, no save goes through a
# link in the data folder or into a folder others can write to, one size rule holds for loading
# and saving, snapshots are written as exports are, and the data folder follows the XDG rules.
source "$(dirname "$0")/common.bash" "$1"

same_file() {
    cmp -s "$1" "$2" || fail "$3: $1 changed:
$(diff "$2" "$1" | sed -n 1,6p)"
}

"$TALLYRA" --export-history "$WORK/rec.csv"
cp "$WORK/rec.csv" "$WORK/rec.orig"

# --- Saving untouched numbers writes nothing, in the --history file and the data folder. ---
# Row 208 is draw 625 (published); "Save New Data and Exit" on it as it opened.
printf "button $CHILD_ENTER_DATA\nbutton $CHILD_OPEN_SECOND_LEVEL\nbutton $CHILD_SAVE_NEW_DATA\nstate\nquit\n" >"$WORK/untouched.script"
run_on untouched --history "$WORK/rec.csv" --data-dir "$WORK/d1" --script "$WORK/untouched.script"
expect_code untouched 0
expect_line untouched "screen_state=$SCREEN_ENTER_DATA_SELECT_DATE"
same_file "$WORK/rec.csv" "$WORK/rec.orig" "an untouched save"
mkdir -p "$WORK/d2"
cp "$WORK/rec.orig" "$WORK/d2/draws.csv"
run_on untouched2 --data-dir "$WORK/d2" --script "$WORK/untouched.script"
expect_code untouched2 0
same_file "$WORK/d2/draws.csv" "$WORK/rec.orig" "an untouched save in the data folder"
# The same six numbers chosen again (23 off and on) is no change either.
printf "button $CHILD_ENTER_DATA\nbutton $CHILD_OPEN_SECOND_LEVEL\n%s\n%s\nbutton $CHILD_SAVE_NEW_DATA\nstate\nquit\n" \
    "$(click_number 23)" "$(click_number 23)" >"$WORK/reselected.script"
run_on reselected --history "$WORK/rec.csv" --data-dir "$WORK/d1" --script "$WORK/reselected.script"
expect_line reselected "screen_state=$SCREEN_ENTER_DATA_SELECT_DATE"
same_file "$WORK/rec.csv" "$WORK/rec.orig" "a save of the same numbers chosen again"
# Without a record file the built-in record stays in use: no draws.csv is made.
run_on untouched3 --data-dir "$WORK/d3" --script "$WORK/untouched.script"
[ ! -e "$WORK/d3/draws.csv" ] || fail "an untouched save made $WORK/d3/draws.csv"

# --- Other numbers for a published draw: a question first, Cancel the default. ---
# Draw 625 (1, 16, 19, 23, 33, 46) becomes 2, 16, 19, 23, 33, 46.
{
    echo "button $CHILD_ENTER_DATA"
    echo "button $CHILD_OPEN_SECOND_LEVEL"
    click_number 1
    click_number 2
    echo "button $CHILD_SAVE_NEW_DATA"
    echo "state"
    echo "dialog"
    echo "button $REPLACE_CANCEL"
    echo "state"
} >"$WORK/published.script"
{
    cat "$WORK/published.script"
    echo "quit"
} >"$WORK/cancelled.script"
run_on cancelled --history "$WORK/rec.csv" --data-dir "$WORK/d1" --script "$WORK/cancelled.script"
expect_code cancelled 0
expect_line cancelled "dialog_caption=Replace a Published Draw"
expect_line cancelled "Draw 625 of Saturday January  4, 1997 is a published draw."
expect_line cancelled "Published numbers: 1, 16, 19, 23, 33, 46"
expect_line cancelled "New numbers: 2, 16, 19, 23, 33, 46"
[ "$(grep -c "^screen_state=$SCREEN_ENTER_NEW_DATA\$" "$WORK/cancelled.out")" = 2 ] ||
    fail "Cancel did not leave the entry on the screen: $(cat "$WORK/cancelled.out")"
same_file "$WORK/rec.csv" "$WORK/rec.orig" "a cancelled replace"
{
    cat "$WORK/published.script"
    echo "button $CHILD_SAVE_NEW_DATA"
    echo "button $REPLACE_BUTTON"
    echo "state"
    echo "quit"
} >"$WORK/replaced.script"
run_on replaced --history "$WORK/rec.csv" --data-dir "$WORK/d1" --script "$WORK/replaced.script"
expect_code replaced 0
expect_line replaced "screen_state=$SCREEN_ENTER_DATA_SELECT_DATE"
grep -qx '625,1997-01-04,2,16,19,23,33,46,entered' "$WORK/rec.csv" ||
    fail "the confirmed replace is not in the record: $(tail -1 "$WORK/rec.csv")"
# A reconstructed draw (620, five draws back) is replaced without a question.
cp "$WORK/rec.orig" "$WORK/rec.csv"
{
    echo "button $CHILD_ENTER_DATA"
    for _ in 1 2 3 4 5; do echo "button $CHILD_ONE_DRAW_BACK"; done
    echo "button $CHILD_OPEN_SECOND_LEVEL"
    click_number 2
    click_number 1
    echo "button $CHILD_SAVE_NEW_DATA"
    echo "state"
    echo "quit"
} >"$WORK/reconstructed.script"
run_on reconstructed --history "$WORK/rec.csv" --data-dir "$WORK/d1" \
    --script "$WORK/reconstructed.script"
expect_line reconstructed "screen_state=$SCREEN_ENTER_DATA_SELECT_DATE"
expect_line reconstructed "dialog_caption="
grep -qx '620,1996-12-18,1,10,22,35,39,40,entered' "$WORK/rec.csv" ||
    fail "draw 620 was not replaced: $(grep '^620,' "$WORK/rec.csv")"

# --- No link in the data folder is followed; a folder others can write to is refused. ---
{
    echo "button $CHILD_ENTER_DATA"
    entry_commands 1 2 3 4 5 6
    printf "button $CHILD_SAVE_NEW_DATA\nstate\nquit\n"
} >"$WORK/append.script"
echo "a file of the user's own" >"$WORK/own-file"
cp "$WORK/own-file" "$WORK/own-file.orig"
mkdir -p "$WORK/linked"
ln -s "$WORK/own-file" "$WORK/linked/draws.csv"
run_on linked --data-dir "$WORK/linked" --script "$WORK/append.script"
expect_code linked 1
expect_err linked "$WORK/linked/draws.csv is a symbolic link"
run_on linked_export --data-dir "$WORK/linked" --export-history -
expect_code linked_export 1
same_file "$WORK/own-file" "$WORK/own-file.orig" "a start on a linked draws.csv"

# A link planted while the program runs: the save is refused, the file it leads to kept.
mkdir -p "$WORK/planted"
cp "$WORK/rec.orig" "$WORK/planted/draws.csv"
mkfifo "$WORK/planted.fifo"
"$TALLYRA" --data-dir "$WORK/planted" --script - <"$WORK/planted.fifo" \
    >"$WORK/planted.out" 2>"$WORK/planted.err" &
planted_pid=$!
exec 3>"$WORK/planted.fifo"
sed "/^button $CHILD_SAVE_NEW_DATA\$/,\$d" "$WORK/append.script" >&3
echo "state" >&3
wait_for "the planted-link run to open the grid" grep -q "^screen_state=$SCREEN_ENTER_NEW_DATA\$" "$WORK/planted.out"
rm "$WORK/planted/draws.csv"
ln -s "$WORK/own-file" "$WORK/planted/draws.csv"
printf "button $CHILD_SAVE_NEW_DATA\nstate\nquit\n" >&3
exec 3>&-
expect_exit "$planted_pid" 1 "the planted-link run: $(cat "$WORK/planted.err")"
same_file "$WORK/own-file" "$WORK/own-file.orig" "a save over a planted link"
[ -L "$WORK/planted/draws.csv" ] || fail "the planted link was replaced"
grep -q "was not saved.*$WORK/planted/draws.csv.*symbolic link" "$WORK/planted.err" ||
    fail "no message names the planted link: $(cat "$WORK/planted.err")"
[ "$(grep -c "^screen_state=$SCREEN_ENTER_NEW_DATA\$" "$WORK/planted.out")" = 2 ] ||
    fail "the refused entry did not stay on the screen"

# A folder everyone may write to (sticky, as the system's temporary folder) and a folder of
# another user are refused before anything in them is used.
mkdir -m 1777 "$WORK/shared"
run_on shared --data-dir "$WORK/shared" --script "$WORK/append.script"
expect_code shared 1
expect_err shared "the data folder $WORK/shared is not used: everyone can write to it"
[ -z "$(ls -A "$WORK/shared")" ] || fail "files were made in the shared folder: $(ls -A "$WORK/shared")"
mkdir -m 775 "$WORK/group"
chgrp nogroup "$WORK/group" 2>/dev/null || chgrp 65534 "$WORK/group"
run_on group --data-dir "$WORK/group" --export-history -
expect_code group 1
expect_err group "the members of its group can write to it"

# A second user, where the system has one: the user "nobody".
as_nobody() {
    if command -v setpriv >/dev/null && [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then
        setpriv --reuid nobody --regid "$(id -g nobody)" --clear-groups "$@"
    else
        return 125
    fi
}
if as_nobody true; then
    chmod 711 "$WORK"
    # Another user's data folder is refused, either way round.
    mkdir -m 755 "$WORK/theirs"
    chown nobody "$WORK/theirs"
    run_on theirs --data-dir "$WORK/theirs" --export-history -
    expect_code theirs 1
    expect_err theirs "the data folder $WORK/theirs is not used: it belongs to nobody"
    capture nobody as_nobody "$TALLYRA" --data-dir "$WORK/d1" --export-history -
    code=$(cat "$WORK/nobody.code")
    [ "$code" = 1 ] && grep -q "it belongs to root" "$WORK/nobody.err" ||
        fail "nobody used root's data folder (exit $code): $(cat "$WORK/nobody.err")"
    # nobody plants a link in the shared folder to a file of root's: root's start refuses
    # the folder and the file stays as it was.
    as_nobody ln -s "$WORK/own-file" "$WORK/shared/draws.csv" || fail "nobody could not plant a link"
    run_on shared2 --data-dir "$WORK/shared" --script "$WORK/append.script"
    expect_code shared2 1
    same_file "$WORK/own-file" "$WORK/own-file.orig" "a save into the shared folder"
    # A data folder that cannot be searched says so, not that a draws.csv cannot be read.
    mkdir -m 000 "$WORK/closed"
    chown nobody "$WORK/closed"
    capture closed as_nobody "$TALLYRA" --data-dir "$WORK/closed" --export-history -
    code=$(cat "$WORK/closed.code")
    [ "$code" = 1 ] && grep -q "cannot look into the data folder $WORK/closed: permission denied" \
        "$WORK/closed.err" || fail "unsearchable folder (exit $code): $(cat "$WORK/closed.err")"
    grep -q "sets the file aside" "$WORK/closed.err" && fail "the message speaks of a file aside"
    # Without HOME the user database's home is used, never "//.local".
    capture nohome env -u HOME -u XDG_DATA_HOME setpriv --reuid nobody --regid "$(id -g nobody)" \
        --clear-groups "$TALLYRA" --report frequency
    code=$(cat "$WORK/nohome.code")
    [ "$code" = 0 ] || fail "no HOME (exit $code): $(cat "$WORK/nohome.err")"
    chmod 700 "$WORK"
else
    echo "the checks as a second user were not run: no setpriv, not root, or no user nobody"
fi

# --- The data folder by the XDG rules. ---
mkdir -p "$WORK/home" "$WORK/here" "$WORK/there"
(cd "$WORK/here" && XDG_DATA_HOME=relative HOME="$WORK/home" "$TALLYRA" --script - \
    <"$WORK/append.script" >/dev/null 2>"$WORK/xdg.err") || fail "a save with a relative XDG_DATA_HOME failed: $(cat "$WORK/xdg.err")"
[ -f "$WORK/home/.local/share/Tallyra/draws.csv" ] ||
    fail "a relative XDG_DATA_HOME was not ignored: $(find "$WORK/here" | head -5)"
(cd "$WORK/there" && XDG_DATA_HOME=relative HOME="$WORK/home" "$TALLYRA" --export-history - |
    grep -q '^626,') || fail "the save made in one folder is missing from another"
(cd "$WORK/there" && XDG_DATA_HOME="" HOME="$WORK/home" "$TALLYRA" --export-history - |
    grep -q '^626,') || fail "an empty XDG_DATA_HOME was not ignored"
capture relhome env -u XDG_DATA_HOME HOME=relative "$TALLYRA" --export-history -
code=$(cat "$WORK/relhome.code")
[ "$code" = 1 ] && grep -q "HOME" "$WORK/relhome.err" ||
    fail "a relative HOME (exit $code): $(cat "$WORK/relhome.err")"
run_on emptydir --data-dir "" --export-history -
expect_code emptydir 2
expect_err emptydir "--data-dir"

# --- Snapshots: a FIFO is refused at once; a failed write keeps the old picture whole. ---
mkfifo "$WORK/snap.fifo"
printf 'snapshot %s\nquit\n' "$WORK/snap.fifo" >"$WORK/fifo.script"
# A snapshot that waits on the FIFO would never return: the wait's safety net catches it.
"$TALLYRA" --data-dir "$WORK/d4" --script "$WORK/fifo.script" >"$WORK/fifo.out" \
    2>"$WORK/fifo.err" &
fifo_pid=$!
if ! wait_for "a snapshot onto a FIFO to return" eval "! running $fifo_pid"; then
    kill -KILL "$fifo_pid"
fi
set +e
wait "$fifo_pid"
echo $? >"$WORK/fifo.code"
set -e
expect_code fifo 1
expect_err fifo "cannot write $WORK/snap.fifo: it is a FIFO (named pipe)"
printf 'snapshot /dev/null\nquit\n' >"$WORK/device.script"
run_on device --data-dir "$WORK/d4" --script "$WORK/device.script"
expect_code device 1
expect_err device "cannot write /dev/null: it is a device"
[ -c /dev/null ] || fail "a snapshot replaced /dev/null"
printf 'snapshot %s\nquit\n' "$WORK/main.png" >"$WORK/snap.script"
run_on snap --data-dir "$WORK/d4" --script "$WORK/snap.script"
expect_code snap 0
printf "button $CHILD_REGRESSION_ANALYSES\nsnapshot %s\nquit\n" "$WORK/main.png" >"$WORK/bigger.script"
cp "$WORK/main.png" "$WORK/main.orig"
# Files of at most 4 KiB (SIGXFSZ ignored, so a longer write fails as on a full disk).
set +e
(
    trap '' XFSZ
    ulimit -f 4
    exec "$TALLYRA" --data-dir "$WORK/d4" --script "$WORK/bigger.script"
) >"$WORK/limited.out" 2>"$WORK/limited.err"
code=$?
set -e
[ "$code" = 1 ] || fail "a snapshot past the file size limit: exit $code"
grep -q "cannot write $WORK/main.png: the file would be larger than allowed" "$WORK/limited.err" ||
    fail "the failed snapshot does not say why: $(cat "$WORK/limited.err")"
same_file "$WORK/main.png" "$WORK/main.orig" "a failed snapshot"
[ -z "$(find "$WORK" -maxdepth 1 -name '.main.png.new-*')" ] || fail "a temporary file was left"

# --- One size rule: 1,000,000 draws load and save; one more is refused both ways. ---
python3 -B "$(dirname "$0")/make_record.py" 1000001 >"$WORK/over.csv"
head -n -1 "$WORK/over.csv" >"$WORK/limit.csv"
cp "$WORK/limit.csv" "$WORK/limit.orig"
run_on over --history "$WORK/over.csv" --export-history "$WORK/over-export.csv"
expect_code over 1
expect_err over "it would hold 1,000,001 draws, and a draw record holds at most 1,000,000 draws"
run_on limit --history "$WORK/limit.csv" --export-history "$WORK/limit-export.csv"
expect_code limit 0
[ "$(grep -c '^[0-9]' "$WORK/limit-export.csv")" = 1000000 ] || fail "the 1,000,000-draw record"
run_on limit_save --history "$WORK/limit.csv" --data-dir "$WORK/d5" --script "$WORK/append.script"
expect_code limit_save 1
expect_line limit_save "screen_state=$SCREEN_ENTER_NEW_DATA"
expect_err limit_save "was not saved, and nothing was changed: cannot write $WORK/limit.csv: it would hold 1,000,001 draws"
same_file "$WORK/limit.csv" "$WORK/limit.orig" "a save past the size rule"
# (The whole text read before it is searched: grep -q on a pipe may end before the program has
# written it all, and the program's SIGPIPE would fail the check.)
grep -q "at most 1,000,000 draws" <<<"$("$TALLYRA" --help)" ||
    fail "--help does not state the size rule"

finish
