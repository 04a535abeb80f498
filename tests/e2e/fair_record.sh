# The simulated fair record: the same seed gives the same record everywhere (checked against
# an implementation of the documented algorithm in Python), fair counts over many seeds,
# the window's "Use a Simulated Fair Record" and its caption, and nothing of it ever saved:
# entry and import are refused while it is shown.
source "$(dirname "$0")/common.bash" "$1"
PYTHON=/usr/bin/python3  # Debian's, with python3-scipy

"$TALLYRA" --fair-record 7 --export-history "$WORK/seven.csv" || fail "export seed 7"
"$TALLYRA" --fair-record 7 --export-history - >"$WORK/seven-again.csv" || fail "export again"
cmp -s "$WORK/seven.csv" "$WORK/seven-again.csv" || fail "seed 7 gives two records"
"$TALLYRA" --fair-record 8 --export-history "$WORK/eight.csv" || fail "export seed 8"
cmp -s "$WORK/seven.csv" "$WORK/eight.csv" && fail "seeds 7 and 8 give the same record"
head -2 "$WORK/seven.csv" | grep -q "simulated fair record, seed 7, 625 draws" ||
    fail "the export does not say what it is"
[ ! -e "$WORK/xdg-data/Tallyra/draws.csv" ] || fail "an export wrote the data folder"

# The draws are those of the documented algorithm, worked out here independently, and
# 20 seeds' 10,000-draw records have fair counts.
for seed in $(seq 101 120); do
    "$TALLYRA" --fair-record "$seed" --draws 10000 --export-history "$WORK/fair$seed.csv" ||
        fail "export seed $seed"
done
"$PYTHON" - "$WORK" <<'EOF2' || fail "the simulated records"
import csv, sys
from scipy import stats

MASK = (1 << 64) - 1

def words(seed):
    state = []
    for _ in range(4):  # SplitMix64
        seed = (seed + 0x9E3779B97F4A7C15) & MASK
        z = seed
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        state.append(z ^ (z >> 31))
    rotl = lambda x, k: ((x << k) | (x >> (64 - k))) & MASK
    while True:  # xoshiro256**
        s0, s1, s2, s3 = state
        yield (rotl((s1 * 5) & MASK, 7) * 9) & MASK
        t = (s1 << 17) & MASK
        s2 ^= s0; s3 ^= s1; s1 ^= s2; s0 ^= s3; s2 ^= t
        state = [s0, s1, s2, rotl(s3, 45)]

def fair_draws(seed, count):
    stream = words(seed)
    def below(bound):
        rejected = (1 << 64) % bound
        while True:
            w = next(stream)
            if w >= rejected:
                return w % bound
    for _ in range(count):
        pool = list(range(1, 48))
        for i in range(6):
            j = i + below(47 - i)
            pool[i], pool[j] = pool[j], pool[i]
        yield sorted(pool[:6])

def record(path):
    with open(path) as f:
        return [[int(n) for n in row[2:8]] for row in csv.reader(l for l in f if not l.startswith("#"))
                if row and row[0] != "draw"]

work = sys.argv[1]
failures = []
seven = record(f"{work}/seven.csv")
if seven != list(fair_draws(7, 625)):
    failures.append("seed 7's record is not the documented algorithm's")
ps = []
for seed in range(101, 121):
    draws = record(f"{work}/fair{seed}.csv")
    if draws[:50] != list(fair_draws(seed, 50)):
        failures.append(f"seed {seed}: not the documented algorithm's draws")
    counts = [0] * 48
    for d in draws:
        for n in d:
            counts[n] += 1
    expected = len(draws) * 6 / 47
    pearson = sum((c - expected) ** 2 / expected for c in counts[1:]) * 46 / 41
    ps.append(stats.chi2.sf(pearson, 46))
if min(ps) < 0.001:
    failures.append(f"a seed's counts are far from uniform: p = {min(ps)}")
ks = stats.kstest(ps, "uniform").pvalue
if ks < 0.01:
    failures.append(f"the 20 seeds' p-values are not uniform: KS p = {ks}")
print("\n".join(failures))
sys.exit(1 if failures else 0)
EOF2

# A report and a ticket check on it name it, and say nothing of reconstructed draws.
run_on report --report frequency --fair-record 7 --draws 300
expect_code report 0
head -1 "$WORK/report.out" | grep -q "simulated fair record, seed 7, 300 draws" ||
    fail "the report does not name the simulated record"
grep -q "reconstructed" "$WORK/report.out" && fail "a simulated record has reconstructed draws"
expect_usage_error importfair "--import cannot be combined with --fair-record" \
    --import x.csv --fair-record 1
expect_usage_error drawsalone "--draws is used only with --fair-record" --report overdue --draws 300
expect_usage_error shortfair "--draws: '207' is not a number of draws 208..1000000" \
    --fair-record 1 --draws 207 --report overdue

# The window: checked, it shows the fair record on every screen, the caption says which;
# entry and a dropped results file are refused; unchecked, the record in use is back.
printf 'Date,Numbers\n1/8/1997,3-14-15-29-38-44\n' >"$WORK/results.csv"
run_script window <<EOF2
menu $COMMAND_USE_SIMULATED_FAIR_RECORD
menustate
state
button $CHILD_ENTER_DATA
dialog
button $MESSAGE_OK
state
drop $WORK/results.csv
dialog
button $IMPORT_BUTTON
button $CHILD_FREQUENCY_ANALYSES
state
button $CHILD_EXIT
menu $COMMAND_USE_SIMULATED_FAIR_RECORD
state
button $CHILD_ENTER_DATA
state
quit
EOF2
expect_code window 0
grep -qP "^Tallyra - simulated fair record, seed \d+, 625 draws\t$COMMAND_USE_SIMULATED_FAIR_RECORD\tenabled\tUse a Simulated Fair Record\tchecked$" \
    "$WORK/window.out" || fail "the item is not checked, or the caption does not say so"
[ "$(grep -c '^active_caption=Tallyra - simulated fair record, seed' "$WORK/window.out")" = 2 ] ||
    fail "the caption does not name the simulated record"
expect_line window "Simulated Fair Record"
grep -q "^Draws cannot be entered or changed while the simulated fair record is in use" \
    "$WORK/window.out" || fail "entry was not refused"
grep -q "results.csv cannot be imported, and nothing was changed:" "$WORK/window.out" ||
    fail "the drop was not refused"
expect_line window "active_caption=Frequency Analyzer"
expect_line window "active_caption=$MAIN_CAPTION"
expect_line window "screen_state=$SCREEN_ENTER_DATA_SELECT_DATE"
[ ! -e "$WORK/data/draws.csv" ] || fail "something of the simulated record was written"

# Started with --fair-record, a script run begins on it; the same seed gives the same screen.
for run in one two; do
    run_on "start$run" --script - --data-dir "$WORK/data" --fair-record 5 <<EOF2
state
button $CHILD_FREQUENCY_ANALYSES
snapshot $WORK/fair5-$run.png
quit
EOF2
    expect_code "start$run" 0
done
expect_line startone "active_caption=Tallyra - simulated fair record, seed 5, 625 draws"
cmp -s "$WORK/fair5-one.png" "$WORK/fair5-two.png" || fail "seed 5 drew two different charts"
finish
