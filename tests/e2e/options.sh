# Strict option parsing: a value is never another option, stray words are named as such,
# and --help lists every option and every report kind with its own options.
source "$(dirname "$0")/common.bash" "$1"

expect_usage_error valueoption "--data-dir: '--data-dir' is an option, not a value" --data-dir --data-dir X
expect_usage_error valueother "--history: '--script' is an option, not a value" --history --script x
expect_usage_error word "unexpected word 'frequency'" --report overdue frequency
expect_usage_error lone "unexpected word 'draws.csv'" draws.csv
expect_usage_error unknown "unknown option '-x'" -x
expect_usage_error twice "--history given twice" --history a --history b
expect_usage_error empty "--data-dir needs a value" --data-dir=
expect_usage_error orphan "--number is used only with --report" --number 4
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
blanks=$(awk 'prev == "" && $0 == "" && NR > 1 {print NR} {prev = $0}' "$WORK/help.out")
[ -z "$blanks" ] || fail "--help has two blank lines in a row before line(s) $blanks"
[ -z "$long" ] || fail "--help lines past 80 columns: $long"
finish
