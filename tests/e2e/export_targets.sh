# Where --export-history writes: a regular file or a new path, or standard output for '-';
# anything else at the path is refused and left as it was. Failures say what happened.
source "$(dirname "$0")/common.bash" "$1"
TALLYRA="$(realpath "$TALLYRA")"  # the checks below run in other folders
trap 'umount "$WORK/small" 2>/dev/null || true; rm -rf "$WORK"' EXIT

export_to() {  # export_to NAME TARGET: exports the built-in record; output in $WORK/NAME.*
    run_on "$1" --export-history "$2" </dev/null
}

# refused NAME TARGET KIND TEST [SHOWN]: the export to TARGET fails naming KIND (and SHOWN,
# the path a link leads to); TEST still holds of TARGET.
refused() {
    export_to "$1" "$2"
    expect_code "$1" 1
    expect_err "$1" "cannot write ${5:-$2}: it is $3"
    test "$4" "$2" || fail "$1: the export changed what stands at $2"
    leftovers=$(find "$WORK" -maxdepth 1 -name "*$(basename "${5:-$2}")?*" ! -name "$1.out" \
        ! -name "$1.err" ! -name "$1.code")
    [ -z "$leftovers" ] || fail "$1: a temporary file was left: $leftovers"
}

mkfifo "$WORK/fifo"
refused fifo "$WORK/fifo" "a FIFO" -p
mkdir "$WORK/folder"
refused folder "$WORK/folder" "a folder" -d
if mknod "$WORK/full" c 1 7 2>/dev/null; then  # a private /dev/full; needs root
    refused device "$WORK/full" "a device" -c
    ln -s "$WORK/full" "$WORK/link-to-device"
    refused devicelink "$WORK/link-to-device" "a device" -L "$WORK/full"
else
    echo "skipped: cannot make a device node here (not root)"
fi
if command -v python3 >/dev/null; then
    python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$WORK/sock"
    refused socket "$WORK/sock" "a socket" -S
fi

# A new path, and a regular file replaced whole (its permissions kept).
export_to new "$WORK/new.csv"
expect_code new 0
[ "$(grep -cE '^[0-9]+,' "$WORK/new.csv")" = 625 ] || fail "the new export lacks draws"
printf 'old\n' >"$WORK/old.csv"
chmod 640 "$WORK/old.csv"
export_to old "$WORK/old.csv"
expect_code old 0
cmp -s "$WORK/new.csv" "$WORK/old.csv" || fail "the replaced file is not the record"
[ "$(stat -c %a "$WORK/old.csv")" = 640 ] || fail "permissions $(stat -c %a "$WORK/old.csv")"
export_to nofolder "$WORK/absent/x.csv"
expect_code nofolder 1
expect_err nofolder "cannot write $WORK/absent/x.csv: the folder does not exist"

# '-' is standard output; a file named '-' is written by its path.
(cd "$WORK" && "$TALLYRA" --export-history - >"$WORK/stdout.out" 2>"$WORK/stdout.err" </dev/null &&
    echo 0 >"$WORK/stdout.code") || echo $? >"$WORK/stdout.code"
expect_code stdout 0
cmp -s "$WORK/new.csv" "$WORK/stdout.out" || fail "standard output is not the record"
[ ! -e "$WORK/-" ] || fail "a file named '-' was written"
# /dev/stdout into a pipe is no file to replace: the refusal points at '-'.
set +e
"$TALLYRA" --export-history /dev/stdout 2>"$WORK/devstdout.err" </dev/null | cat >"$WORK/devstdout.out"
set -e
grep -qF "it is a FIFO (named pipe); only a regular file is written (to write to standard output, give - as FILE)" \
    "$WORK/devstdout.err" || fail "/dev/stdout into a pipe: $(cat "$WORK/devstdout.err")"
[ ! -s "$WORK/devstdout.out" ] || fail "/dev/stdout into a pipe: something was written"
export_to dashfile "$WORK/-"
expect_code dashfile 0
cmp -s "$WORK/new.csv" "$WORK/-" || fail "the file named '-' is not the record"

# A full disk is named as such: standard output onto /dev/full, and a file on a small tmpfs.
set +e
"$TALLYRA" --export-history - >/dev/full 2>"$WORK/devfull.err"
echo $? >"$WORK/devfull.code"
set -e
expect_code devfull 1
expect_err devfull "cannot write to standard output: the disk is full"
mkdir "$WORK/small"
if mount -t tmpfs -o size=8k tmpfs "$WORK/small" 2>/dev/null; then
    printf 'kept\n' >"$WORK/small/record.csv"
    export_to diskfull "$WORK/small/record.csv"
    expect_code diskfull 1
    expect_err diskfull "cannot write $WORK/small/record.csv: the disk is full"
    [ "$(cat "$WORK/small/record.csv")" = kept ] || fail "the full disk's old file was changed"
    [ "$(ls -A "$WORK/small")" = record.csv ] || fail "a temporary file was left: $(ls -A "$WORK/small")"
    umount "$WORK/small"
else
    echo "skipped: cannot mount a small tmpfs here"
fi
# A file size limit (ulimit -f) is named too, and leaves the old file.
printf 'kept\n' >"$WORK/limited.csv"
set +e
(ulimit -f 8 && trap '' XFSZ && exec "$TALLYRA" --export-history "$WORK/limited.csv") \
    2>"$WORK/limited.err"
echo $? >"$WORK/limited.code"
set -e
expect_code limited 1
expect_err limited "cannot write $WORK/limited.csv: the file would be larger than allowed"
[ "$(cat "$WORK/limited.csv")" = kept ] || fail "the size-limited export changed the old file"
finish
