# `--help`, the manual page and the README agree on the options, the keys and the exit
# statuses, within 80 columns.
source "$(dirname "$0")/common.bash" "$1"
SOURCE="$(dirname "$0")/../.."
"$TALLYRA" --help >"$WORK/help.txt" || fail "--help failed"
rendered=()
if command -v man >/dev/null; then
    MANWIDTH=80 man -l "$SOURCE/desktop/tallyra.1" 2>/dev/null | col -b >"$WORK/manual.txt"
    rendered=("$WORK/manual.txt")
fi
out=$(python3 "$(dirname "$0")/check_documentation.py" "$WORK/help.txt" \
    "$SOURCE/desktop/tallyra.1" "$SOURCE/README.md" "${rendered[@]}" 2>&1) || fail "$out"
finish
