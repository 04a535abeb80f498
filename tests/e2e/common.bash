# Shared helpers of the end-to-end scripts: each script gets the program's path as $1 and
# runs it headless through --script.
set -euo pipefail
TALLYRA="$1"
WORK="$(mktemp -d)"
# Runs without --data-dir read an empty data folder, never the user's saved draws.
export XDG_DATA_HOME="$WORK/xdg-data"
trap 'rm -rf "$WORK"' EXIT
failures=0

# run_script NAME: runs the script on standard input; output in $WORK/NAME.out/.err/.code.
run_script() {
    local name="$1"
    set +e
    "$TALLYRA" --script - --data-dir "$WORK/data" >"$WORK/$name.out" 2>"$WORK/$name.err"
    echo $? >"$WORK/$name.code"
    set -e
}

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect_line NAME LINE: the output of NAME holds LINE exactly.
expect_line() {
    grep -qxF -- "$2" "$WORK/$1.out" || fail "$1: no line '$2' in output:
$(cat "$WORK/$1.out")"
}

expect_no_line() {
    if grep -qxF -- "$2" "$WORK/$1.out"; then fail "$1: unexpected line '$2'"; fi
}

expect_code() {
    local code
    code=$(cat "$WORK/$1.code")
    [ "$code" = "$2" ] || fail "$1: exit code $code, expected $2 (stderr: $(cat "$WORK/$1.err"))"
}

expect_err() {
    grep -qF -- "$2" "$WORK/$1.err" || fail "$1: stderr lacks '$2': $(cat "$WORK/$1.err")"
}

# png_size FILE: prints "WIDTH HEIGHT" from the PNG header.
png_size() {
    local hex
    hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${hex:0:8})) $((16#${hex:8:8}))"
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}
