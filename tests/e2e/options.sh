# Strict option parsing: a value is never another option, stray words are named as such,
# and --help lists every option and every report kind with its own options.
source "$(dirname "$0")/common.bash" "$1"

usage() {  # usage NAME STDERR_TEXT ARGS...: exit 2 with the text on standard error
    local name="$1" text="$2"
    shift 2
    set +e
    "$TALLYRA" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" </dev/null
    echo $? >"$WORK/$name.code"
    set -e
    expect_code "$name" 2
    expect_err "$name" "$text"
}
usage valueoption "--data-dir: '--data-dir' is an option, not a value" --data-dir --data-dir X
usage valueother "--history: '--script' is an option, not a value" --history --script x
usage word "unexpected word 'frequency'" --report overdue frequency
usage lone "unexpected word 'draws.csv'" draws.csv
usage unknown "unknown option '-x'" -x
usage twice "--history given twice" --history a --history b
usage empty "--data-dir needs a value" --data-dir=
usage orphan "--number is used only with --report" --number 4
[ ! -e "$WORK/X" ] && [ ! -e X ] || fail "a folder was made for a refused command line"

set +e
"$TALLYRA" --help >"$WORK/help.out" 2>&1
code=$?
set -e
[ "$code" = 0 ] || fail "--help: exit $code"
for option in --help --version "--script FILE" "--data-dir DIR" "--history FILE" \
    "--export-history FILE" "--report KIND" "--number N" "--period P" "--to DATE" \
    "--from DATE" "--check-ticket" "--format FORMAT"; do
    grep -qF -- "$option" "$WORK/help.out" || fail "--help lacks $option"
done
for kind in "frequency [--period 1..5]" "regression --number N" \
    "conjunction --number N [--period 1..5]" "overdue" "skips --number N [--period 1..6]" \
    "chart --to DATE" "trend --number N --from DATE" "--check-ticket N1,N2,N3,N4,N5,N6"; do
    grep -qxF -- "  $kind" "$WORK/help.out" || fail "--help lacks the kind '$kind'"
done
long=$(awk 'length($0) > 80' "$WORK/help.out")
[ -z "$long" ] || fail "--help lines past 80 columns: $long"
finish
