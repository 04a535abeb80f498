# --script reads any readable stream: standard input by name, a shell's process
# substitution, a named pipe; a folder, a missing path or an unreadable file is refused
# with the reason and exit code 2.
source "$(dirname "$0")/common.bash" "$1"

stream() {  # stream NAME SCRIPT_PATH: runs a two-line script read from SCRIPT_PATH
    local name="$1"
    run_on "$name" --script "$2" --data-dir "$WORK/$name.data"
    expect_code "$name" 0
    expect_line "$name" "screen_state=$SCREEN_MAIN"
}

SCRIPT=$'state\nquit\n'
stream devstdin /dev/stdin <<<"$SCRIPT"
stream substitution <(printf '%s' "$SCRIPT")
mkfifo "$WORK/fifo"
printf '%s' "$SCRIPT" >"$WORK/fifo" &
writer=$!
stream fifo "$WORK/fifo"
wait "$writer"

refused() {  # refused NAME PATH REASON
    run_on "$1" --script "$2" --data-dir "$WORK/$1.data" </dev/null
    expect_code "$1" 2
    expect_err "$1" "cannot read the script $2: $3"
}
refused folder "$WORK" "it is a folder"
refused absent "$WORK/absent.txt" "there is no such file"
printf '%s' "$SCRIPT" >"$WORK/locked.txt"
chmod 000 "$WORK/locked.txt"
if [ "$(id -u)" != 0 ]; then  # root reads it anyway
    refused locked "$WORK/locked.txt" "permission denied"
fi
finish
