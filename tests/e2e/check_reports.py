"""Checks the reports' files against the record, worked out again here with SciPy and numpy.

Usage: check_reports.py RECORD.csv DIR, where DIR holds the reports written by reports.sh.
Every figure is recomputed from the record file itself, not taken from the program: exact
figures exactly, and the program's simulated p-values by simulations of this script's own
(numpy's generator, another seed), within what two simulations of that size may differ."""
import csv
import json
import math
import sys
from itertools import combinations
from pathlib import Path

import numpy as np
from scipy import stats

record_path, work = sys.argv[1], Path(sys.argv[2])
draws, sources = [], []
with open(record_path, newline="") as f:
    for row in csv.reader(line for line in f if not line.startswith("#")):
        if row and row[0] != "draw":
            draws.append(set(int(n) for n in row[2:8]))
            sources.append(row[8] if len(row) > 8 else "")
failures = []
rng = np.random.default_rng(20240229)
SIMULATED = 10000  # the program's records per simulation
OURS = 4000        # this script's


def check(what, ok):
    if not ok:
        failures.append(what)


def close(a, b, tol=1e-9):
    return a is not None and b is not None and abs(a - b) <= tol * max(1.0, abs(b))


def near_simulated(what, program, ours, ours_n=OURS):
    """A simulated share against this script's: within 4.5 standard errors of both."""
    p = max(min((program + ours) / 2, 1 - 1e-4), 1e-4)
    se = math.sqrt(p * (1 - p) * (1 / SIMULATED + 1 / ours_n))
    check(f"{what}: program {program:.4f}, independent {ours:.4f}",
          abs(program - ours) <= 4.5 * se + 2 / ours_n)


def load_json(name):
    return json.loads((work / f"{name}.json").read_text())


def load_csv(name):
    with open(work / f"{name}.csv", newline="") as f:
        return list(csv.DictReader(f))


def binom_p(n, q):
    """Two-sided binomial p of every count 0..n."""
    return np.array([stats.binomtest(k, n, q).pvalue if n > 0 else 1.0 for k in range(n + 1)])


def holm(ps):
    order = sorted(range(len(ps)), key=lambda i: ps[i])
    adjusted, floor = [0.0] * len(ps), 0.0
    for rank, i in enumerate(order):
        floor = max(floor, min(1.0, (len(ps) - rank) * ps[i]))
        adjusted[i] = floor
    return adjusted


def fair_samples(records, per_record, take, pool):
    """`take` distinct of `pool` numbers (0-based) in each of records x per_record draws."""
    keys = rng.random((records * per_record, pool))
    return np.argpartition(keys, take, axis=1)[:, :take].reshape(records, per_record * take)


def as_extreme(simulated_ps, observed_ps, depth=4):
    """The share of simulated records whose `depth` least p-values, compared in order, are
    at most the observed ones (the program's ordering of ties in the least p)."""
    ours = np.sort(simulated_ps, axis=1)[:, :depth]
    theirs = np.sort(np.asarray(observed_ps))[:depth]
    smaller = np.zeros(len(ours), dtype=bool)
    equal = np.ones(len(ours), dtype=bool)
    for column in range(depth):
        tolerance = 1e-12 * max(theirs[column], 1e-300)
        below = ours[:, column] < theirs[column] - tolerance
        same = np.abs(ours[:, column] - theirs[column]) <= tolerance
        smaller |= equal & below
        equal &= same
    return np.mean(smaller | equal)


def counts_of(samples, pool):
    records = samples.shape[0]
    flat = (samples + np.arange(records)[:, None] * pool).ravel()
    return np.bincount(flat, minlength=records * pool).reshape(records, pool)


q = 6 / 47
newest = draws[-208:]

# Every report: the CSV holds the JSON's item table row for row, and every row the count of
# reconstructed draws.
for name, table in [("frequency", "counts"), ("regression", "periods"),
                    ("conjunction", "companions"), ("overdue", "ratings"), ("skips", "gaps"),
                    ("chart", "counts"), ("trend", "points"), ("ticket", "match_levels"),
                    ("patterns", "shared")]:
    rows, report = load_csv(name), load_json(name)
    items = report["tables"][table]
    check(f"{name}: {len(rows)} CSV rows, {len(items)} JSON items", len(rows) == len(items))
    check(f"{name}: CSV columns {list(rows[0])}",
          list(rows[0]) == list(items[0]) + ["reconstructed_draws"])
    reconstructed = report["record_nature"]["reconstructed_draws"]
    for row, item in zip(rows, items):
        check(f"{name}: reconstructed_draws", int(row["reconstructed_draws"]) == reconstructed)
        for key, value in item.items():
            if isinstance(value, (int, float)) and not isinstance(value, bool):
                check(f"{name}: {key} {row[key]} != {value}", close(float(row[key]), value))


def check_nature(name, first, last):
    """The report covers draws first..last (1-based): its count of reconstructed draws."""
    want = sum(s == "reconstructed" for s in sources[first - 1:last])
    nature = load_json(name)["record_nature"]
    check(f"{name}: covers {nature['covered_draws']}, not {last - first + 1}",
          nature["covered_draws"] == last - first + 1)
    check(f"{name}: {nature['reconstructed_draws']} reconstructed, not {want}",
          nature["reconstructed_draws"] == want)


# Frequency, past 2 years: counts of the newest 208 draws, each count's binomial p and Holm's,
# the most uneven adjusted by the simulated maximum, Pearson scaled by 46/41, the fair range.
freq = load_json("frequency")
counts = [sum(n in d for d in newest) for n in range(1, 48)]
rows = freq["tables"]["counts"]
check("frequency counts", [r["count"] for r in rows] == counts)
ps208 = binom_p(208, q)
own = [ps208[c] for c in counts]
for r, p, h in zip(rows, own, holm(own)):
    check(f"frequency p of {r['number']}", close(r["p"], p, 1e-7) and close(r["p_holm"], h, 1e-7))
expected = 208 * q
pearson = sum((c - expected) ** 2 / expected for c in counts) * 46 / 41
check("frequency statistic", close(freq["tests"][1]["statistic"], pearson))
check("frequency p", close(freq["tests"][1]["p"], stats.chi2.sf(pearson, 46)))
least = min(own)
check("frequency least p", close(freq["tests"][0]["p"], least, 1e-7))
simulated = counts_of(fair_samples(OURS, 208, 6, 47), 47)
near_simulated("frequency adjusted p", freq["tests"][0]["adjusted_p"],
               as_extreme(ps208[simulated], own))
check("frequency fair range", (freq["facts"]["fair_range_low"], freq["facts"]["fair_range_high"])
      == (stats.binom.ppf(0.025, 208, q), stats.binom.ppf(0.975, 208, q)))
check_nature("frequency", 418, 625)
check("frequency rests on published totals",
      freq["record_nature"]["figure_source"] == "published")


# Regression of number 1: least squares of hits on position; t where a period expects 5 hits,
# else exact given the hits (every placing enumerated); the least adjusted by simulation.
def exact_slope_p(n, positions):
    k, mean = len(positions), len(positions) * (n + 1) / 2
    observed = abs(sum(positions) - mean)
    sums = [sum(c) for c in combinations(range(1, n + 1), k)]
    return sum(abs(s - mean) >= observed - 1e-9 for s in sums) / len(sums)


def period_ps(hits):
    """The five periods' p-values of a 0/1 series of the newest 208 draws (None: no test)."""
    ps = []
    for n in [208, 104, 52, 26, 12]:
        y = hits[-n:]
        if 0 < sum(y) < n:
            if n * q < 5:
                ps.append(exact_slope_p(n, [i + 1 for i, h in enumerate(y) if h]))
            else:
                ps.append(stats.linregress(range(1, n + 1), y).pvalue)
        else:
            ps.append(None)
    return ps


reg = load_json("regression")
hits1 = [1 if 1 in d else 0 for d in newest]
for row, test, n, p in zip(reg["tables"]["periods"], reg["tests"], [208, 104, 52, 26, 12],
                           period_ps(hits1)):
    fit = stats.linregress(range(1, n + 1), hits1[-n:])
    check(f"regression {n}: factor", close(row["factor"], fit.slope * 1000))
    check(f"regression {n}: correlation", close(row["correlation"], fit.rvalue))
    check(f"regression {n}: p {test['p']} vs {p}", close(test["p"], p, 1e-7))
least = min(p for p in period_ps(hits1) if p is not None)
series = (rng.random((OURS, 208)) < q).astype(int)
n_period = [208, 104, 52, 26, 12]
sum_laws = {}


def slope_p_by_sums(n, k, position_sum):
    """The exact slope p from the law of the sum of k distinct positions of 1..n, counted by
    dynamic programming (the enumeration above checks the report's own periods)."""
    if (n, k) not in sum_laws:
        ways = [[0] * (n * (n + 1) // 2 + 1) for _ in range(k + 1)]
        ways[0][0] = 1
        for position in range(1, n + 1):
            for j in range(min(k, position), 0, -1):
                for total in range(len(ways[j]) - 1, position - 1, -1):
                    ways[j][total] += ways[j - 1][total - position]
        sum_laws[(n, k)] = np.array(ways[k], dtype=float) / math.comb(n, k)
    law, mean = sum_laws[(n, k)], k * (n + 1) / 2
    distance = np.abs(np.arange(len(law)) - mean)
    return law[distance >= abs(position_sum - mean) - 1e-9].sum()




def vector_least(series):
    """Each simulated series' least p of its five periods (vectorised t, tabled exact)."""
    least_p = np.ones(len(series))
    for n in n_period:
        y = series[:, -n:]
        k = y.sum(axis=1)
        tested = (k > 0) & (k < n)
        if n * q < 5:
            position_sum = (y * np.arange(1, n + 1)).sum(axis=1)
            ps = np.ones(len(series))
            for i in np.nonzero(tested)[0]:
                ps[i] = slope_p_by_sums(n, int(k[i]), int(position_sum[i]))
        else:
            x = np.arange(1, n + 1) - (n + 1) / 2
            sxy = (y * x).sum(axis=1)
            sxx = (x * x).sum()
            syy = k - k * k / n
            with np.errstate(divide="ignore", invalid="ignore"):
                r = sxy / np.sqrt(sxx * syy)
                t = r * np.sqrt((n - 2) / (1 - r * r))
            ps = np.where(tested, 2 * stats.t.sf(np.abs(t), n - 2), 1.0)
        least_p = np.minimum(least_p, np.where(tested, ps, 1.0))
    return least_p


slope_test = reg["tests"][0]
near_simulated("regression adjusted p", slope_test["adjusted_p"],
               np.mean(vector_least(series) <= least * (1 + 1e-7)))
check_nature("regression", 418, 625)

# Conjunction of number 8, past 2 years: each companion's binomial p (5/46) and Holm's, the
# least adjusted by 29 simulated draws of 5 of the 46 others.
conj = load_json("conjunction")
with8 = [d for d in newest if 8 in d]
check("conjunction drawn", conj["facts"]["drawn"] == len(with8))
ps29 = binom_p(len(with8), 5 / 46)
companions = conj["tables"]["companions"]
own = [ps29[sum(r["number"] in d for d in with8)] for r in companions]
for r, p, h in zip(companions, own, holm(own)):
    k = sum(r["number"] in d for d in with8)
    check(f"conjunction {r['number']}", r["count"] == k and close(r["p"], p, 1e-7)
          and close(r["p_holm"], h, 1e-7))
least = min(own)
simulated = counts_of(fair_samples(OURS, len(with8), 5, 46), 46)
near_simulated("conjunction adjusted p", conj["tests"][0]["adjusted_p"],
               as_extreme(ps29[simulated], own))
check("conjunction adjusted p within Bonferroni", conj["tests"][0]["adjusted_p"] <= 46 * least)
check("conjunction fair range",
      (conj["facts"]["fair_range_low"], conj["facts"]["fair_range_high"])
      == (stats.binom.ppf(0.025, len(with8), 5 / 46), stats.binom.ppf(0.975, len(with8), 5 / 46)))


# Skips: the gaps of a number, given its appearances in the window placed at random. The
# expected table from this script's random placings; the classes pooled from the program's
# exact expectations; the p-values from this script's placings.
def gap_histogram(appearances, total, window):
    histogram, last = [0] * 100, 0
    for d in appearances:
        if d > total - window:
            histogram[min(d - last - 1, 99)] += 1
        last = d
    if last < total:
        histogram[min(total - last, 99)] += 1
    return histogram


def check_skips(name, number):
    report = load_json(name)
    total, window = len(draws), report["facts"]["window"]
    appearances = [i for i, d in enumerate(draws, start=1) if number in d]
    observed = gap_histogram(appearances, total, window)
    check(f"{name} counts", [r["count"] for r in report["tables"]["gaps"]] == observed)
    before = [d for d in appearances if d <= total - window]
    inside = len(appearances) - len(before)
    placings = []
    for _ in range(OURS):
        chosen = sorted(total - window + 1 + rng.choice(window, inside, replace=False))
        placings.append(gap_histogram(before + chosen, total, window))
    placings = np.array(placings)
    mean = placings.mean(axis=0)
    expected = np.array([r["expected"] for r in report["tables"]["gaps"]])
    spread = placings.std(axis=0) / math.sqrt(OURS)
    worst = np.max(np.abs(mean - expected) - 5 * spread - 3 / OURS)
    check(f"{name} expected gaps (worst {worst})", worst <= 0)
    classes = report["tables"]["classes"]
    cells = [(c["first"], c["last"]) for c in classes]
    pooled = np.array([placings[:, a:b + 1].sum(axis=1) for a, b in cells]).T
    seen = np.array([sum(observed[a:b + 1]) for a, b in cells])
    centre = np.array([c["expected"] for c in classes])
    check(f"{name} class expectations", np.allclose(
        centre, [expected[a:b + 1].sum() for a, b in cells]))
    distances = np.abs(pooled - centre)
    own = [(np.sum(distances[:, c] >= abs(seen[c] - centre[c]) - 1e-9) + 1) / (OURS + 1)
           for c in range(len(cells))]
    for c, p in enumerate(own):
        near_simulated(f"{name} class {cells[c]} p", classes[c]["p"], p)
    pearson = ((seen - centre) ** 2 / centre).sum()
    test = report["tests"][1]
    check(f"{name} chi-squared", close(test["statistic"], pearson, 1e-9))
    near_simulated(f"{name} chi-squared p", test["p"],
                   np.mean(((pooled - centre) ** 2 / centre).sum(axis=1) >= pearson - 1e-9))


check_skips("skips", 5)
check_skips("skips4", 39)

# Chart to draw 300: counts of draws 1..300, Pearson p.
chart = load_json("chart")
counts = [sum(n in d for d in draws[:300]) for n in range(1, 48)]
check("chart counts", [r["count"] for r in chart["tables"]["counts"]] == counts)
pearson = sum((c - 300 * q) ** 2 / (300 * q) for c in counts) * 46 / 41
check("chart p", close(chart["tests"][1]["p"], stats.chi2.sf(pearson, 46)))
check("chart fair range", (chart["facts"]["fair_range_low"], chart["facts"]["fair_range_high"])
      == (stats.binom.ppf(0.025, 300, q), stats.binom.ppf(0.975, 300, q)))
check_nature("chart", 1, 300)

# Trend of number 39 from draw 1: 600 draws, binomial test of its hits; each point's source.
trend = load_json("trend")
hits = sum(39 in d for d in draws[:600])
check("trend hits", trend["facts"]["hits"] == hits == 96)
check("trend p", close(trend["tests"][0]["p"], stats.binomtest(hits, 600, q).pvalue, 1e-7))
check("trend sources", [r["source"] for r in trend["tables"]["points"]] == sources[:600])
check_nature("trend", 1, 600)

# Ticket of draw 625's numbers: hypergeometric expectation; a 6-match in draw 625; each
# match with its draw's source.
ticket = load_json("ticket")
levels = ticket["tables"]["match_levels"]
for row in levels:
    want = stats.hypergeom.pmf(row["matches"], 47, 6, 6) * len(draws)
    check(f"ticket level {row['matches']}", close(row["expected"], want, 1e-9))
    check(f"ticket count {row['matches']}",
          row["draws"] == sum(len(d & draws[-1]) == row["matches"] for d in draws))
check("ticket expected sum", close(sum(r["expected"] for r in levels), len(draws)))
listed = ticket["tables"]["matching_draws"]
check("ticket 625", listed[-1]["draw"] == 625 and listed[-1]["matches"] == 6)
for row in listed:
    source = sources[row["draw"] - 1]
    check(f"ticket match {row['draw']} source",
          row["source"] == ("reconstructed, not a real draw" if source == "reconstructed"
                            else source))

# Patterns: the numbers two consecutive draws share, summed over 207 pairs (the
# hypergeometric law convolved), and number 1's repeats given its draws (counted here by
# dynamic programming over the 0/1 sequences, not by the program's closed form).
patterns = load_json("patterns")
shared = [len(newest[i] & newest[i - 1]) for i in range(1, 208)]
law = np.array([stats.hypergeom.pmf(k, 47, 6, 6) for k in range(7)])
total_law = np.array([1.0])
for _ in range(207):
    total_law = np.convolve(total_law, law)
repeats = sum(shared)
p_all = total_law[total_law <= total_law[repeats] * (1 + 1e-7)].sum()
check("patterns repeats", patterns["facts"]["repeats"] == repeats)
check(f"patterns p {patterns['tests'][0]['p']} vs {p_all}",
      close(patterns["tests"][0]["p"], p_all, 1e-7))
for row in patterns["tables"]["shared"]:
    check(f"patterns shared {row['shared']}", row["pairs"] == shared.count(row["shared"]))
hits1 = [1 in d for d in newest]
k1, r1 = sum(hits1), sum(hits1[i] and hits1[i - 1] for i in range(1, 208))
# ways[j][r][last]: sequences so far with j ones, r adjacent pairs, ending in `last`.
ways = {(0, 0, 0): 1}
for _ in range(208):
    step = {}
    for (j, r, last), w in ways.items():
        step[(j, r, 0)] = step.get((j, r, 0), 0) + w
        if j < k1:
            key = (j + 1, r + last, 1)
            step[key] = step.get(key, 0) + w
    ways = step
by_pairs = [sum(w for (j, r, _), w in ways.items() if j == k1 and r == rr) for rr in range(k1)]
law1 = np.array(by_pairs, dtype=float) / math.comb(208, k1)
p_own = law1[law1 <= law1[r1] * (1 + 1e-7)].sum()
check(f"patterns number 1 p {patterns['tests'][1]['p']} vs {p_own}",
      close(patterns["tests"][1]["p"], p_own, 1e-7))
check_nature("patterns", 418, 625)

# Overdue: the Monte-Carlo p is a share of 10,000 records, (k + 1) / 10,001; the fair range of
# a rating is its exact law's quantiles (the five bands' binomial counts convolved here).
overdue = load_json("overdue")
k = overdue["tests"][0]["p"] * 10001 - 1
check("overdue p is a Monte-Carlo share", abs(k - round(k)) < 1e-6 and overdue["facts"]["fair_records"] >= 10000)
bands = [(104, 1, 104), (52, 2, 52), (26, 3, 26), (14, 4, 13), (12, 5, 6)]
law = {0.0: 1.0}
for rows_in, weight, half in bands:
    step = {}
    for value, chance in law.items():
        for c in range(rows_in + 1):
            key = round(value + weight * (q - c / half), 12)
            step[key] = step.get(key, 0.0) + chance * stats.binom.pmf(c, rows_in, q)
    law = step
values = sorted(law)
cumulative = np.cumsum([law[v] for v in values])
low = values[int(np.searchsorted(cumulative, 0.025 * (1 - 1e-12)))]
high = values[int(np.searchsorted(cumulative, 0.975 * (1 - 1e-12)))]
check(f"overdue fair range {overdue['facts']['fair_range_low']} vs {low}",
      close(overdue["facts"]["fair_range_low"], low, 1e-9)
      and close(overdue["facts"]["fair_range_high"], high, 1e-9))

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
