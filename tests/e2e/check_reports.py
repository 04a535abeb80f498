"""Checks the reports' files against the record, worked out again here with SciPy.

Usage: check_reports.py RECORD.csv DIR, where DIR holds the reports written by reports.sh.
Every figure is recomputed from the record file itself, not taken from the program."""
import csv
import json
import math
import sys
from pathlib import Path

from scipy import stats

record_path, work = sys.argv[1], Path(sys.argv[2])
draws = []
with open(record_path, newline="") as f:
    for row in csv.reader(line for line in f if not line.startswith("#")):
        if row and row[0] != "draw":
            draws.append(set(int(n) for n in row[2:8]))
failures = []


def check(what, ok):
    if not ok:
        failures.append(what)


def close(a, b, tol=1e-9):
    return a is not None and b is not None and abs(a - b) <= tol * max(1.0, abs(b))


def load_json(name):
    return json.loads((work / f"{name}.json").read_text())


def load_csv(name):
    with open(work / f"{name}.csv", newline="") as f:
        return list(csv.DictReader(f))


# Every report: the CSV holds the JSON's item table, row for row.
for name, table in [("frequency", "counts"), ("regression", "periods"),
                    ("conjunction", "companions"), ("overdue", "ratings"), ("skips", "gaps"),
                    ("chart", "counts"), ("trend", "points"), ("ticket", "match_levels")]:
    rows, items = load_csv(name), load_json(name)["tables"][table]
    check(f"{name}: {len(rows)} CSV rows, {len(items)} JSON items", len(rows) == len(items))
    check(f"{name}: CSV columns {list(rows[0])}", list(rows[0]) == list(items[0]))
    for row, item in zip(rows, items):
        for key, value in item.items():
            if isinstance(value, (int, float)) and not isinstance(value, bool):
                check(f"{name}: {key} {row[key]} != {value}", close(float(row[key]), value))

# Frequency, past 2 years: counts of the newest 208 draws; Pearson scaled by 46/41.
newest = draws[-208:]
freq = load_json("frequency")
counts = [sum(n in d for d in newest) for n in range(1, 48)]
check("frequency counts", [r["count"] for r in freq["tables"]["counts"]] == counts)
expected = 208 * 6 / 47
pearson = sum((c - expected) ** 2 / expected for c in counts) * 46 / 41
check("frequency statistic", close(freq["tests"][0]["statistic"], pearson))
check("frequency p", close(freq["tests"][0]["p"], stats.chi2.sf(pearson, 46)))

# Regression of number 1: least squares of hits on position, t test of the slope.
reg = load_json("regression")
for row, test, n in zip(reg["tables"]["periods"], reg["tests"], [208, 104, 52, 26, 12]):
    hits = [1 if 1 in d else 0 for d in draws[-n:]]
    fit = stats.linregress(range(1, n + 1), hits)
    check(f"regression {n}: factor", close(row["factor"], fit.slope * 1000))
    check(f"regression {n}: correlation", close(row["correlation"], fit.rvalue))
    check(f"regression {n}: p {test['p']} vs {fit.pvalue}", close(test["p"], fit.pvalue, 1e-7))

# Conjunction of number 8, past 2 years: binomial of each companion, p = 5/46.
conj = load_json("conjunction")
with8 = [d for d in newest if 8 in d]
check("conjunction drawn", conj["facts"]["drawn"] == len(with8))
smallest = 1.0
for row in conj["tables"]["companions"]:
    k = sum(row["number"] in d for d in with8)
    p = stats.binomtest(k, len(with8), 5 / 46).pvalue
    smallest = min(smallest, p)
    check(f"conjunction {row['number']}", row["count"] == k and close(row["p"], p, 1e-7))
check("conjunction adjusted p", close(conj["tests"][0]["p"], min(1.0, 46 * smallest), 1e-7))

# Skips of number 5 over every draw: geometric gaps, adjacent cells pooled to 5 expected.
skips = load_json("skips")
gaps, last = [0] * 100, 0
for i, d in enumerate(draws, start=1):
    if 5 in d:
        gaps[min(i - last - 1, 99)] += 1
        last = i
if last < len(draws):
    gaps[min(len(draws) - last, 99)] += 1
check("skips counts", [r["count"] for r in skips["tables"]["gaps"]] == gaps)
q = 6 / 47
chances = [(1 - q) ** g * q for g in range(99)] + [(1 - q) ** 99]
total, pools, exp_acc, obs_acc = sum(gaps), [], 0.0, 0
for g in range(100):
    exp_acc += chances[g] * total
    obs_acc += gaps[g]
    if exp_acc >= 5:
        pools.append([obs_acc, exp_acc])
        exp_acc, obs_acc = 0.0, 0
pools[-1][0] += obs_acc
pools[-1][1] += exp_acc
chi = stats.chisquare([p[0] for p in pools], [p[1] for p in pools])
check(f"skips p {skips['tests'][0]['p']} vs {chi.pvalue}", close(skips["tests"][0]["p"], chi.pvalue, 1e-7))

# Chart to draw 300: counts of draws 1..300.
chart = load_json("chart")
counts = [sum(n in d for d in draws[:300]) for n in range(1, 48)]
check("chart counts", [r["count"] for r in chart["tables"]["counts"]] == counts)
pearson = sum((c - 300 * q) ** 2 / (300 * q) for c in counts) * 46 / 41
check("chart p", close(chart["tests"][0]["p"], stats.chi2.sf(pearson, 46)))

# Trend of number 39 from draw 1: 600 draws, binomial test of its hits.
trend = load_json("trend")
hits = sum(39 in d for d in draws[:600])
check("trend hits", trend["facts"]["hits"] == hits == 96)
check("trend p", close(trend["tests"][0]["p"], stats.binomtest(hits, 600, q).pvalue, 1e-7))

# Ticket of draw 625's numbers: hypergeometric expectation; a 6-match in draw 625.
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

# Overdue: the Monte-Carlo p is a share of 10,000 records, (k + 1) / 10,001.
overdue = load_json("overdue")
k = overdue["tests"][0]["p"] * 10001 - 1
check("overdue p is a Monte-Carlo share", abs(k - round(k)) < 1e-6 and overdue["facts"]["fair_records"] >= 10000)

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
