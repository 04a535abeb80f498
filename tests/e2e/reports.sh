# Reports and the ticket check: every kind in every format, checked against the record by
# an independent computation; their errors; no display and no instance lock needed.
source "$(dirname "$0")/common.bash" "$1"
RECORD="$(dirname "$0")/../../history/data/draws.csv"
PYTHON=/usr/bin/python3  # Debian's, with python3-scipy

report() {  # report NAME ARGS...: text, CSV and JSON of one report into $WORK/NAME.*
    local name="$1" format
    shift
    for format in text csv json; do
        set +e
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$TALLYRA" "$@" --format "$format" \
            --data-dir "$WORK/nolock" >"$WORK/$name.$format" 2>"$WORK/$name.$format.err"
        local code=$?
        set -e
        [ "$code" = 0 ] || fail "$name $format: exit $code: $(cat "$WORK/$name.$format.err")"
    done
}

report frequency --report frequency --period 1
report regression --report regression --number 1
report conjunction --report conjunction --number 8 --period 1
report overdue --report overdue
report skips --report skips --number 5 --period 6
report skips4 --report skips --number 39 --period 4
report patterns --report patterns --number 1
report chart --report chart --to 300
report trend --report trend --number 39 --from 1991-01-12
report ticket --check-ticket 46,1,16,19,23,33
[ ! -e "$WORK/nolock" ] || fail "a report touched the data folder"

# Text: at most 80 columns, a title naming the record, one closing sentence.
for name in frequency regression conjunction overdue skips skips4 chart trend ticket patterns; do
    long=$(awk 'length($0) > 80' "$WORK/$name.text")
    [ -z "$long" ] || fail "$name: lines past 80 columns: $long"
    grep -q "the built-in record" <(head -2 "$WORK/$name.text") || fail "$name: no record in title"
done
grep -q "^The most uneven count of the 208 draws of the past 2 years (number 13, drawn 17$" \
    "$WORK/frequency.text" || fail "frequency: no plain verdict"
grep -q "^Past 2 Years     208    25   -0.93  -0.1717   2.950   12.02  0.0131" \
    "$WORK/regression.text" || fail "regression: number 1's row"
# Each ends with what its draws are: reconstructed ones named as such.
for name in frequency regression conjunction overdue skips chart trend ticket patterns; do
    grep -q "are reconstructed: made to meet the totals" <<<"$(tr '\n' ' ' <"$WORK/$name.text")" ||
        fail "$name: no word of the reconstructed draws"
done
"$PYTHON" "$(dirname "$0")/check_reports.py" "$RECORD" "$WORK" || fail "independent check"

# The same report twice: the Monte-Carlo is seeded.
report overdue2 --report overdue
cmp -s "$WORK/overdue.json" "$WORK/overdue2.json" || fail "overdue differs between runs"

# A user's record is named in the title.
awk '!/^#/ && n++ < 301' "$RECORD" >"$WORK/record300.csv"
report mine --report frequency --history "$WORK/record300.csv"
grep -q "record300.csv" <(head -2 "$WORK/mine.text") || fail "user record not named"
grep -q "draws 93 to 300" <(head -2 "$WORK/mine.text") || fail "user record's draws"

# The data folder's saved draws are the record in use without --history; a damaged one is
# refused and left as it is.
mkdir -p "$WORK/saved"
cp "$WORK/record300.csv" "$WORK/saved/draws.csv"
run_on saved --report frequency --data-dir "$WORK/saved"
expect_code saved 0
grep -q "draws 93 to 300" <(head -2 "$WORK/saved.out") || fail "saved record not used"
echo "1,1991-01-12,5,17,18" >"$WORK/saved/draws.csv"
cp "$WORK/saved/draws.csv" "$WORK/damaged.copy"
run_on damaged --report overdue --data-dir "$WORK/saved"
expect_code damaged 1
grep -q "line 1" "$WORK/damaged.err" || fail "damaged saved record: $(cat "$WORK/damaged.err")"
cmp -s "$WORK/saved/draws.csv" "$WORK/damaged.copy" || fail "a report changed the damaged record"
[ "$(ls "$WORK/saved")" = "draws.csv" ] || fail "a report left files: $(ls "$WORK/saved")"

expect_usage_error kind "'weekly' is not a report kind" --report weekly
expect_usage_error nonumber "--report regression needs --number N" --report regression
expect_usage_error extra "--report overdue takes no --number" --report overdue --number 3
expect_usage_error period "--report frequency takes --period 1..5" --report frequency --period 6
expect_usage_error period7 "--report frequency takes --period 1..5" --report frequency --period 7
expect_usage_error period0 "--report skips takes --period 1..6" --report skips --number 1 --period 0
expect_usage_error periodx "--period: 'x' is not a period number" --report skips --number 1 --period x
expect_usage_error number "--number: '48' is not a number 1..47" --report skips --number 48
expect_usage_error nodate "--report chart needs --to DATE" --report chart
expect_usage_error monday "--to: no draw was held on 1996-12-30" --report chart --to 1996-12-30
expect_usage_error month13 "--to: '1995-13-01' is not a date" --report chart --to 1995-13-01
expect_usage_error feb30 "--from: '1995-02-30' is not a date" --report trend --number 1 --from 1995-02-30
expect_usage_error draw0 "--to: there is no draw 0 (the record holds draws 1 to 625)" --report chart --to 0
expect_usage_error late "--from: there is no draw 626" --report trend --number 1 --from 626
expect_usage_error format "'xml' is not a format" --report overdue --format xml
expect_usage_error alone "--format is used only with --report, --check-ticket, --filter-share or --backtest" --format csv
expect_usage_error short "a ticket is six numbers 1..47" --check-ticket 1,2,3,4,5
expect_usage_error twice "--check-ticket: 5 is given twice" --check-ticket 1,2,3,4,5,5
expect_usage_error range "--check-ticket: '0' is not a number 1..47" --check-ticket 0,1,2,3,4,5
expect_usage_error both "--report cannot be combined with --check-ticket" --report overdue --check-ticket 1,2,3,4,5,6
expect_usage_error script "--report cannot be combined with --script" --report overdue --script -
finish
