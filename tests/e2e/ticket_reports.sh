# The reports of the ticket and of all combinations from the command line: shapes, filters,
# a ticket's worth and the backtests, each checked against the record by an independent
# computation (check_ticket_reports.py); their formats, files and errors.
source "$(dirname "$0")/common.bash" "$1"
RECORD="$(dirname "$0")/../../history/data/draws.csv"
PYTHON=/usr/bin/python3  # Debian's, with python3-scipy and python3-numpy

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

report shapes --report shapes
report shapes_period --report shapes --period 1 --to 500
report filter1 --filter-share "sum 120-170, odd 2-4, consecutive 0"
printf '# two of each\nlow 3\nodd 3\n' >"$WORK/filter2.txt"
report filter2 --filter-share "$WORK/filter2.txt"
report filter3 --filter-share "gap 1-9; decade40-47 0-1"
report filter4 --filter-share "digits 6, decade1-9 1-2"
printf '3:1\n4:50\n5:1500\n6:JACKPOT # shared\n' >"$WORK/prizes.txt"
report worth --check-ticket 33,3,11,19,26,42 --prizes "$WORK/prizes.txt" --jackpot 4000000 \
    --price 2
for rule in hot cold overdue; do
    report "backtest_$rule" --backtest "$rule"
done
report backtest_ticket --backtest ticket:3,11,19,26,33,42
report backtest_random --backtest random --seed 7
[ ! -e "$WORK/nolock" ] || fail "a report touched the data folder"

for name in shapes shapes_period filter1 filter2 filter3 filter4 worth backtest_hot \
    backtest_random; do
    long=$(awk 'length($0) > 80' "$WORK/$name.text")
    [ -z "$long" ] || fail "$name: lines past 80 columns: $long"
    grep -q "the built-in record" <(head -2 "$WORK/$name.text") || fail "$name: no record in title"
    grep -q "draws these figures come from, [0-9,]* are reconstructed: made to meet the totals" \
        <(tr '\n' ' ' <"$WORK/$name.text" | tr -s ' ') || fail "$name: the record's nature unsaid"
done
# CSV: one row a value of every shape; one a walked draw.
[ "$(wc -l <"$WORK/shapes.csv")" = $((1 + 247 + 7 + 7 + 6 + 35 + 5 + 42)) ] ||
    fail "shapes CSV: $(wc -l <"$WORK/shapes.csv") lines"
head -1 "$WORK/shapes.csv" |
    grep -qx $'shape,value,combinations,share,expected,observed,p,p_adjusted,reconstructed_draws\r' ||
    fail "shapes CSV header: $(head -1 "$WORK/shapes.csv")"
[ "$(wc -l <"$WORK/backtest_hot.csv")" = $((1 + 625 - 208)) ] || fail "backtest CSV"
grep -q "No filter changes a ticket's chance" "$WORK/filter1.text" ||
    grep -q "No filter changes a ticket's" "$WORK/filter1.text" || fail "filter: no plain word"
grep -q "Expected return a ticket: 0.4840" "$WORK/worth.text" || fail "worth: expected return"
grep -q "No rule can beat chance" <(tr '\n' ' ' <"$WORK/backtest_hot.text") ||
    fail "backtest: why no rule beats chance"
"$PYTHON" "$(dirname "$0")/check_ticket_reports.py" "$RECORD" "$WORK" || fail "independent check"

# The seeded rule gives the same walk for the same seed, another for another.
report backtest_random2 --backtest random --seed 7
cmp -s "$WORK/backtest_random.csv" "$WORK/backtest_random2.csv" || fail "random rule not seeded"
report backtest_random3 --backtest random --seed 8
! cmp -s "$WORK/backtest_random.csv" "$WORK/backtest_random3.csv" || fail "the seed is not used"

expect_usage_error shape "--filter-share: 'sums 1-2': 'sums' is not a shape" --filter-share "sums 1-2"
expect_usage_error nofile "(and there is no file of that name)" --filter-share filters.txt
expect_usage_error folder "--filter-share: cannot read $WORK: it is not a regular file" \
    --filter-share "$WORK"
expect_usage_error range "--filter-share: 'odd 2-9': odd takes values 0 to 6" --filter-share "odd 2-9"
expect_usage_error rule "--backtest: 'warm' is not a rule" --backtest warm
expect_usage_error walk "--backtest walks from the 209th draw, and the record holds only 208" \
    --backtest hot --to 208
expect_usage_error btperiod "--backtest takes no --period" --backtest hot --period 1
expect_usage_error seed "--seed is used only with --backtest random" --backtest hot --seed 3
expect_usage_error prizes "--prizes is used only with --check-ticket" --filter-share "odd 3" \
    --prizes 3:1 --price 1
expect_usage_error price "--prizes needs --price P" --check-ticket 1,2,3,4,5,6 --prizes 3:1
expect_usage_error jackpot "--jackpot is used only with --check-ticket --prizes" \
    --check-ticket 1,2,3,4,5,6 --jackpot 5
expect_usage_error nojackpot "the jackpot's amount is given with --jackpot AMOUNT" \
    --check-ticket 1,2,3,4,5,6 --prizes 6:JACKPOT --price 1
expect_usage_error amount "--price: 'a' is not an amount" --check-ticket 1,2,3,4,5,6 \
    --prizes 3:1 --price a
expect_usage_error tkperiod "--check-ticket takes --period 1..6" --check-ticket 1,2,3,4,5,6 \
    --period 7
expect_usage_error short "--period 1 takes 208 draws, and the record holds only 100 draws" \
    --report shapes --period 1 --to 100
expect_usage_error both "--check-ticket cannot be combined with --filter-share" \
    --check-ticket 1,2,3,4,5,6 --filter-share "odd 3"
expect_usage_error orphanto "--to is used only with --report, --check-ticket, --filter-share or --backtest" --to 5
finish
