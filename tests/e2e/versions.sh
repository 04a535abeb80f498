# Every version of the record is as safe as the record: each save, import and undo keeps the
# record it replaces as a version of its own beside the real file; an undo is a save (the same
# locks, checks and versions); a record with other names, or read-only, is never replaced; a
# script whose save failed fails; nothing another user planted is written through, taken over
# or put back; what a run cut short left is removed by every run that opens the record.
source "$(dirname "$0")/common.bash" "$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
trap 'umount "$WORK/small" 2>/dev/null || true; stop_held; rm -rf "$WORK"' EXIT

same_file() {  # same_file FILE EXPECTED WHAT
    cmp -s "$1" "$2" || fail "$3: $1 is not as it was"
}
# holds_bytes FILE: some file under $WORK still holds FILE's bytes (a record is not lost).
holds_bytes() {
    [ -n "$(find "$WORK" -type f ! -path "$1" -size "$(stat -c %s "$1")c" \
        -exec cmp -s "$1" {} \; -print -quit)" ]
}

# quietly ARGS...: runs the program; a failure is one, and the test goes on.
quietly() {
    "$TALLYRA" "$@" >/dev/null 2>"$WORK/quietly.err" || fail "tallyra $*: $(cat "$WORK/quietly.err")"
}

printf 'Draw Date,Winning Numbers\n1/8/1997,3-14-15-29-38-44\n' >"$WORK/a.csv"
printf 'Draw Date,Winning Numbers\n1/8/1997,3-14-15-29-38-44\n1/11/1997,1-2-3-4-5-6\n' >"$WORK/b.csv"
quietly --export-history "$WORK/builtin.csv"

# --- Versions: each import keeps the one it replaces; the list and the undo agree. ---
D="$WORK/d"
quietly --data-dir "$D" --import "$WORK/a.csv"
cp "$D/draws.csv" "$WORK/r1"
quietly --data-dir "$D" --import "$WORK/b.csv"
cp "$D/draws.csv" "$WORK/r2"
same_file "$D/draws.csv.versions/version-2.csv" "$WORK/r1" "the version of the second import"
run_on list --data-dir "$D" --list-versions
expect_code list 0
grep -qE '^  2  [0-9-]{10} [0-9:]{8}  626 draws; to the record now: 1 draw added \(627\)$' \
    "$WORK/list.out" || fail "the list: $(cat "$WORK/list.out")"
grep -qE '^  1  .*  625 draws; to version 2: 1 draw added \(626\)$' "$WORK/list.out" ||
    fail "the list's first version: $(cat "$WORK/list.out")"
run_on undo --data-dir "$D" --undo-save
expect_code undo 0
expect_line undo "Put back version 2 of $D/draws.csv: 626 draws. The record it replaced is kept as version 3; a second tallyra --undo-save puts that back."
same_file "$D/draws.csv" "$WORK/r1" "an undo"
same_file "$D/draws.csv.versions/version-3.csv" "$WORK/r2" "the version an undo keeps"
quietly --data-dir "$D" --undo-save
same_file "$D/draws.csv" "$WORK/r2" "an undo of an undo"
quietly --data-dir "$D" --undo-save 1
draw_lines "$D/draws.csv" | cmp -s - <(draw_lines "$WORK/builtin.csv") ||
    fail "--undo-save 1 did not put back the built-in record"
run_on nothing --data-dir "$WORK/empty" --undo-save
expect_code nothing 1
expect_err nothing "Nothing to put back: $WORK/empty/draws.csv has no earlier version"

# A FILE.previous of an earlier release becomes the newest version, and is put back.
mkdir "$WORK/old"
cp "$WORK/r2" "$WORK/old/draws.csv"
cp "$WORK/r1" "$WORK/old/draws.csv.previous"
printf 'partial' >"$WORK/old/.draws.csv.previous.new-AbC123"
printf 'partial' >"$WORK/old/.draws.csv.new-XyZ789"
run_on carried --data-dir "$WORK/old" --list-versions
expect_code carried 0
same_file "$WORK/old/draws.csv.versions/version-1.csv" "$WORK/r1" "the carried-over .previous"
[ ! -e "$WORK/old/draws.csv.previous" ] || fail "the carried-over .previous is still there"
[ "$(ls -A "$WORK/old")" = "draws.csv
draws.csv.versions" ] || fail "leftovers stay: $(ls -A "$WORK/old")"

# --import and --undo-save remove what a run cut short left, as a start does.
for command in import undo; do
    mkdir "$WORK/left-$command"
    cp "$WORK/r1" "$WORK/left-$command/draws.csv"
    printf 'partial' >"$WORK/left-$command/.draws.csv.new-AbC123"
    printf 'partial' >"$WORK/left-$command/.draws.csv.previous.new-AbC123"
    if [ "$command" = import ]; then
        quietly --data-dir "$WORK/left-$command" --import "$WORK/b.csv"
    else
        run_on left --data-dir "$WORK/left-$command" --undo-save
    fi
    [ -z "$(find "$WORK/left-$command" -name '.*.new-*')" ] ||
        fail "--$command left the leftovers: $(ls -A "$WORK/left-$command")"
done

# --- The undo of a record that does not load puts a version back, keeping the damaged one. ---
cp -r "$D" "$WORK/damaged"
printf 'draw,date,n1\n1,1991-01-12,1\n' >"$WORK/damaged/draws.csv"
cp "$WORK/damaged/draws.csv" "$WORK/damaged.orig"
run_on undamage --data-dir "$WORK/damaged" --undo-save
expect_code undamage 0
"$TALLYRA" --data-dir "$WORK/damaged" --export-history - >/dev/null ||
    fail "the record put back does not load"
holds_bytes "$WORK/damaged.orig" || fail "the damaged record was not kept as a version"
cp "$WORK/r1" "$WORK/damaged-history.csv"
quietly --history "$WORK/damaged-history.csv" --import "$WORK/b.csv"
printf 'garbage\n' >"$WORK/damaged-history.csv"
run_on undamage2 --history "$WORK/damaged-history.csv" --undo-save
expect_code undamage2 0

# --- Through a --history link the versions lie beside the real file, whatever the path. ---
mkdir "$WORK/real" "$WORK/links"
cp "$WORK/r1" "$WORK/real/x.csv"
ln -s "$WORK/real/x.csv" "$WORK/links/l.csv"
quietly --history "$WORK/links/l.csv" --import "$WORK/b.csv"
[ -e "$WORK/real/x.csv.versions/version-1.csv" ] || fail "no version beside the real file"
[ -z "$(ls -A "$WORK/links" | grep -v '^l.csv$')" ] || fail "files beside the link: $(ls -A "$WORK/links")"
"$TALLYRA" --history "$WORK/real/x.csv" --undo-save >/dev/null ||
    fail "the undo through the other path found nothing"
same_file "$WORK/real/x.csv" "$WORK/r1" "an undo through the other path"
[ -L "$WORK/links/l.csv" ] || fail "the link was replaced"

# --- One record, one name: a file with hard links is refused; nothing separates them. ---
mkdir "$WORK/ha" "$WORK/hb"
cp "$WORK/r1" "$WORK/ha/x.csv"
ln "$WORK/ha/x.csv" "$WORK/hb/y.csv"
{
    echo "button $CHILD_ENTER_DATA"
    entry_commands 1 2 3 4 5 6
    echo "button $CHILD_SAVE_NEW_DATA"
    echo "quit"
} >"$WORK/save.script"
run_on linka --history "$WORK/ha/x.csv" --data-dir "$WORK/la" --script "$WORK/save.script"
run_on linkb --history "$WORK/hb/y.csv" --data-dir "$WORK/lb" --script "$WORK/save.script"
for name in linka linkb; do
    expect_code "$name" 1
    expect_err "$name" "is not used: it has 2 names (hard links)"
done
[ "$(stat -c %i "$WORK/ha/x.csv")" = "$(stat -c %i "$WORK/hb/y.csv")" ] ||
    fail "the two names hold two records now"
same_file "$WORK/ha/x.csv" "$WORK/r1" "a record with two names"

# A read-only --history file is never replaced; the script that tried fails.
cp "$WORK/r1" "$WORK/readonly.csv"
chmod 444 "$WORK/readonly.csv"
run_on readonly --history "$WORK/readonly.csv" --data-dir "$WORK/ro" --script "$WORK/save.script"
expect_code readonly 1
expect_err readonly "was not saved, and nothing was changed: cannot write $WORK/readonly.csv: it is read-only"
same_file "$WORK/readonly.csv" "$WORK/r1" "a read-only record"

# --- The undo takes the flock other programs take: while one holds it, nothing is put back. ---
cp -r "$D" "$WORK/flocked"
cp "$WORK/flocked/draws.csv" "$WORK/flocked.before"
mkfifo "$WORK/release"
python3 -B - "$WORK/flocked/draws.csv" "$WORK/release" <<'EOF' &
import fcntl, sys
with open(sys.argv[1], "r+b") as record:
    fcntl.flock(record, fcntl.LOCK_EX)
    with open(sys.argv[2]) as release:  # opens once the test holds the other end
        release.read()
EOF
holder=$!
exec {release}>"$WORK/release"
run_on flocked --data-dir "$WORK/flocked" --undo-save
exec {release}>&-
wait "$holder"
expect_code flocked 1
expect_err flocked "another program holds a lock on it"
same_file "$WORK/flocked/draws.csv" "$WORK/flocked.before" "an undo under another's flock"

# --- An undo through a link onto a full small file system changes nothing and loses nothing. ---
mkdir "$WORK/small"
if mount -t tmpfs -o size=256k tmpfs "$WORK/small" 2>/dev/null; then
    # A record of its own bytes, so that no copy of it lies anywhere but where it is kept.
    sed '1s/^#.*/# the record on the small file system/' "$WORK/r1" >"$WORK/tiny.orig"
    cp "$WORK/tiny.orig" "$WORK/small/x.csv"
    ln -s "$WORK/small/x.csv" "$WORK/tiny.csv"
    quietly --history "$WORK/tiny.csv" --import "$WORK/b.csv"
    cp "$WORK/small/x.csv" "$WORK/tiny.before"
    dd if=/dev/zero of="$WORK/small/filler" bs=4k 2>/dev/null || true
    run_on full --history "$WORK/tiny.csv" --undo-save
    expect_code full 1
    expect_err full "the disk is full"
    same_file "$WORK/small/x.csv" "$WORK/tiny.before" "an undo on a full disk"
    holds_bytes "$WORK/tiny.orig" || fail "the older record is gone after an undo on a full disk"
    rm "$WORK/small/filler"
    run_on notfull --history "$WORK/tiny.csv" --undo-save
    expect_code notfull 0
    same_file "$WORK/small/x.csv" "$WORK/tiny.orig" "the undo once there is room"
    umount "$WORK/small"
else
    echo "the full-disk undo was not run: cannot mount a small tmpfs here"
fi

# --- A version past the size rule, or a planted link, is never put back. ---
mkdir "$WORK/huge"
cp "$WORK/r1" "$WORK/huge/draws.csv"
python3 -B "$HERE/make_record.py" 1000001 >"$WORK/huge/draws.csv.previous"
run_on huge --data-dir "$WORK/huge" --undo-save
expect_code huge 1
expect_err huge "it would hold 1,000,001 draws"
same_file "$WORK/huge/draws.csv" "$WORK/r1" "an undo of a version past the size rule"
mkdir "$WORK/planted"
cp "$WORK/r1" "$WORK/planted/draws.csv"
cp "$WORK/r2" "$WORK/elsewhere.csv"
ln -s "$WORK/elsewhere.csv" "$WORK/planted/draws.csv.previous"
run_on plantedlink --data-dir "$WORK/planted" --undo-save
expect_code plantedlink 1
expect_err plantedlink "Nothing to put back"
same_file "$WORK/planted/draws.csv" "$WORK/r1" "an undo with a planted link"
[ -L "$WORK/planted/draws.csv.previous" ] || fail "the planted link was moved"

# --- A failed save fails the script run; its message is as before. ---
mkdir "$WORK/gone"
cp "$WORK/r1" "$WORK/gone/x.csv"
start_held gone --history "$WORK/gone/x.csv" --data-dir "$WORK/dg"
sed "/^button $CHILD_SAVE_NEW_DATA\$/,\$d" "$WORK/save.script" | send_file gone -
send gone state
wait_for "the grid" grep -q "^screen_state=$SCREEN_ENTER_NEW_DATA\$" "$WORK/gone.out"
mv "$WORK/gone" "$WORK/gone.moved"
send gone "button $CHILD_SAVE_NEW_DATA" quit
release gone
expect_exit "$HELD_PID" 1 "a script whose save failed"
grep -q "was not saved, and nothing was changed" "$WORK/gone.err" ||
    fail "the failed save's message: $(cat "$WORK/gone.err")"

# --- Another user's files in a folder others can write to are never used. ---
as_nobody() {
    if command -v setpriv >/dev/null && [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then
        setpriv --reuid nobody --regid "$(id -g nobody)" --clear-groups "$@"
    else
        return 125
    fi
}
if as_nobody true; then
    chmod 711 "$WORK"
    mkdir -m 1777 "$WORK/shared"
    cp "$WORK/r1" "$WORK/mine.csv"
    cp "$WORK/mine.csv" "$WORK/mine.orig"
    # A link planted where an export or a snapshot goes: refused, its target as it was.
    as_nobody ln -s "$WORK/mine.csv" "$WORK/shared/out.csv"
    run_on exportlink --export-history "$WORK/shared/out.csv"
    expect_code exportlink 1
    expect_err exportlink "cannot write $WORK/shared/out.csv: it is a symbolic link in a folder others can write to"
    same_file "$WORK/mine.csv" "$WORK/mine.orig" "an export through a planted link"
    as_nobody ln -s "$WORK/mine.csv" "$WORK/shared/pic.png"
    printf 'snapshot %s\nquit\n' "$WORK/shared/pic.png" >"$WORK/snap.script"
    run_on snaplink --data-dir "$WORK/ds" --script "$WORK/snap.script"
    expect_code snaplink 1
    same_file "$WORK/mine.csv" "$WORK/mine.orig" "a snapshot through a planted link"
    as_nobody sh -c "printf x >'$WORK/shared/theirs.csv'"
    run_on exportfile --export-history "$WORK/shared/theirs.csv"
    expect_code exportfile 1
    expect_err exportfile "it belongs to nobody, in a folder others can write to"
    # A 0666 .previous planted beside a record in the shared folder: never taken over, its
    # mode never inherited; its draws, edited after the save and marked published, are never
    # put back.
    cp "$WORK/r1" "$WORK/shared/rec.csv"
    sed 's/,reconstructed$/,published/; s/^2,1991-01-16,\([0-9]*,\)\{6\}/2,1991-01-16,41,42,43,44,45,46,/' \
        "$WORK/r1" >"$WORK/edited.csv"
    as_nobody sh -c "cp '$WORK/r1' '$WORK/shared/rec.csv.previous'; chmod 666 '$WORK/shared/rec.csv.previous'"
    run_on plantedsave --history "$WORK/shared/rec.csv" --data-dir "$WORK/dp" --script "$WORK/save.script"
    expect_code plantedsave 0
    as_nobody sh -c "cat '$WORK/edited.csv' >'$WORK/shared/rec.csv.previous'" 2>/dev/null || true
    run_on plantedundo --history "$WORK/shared/rec.csv" --undo-save
    expect_code plantedundo 0
    if grep -q '^2,1991-01-16,41,42,43,44,45,46' "$WORK/shared/rec.csv"; then
        fail "the planted draws were put into the record"
    fi
    [ "$(stat -c %a "$WORK/shared/rec.csv")" != 666 ] || fail "the record took the planted file's mode"
    same_file "$WORK/shared/rec.csv" "$WORK/r1" "the undo of the save in the shared folder"
    [ "$(stat -c %U "$WORK/shared/rec.csv.versions")" = root ] || fail "the versions folder is not the user's"
    # A versions folder another user made there: saves are refused, nothing is read from it.
    cp "$WORK/r1" "$WORK/shared/other.csv"
    as_nobody mkdir -m 777 "$WORK/shared/other.csv.versions"
    as_nobody sh -c "cp '$WORK/edited.csv' '$WORK/shared/other.csv.versions/version-1.csv'"
    run_on foreign --history "$WORK/shared/other.csv" --data-dir "$WORK/df" --script "$WORK/save.script"
    expect_code foreign 1
    expect_err foreign "cannot keep the record it replaces in $WORK/shared/other.csv.versions: it belongs to nobody"
    run_on foreignundo --history "$WORK/shared/other.csv" --undo-save
    expect_code foreignundo 1
    same_file "$WORK/shared/other.csv" "$WORK/r1" "a save or undo with another user's versions"
    chmod 700 "$WORK"
else
    echo "the checks as a second user were not run: no setpriv, not root, or no user nobody"
fi

finish
