"""Checks the reports of the ticket and of all combinations against the record, worked out
again here: the shapes' exact counts by other arithmetic (closed forms, and dynamic
programmes over the numbers 1..47 that track only what each filter asks), the draws' shapes,
the pooled chi-squared tests with SciPy and Holm's adjustment, the filters' kept
combinations and draws, a ticket's expected return from SciPy's hypergeometric law, and the
backtest of each rule by a walk written here.

Usage: check_ticket_reports.py RECORD.csv DIR, where DIR holds the reports written by
ticket_reports.sh (NAME.json)."""
import csv
import json
import math
import sys
from collections import defaultdict
from pathlib import Path

import numpy as np
from scipy import stats

record_path, work = sys.argv[1], Path(sys.argv[2])
draws, sources = [], []
with open(record_path, newline="") as f:
    for row in csv.reader(line for line in f if not line.startswith("#")):
        if row and row[0] != "draw":
            draws.append(sorted(int(n) for n in row[2:8]))
            sources.append(row[8] if len(row) > 8 else "")
failures = []
ALL = math.comb(47, 6)


def check(what, ok):
    if not ok:
        failures.append(what)


def close(a, b, tol=1e-9):
    return a is not None and b is not None and abs(a - b) <= tol * max(1.0, abs(b))


def load(name):
    return json.loads((work / f"{name}.json").read_text())


DECADES = {"decade1-9": (1, 9), "decade10-19": (10, 19), "decade20-29": (20, 29),
           "decade30-39": (30, 39), "decade40-47": (40, 47)}
SHAPES = ["sum", "odd", "low", "consecutive", *DECADES, "digits", "gap"]


def shapes_of(c):
    """The shapes of an ascending combination."""
    gaps = [b - a for a, b in zip(c, c[1:])]
    values = {"sum": sum(c), "odd": sum(n % 2 for n in c), "low": sum(n <= 23 for n in c),
              "consecutive": gaps.count(1), "digits": len({n % 10 for n in c}),
              "gap": max(gaps)}
    for key, (first, last) in DECADES.items():
        values[key] = sum(first <= n <= last for n in c)
    return values


def kept_combinations(ranges):
    """The combinations within `ranges` (shape -> (low, high)), by a dynamic programme over
    the numbers 1..47 whose state is only what the filter needs, pruned where a shape is
    already above its range."""
    tracked = [s for s in ("sum", "odd", "low", *DECADES) if s in ranges]

    def adds(n):
        out = []
        for s in tracked:
            if s == "sum":
                out.append(n)
            elif s == "odd":
                out.append(n % 2)
            elif s == "low":
                out.append(int(n <= 23))
            else:
                out.append(int(DECADES[s][0] <= n <= DECADES[s][1]))
        return out

    high = [ranges[s][1] for s in tracked]
    # state: (k, additive values, last taken (for consecutive and gap), consecutive, largest
    # gap, digits mask)
    states = defaultdict(int)
    states[(0, tuple(0 for _ in tracked), 0, 0, 0, 0)] = 1
    for n in range(1, 48):
        step = adds(n)
        nxt = defaultdict(int)
        for (k, values, last, consec, gap, mask), ways in states.items():
            nxt[(k, values, last, consec, gap, mask)] += ways
            if k == 6:
                continue
            values2 = tuple(v + a for v, a in zip(values, step))
            if any(v > h for v, h in zip(values2, high)):
                continue
            consec2 = consec + (last > 0 and n - last == 1)
            gap2 = max(gap, n - last) if last > 0 else 0
            mask2 = mask | (1 << (n % 10))
            if "consecutive" in ranges and consec2 > ranges["consecutive"][1]:
                continue
            if "gap" in ranges and gap2 > ranges["gap"][1]:
                continue
            if "digits" in ranges and bin(mask2).count("1") > ranges["digits"][1]:
                continue
            # Only what a filter reads is kept in the state.
            nxt[(k + 1, values2, n if ({"consecutive", "gap"} & ranges.keys()) else 0,
                 consec2 if "consecutive" in ranges else 0, gap2 if "gap" in ranges else 0,
                 mask2 if "digits" in ranges else 0)] += ways
        states = nxt
    kept = 0
    for (k, values, last, consec, gap, mask), ways in states.items():
        if k != 6 or any(v < ranges[s][0] for v, s in zip(values, tracked)):
            continue
        if "consecutive" in ranges and consec < ranges["consecutive"][0]:
            continue
        if "gap" in ranges and gap < ranges["gap"][0]:
            continue
        if "digits" in ranges and bin(mask).count("1") < ranges["digits"][0]:
            continue
        kept += ways
    return kept


def exact_counts():
    """Every shape's counts by value, by closed forms and small programmes of their own."""
    counts = {}
    for key, members in [("odd", 24), ("low", 23)] + [(k, b - a + 1) for k, (a, b) in DECADES.items()]:
        counts[key] = {k: math.comb(members, k) * math.comb(47 - members, 6 - k) for k in range(7)}
    counts["consecutive"] = {j: math.comb(5, j) * math.comb(42, 6 - j) for j in range(6)}
    # The sum, the digits and the largest gap: the numbers 1..47 taken or left one by one.
    sums, digits, gaps = defaultdict(int), defaultdict(int), defaultdict(int)
    sums[(0, 0)] = digits[(0, 0)] = gaps[(0, 0, 0)] = 1
    for n in range(1, 48):
        for table, key in [(sums, lambda k, s: (k + 1, s + n)),
                           (digits, lambda k, m: (k + 1, m | 1 << (n % 10)))]:
            for (k, v), ways in list(table.items()):
                if k < 6:
                    table[key(k, v)] += ways
        for (k, last, gap), ways in list(gaps.items()):
            if k < 6 and last < n:
                gaps[(k + 1, n, max(gap, n - last) if last else 0)] += ways
    counts["sum"] = {s: w for (k, s), w in sums.items() if k == 6}
    counts["digits"] = defaultdict(int)
    for (k, mask), ways in digits.items():
        if k == 6:
            counts["digits"][bin(mask).count("1")] += ways
    counts["gap"] = defaultdict(int)
    for (k, last, gap), ways in gaps.items():
        if k == 6:
            counts["gap"][gap] += ways
    return counts


def pooled_chi2(observed, chances):
    total = sum(observed)
    pools, expected, seen = [], 0.0, 0
    for o, c in zip(observed, chances):
        expected += c * total
        seen += o
        if expected >= 5:
            pools.append([expected, seen])
            expected, seen = 0.0, 0
    if expected > 0 or seen > 0:
        if not pools:
            pools.append([0.0, 0])
        pools[-1][0] += expected
        pools[-1][1] += seen
    if len(pools) < 2:
        return None
    statistic = sum((o - e) ** 2 / e for e, o in pools)
    return statistic, len(pools) - 1, stats.chi2.sf(statistic, len(pools) - 1)


def holm(p):
    order = sorted(range(len(p)), key=lambda i: p[i])
    adjusted, highest = [0.0] * len(p), 0.0
    for rank, i in enumerate(order):
        highest = max(highest, min(1.0, (len(p) - rank) * p[i]))
        adjusted[i] = highest
    return adjusted


# Shapes: the exact counts, the draws' values and each shape's test.
exact = exact_counts()
for name, first, last in [("shapes", 0, len(draws) - 1), ("shapes_period", 500 - 208, 499)]:
    report = load(name)
    covered = draws[first:last + 1]
    check(f"{name}: reconstructed", report["record_nature"]["reconstructed_draws"] ==
          sum(s == "reconstructed" for s in sources[first:last + 1]))
    tested = []
    for key in SHAPES:
        rows = report["tables"][key]
        check(f"{name} {key}: values", [r["value"] for r in rows] == sorted(exact[key]))
        check(f"{name} {key}: combinations",
              [r["combinations"] for r in rows] == [exact[key][v] for v in sorted(exact[key])])
        check(f"{name} {key}: total", sum(r["combinations"] for r in rows) == ALL)
        observed = [sum(shapes_of(d)[key] == r["value"] for d in covered) for r in rows]
        check(f"{name} {key}: observed", [r["observed"] for r in rows] == observed)
        result = pooled_chi2(observed, [r["combinations"] / ALL for r in rows])
        test = next(t for t in report["tests"] if t["key"] == key)
        if result is None:
            check(f"{name} {key}: a test where none can be made", test["p"] is None)
            continue
        statistic, df, p = result
        check(f"{name} {key}: statistic {test['statistic']} != {statistic}",
              close(test["statistic"], statistic))
        check(f"{name} {key}: df", test["df"] == df)
        check(f"{name} {key}: p {test['p']} != {p}", close(test["p"], p, 1e-7))
        tested.append((key, p))
    adjusted = dict(zip([k for k, _ in tested], holm([p for _, p in tested])))
    for row in report["tables"]["shape_tests"]:
        if row["shape"] in adjusted:
            check(f"{name} {row['shape']}: Holm", close(row["p_adjusted"], adjusted[row["shape"]], 1e-7))

# Filters: the kept combinations and draws, and the binomial test.
for name, ranges in [("filter1", {"sum": (120, 170), "odd": (2, 4), "consecutive": (0, 0)}),
                     ("filter2", {"low": (3, 3), "odd": (3, 3)}),
                     ("filter3", {"gap": (1, 9), "decade40-47": (0, 1)}),
                     ("filter4", {"digits": (6, 6), "decade1-9": (1, 2)})]:
    report = load(name)
    kept = kept_combinations(ranges)
    check(f"{name}: kept {report['facts']['kept']} != {kept}", report["facts"]["kept"] == kept)
    check(f"{name}: share", close(report["facts"]["share"], kept / ALL))
    kept_draws = sum(all(lo <= shapes_of(d)[s] <= hi for s, (lo, hi) in ranges.items())
                     for d in draws)
    summary = report["tables"]["shapes"][-1]
    check(f"{name}: all together", summary["combinations"] == kept)
    test = report["tests"][0]
    check(f"{name}: kept draws", test["statistic"] == kept_draws)
    p = stats.binomtest(kept_draws, len(draws), kept / ALL).pvalue
    check(f"{name}: binomial p {test['p']} != {p}", close(test["p"], p, 1e-6))

# The ticket's worth: the expected return from SciPy's hypergeometric chances.
report = load("worth")
ticket = [3, 11, 19, 26, 33, 42]
odds = [stats.hypergeom.pmf(k, 47, 6, 6) for k in range(7)]
prizes = {3: 1.0, 4: 50.0, 5: 1500.0, 6: 4e6}
expected = sum(odds[k] * prize for k, prize in prizes.items())
check(f"worth: expected return {report['facts']['expected_return']} != {expected}",
      close(report["facts"]["expected_return"], expected))
check("worth: net", close(report["facts"]["expected_net"], expected - 2.0))
matches = [len(set(ticket) & set(d)) for d in draws]
check("worth: cost", close(report["facts"]["cost"], 2.0 * len(draws)))
check("worth: returned", close(report["facts"]["returned"],
                               sum(prizes.get(m, 0.0) for m in matches)))
any_prize = sum(odds[3:])
year = report["tables"]["chance_of_a_prize"][1]
check("worth: a year's chance of a prize", close(year["prize"], 1 - (1 - any_prize) ** 104, 1e-9))
check("worth: a year's chance of the jackpot", close(year["jackpot"], 1 - (1 - odds[6]) ** 104, 1e-6))
listed = report["tables"]["matching_draws"]
check("worth: listed draws", [r["draw"] for r in listed] ==
      [i + 1 for i, m in enumerate(matches) if m >= 3])
# A reconstructed draw is marked as no real draw.
check("worth: sources", [r["source"] for r in listed] ==
      [sources[r["draw"] - 1].replace("reconstructed", "reconstructed, not a real draw")
       for r in listed])
shape_values = shapes_of(ticket)
for row in report["tables"]["shapes"]:
    check(f"worth: shape {row['shape']}", row["value"] == shape_values[row["shape"]] and
          row["combinations"] == exact[row["shape"]][row["value"]])


# Backtests: each rule's walk written again, and the exact test by numpy's convolution.
def walk_tickets(rule):
    tickets = []
    for i in range(208, len(draws)):
        window = draws[i - 208:i]
        count = {n: sum(n in d for d in window) for n in range(1, 48)}
        last = {n: max((j for j in range(i) if n in draws[j]), default=-1) for n in range(1, 48)}
        if rule == "hot":
            order = sorted(range(1, 48), key=lambda n: (-count[n], n))
        elif rule == "cold":
            order = sorted(range(1, 48), key=lambda n: (count[n], n))
        elif rule == "overdue":
            order = sorted(range(1, 48), key=lambda n: (last[n], n))
        else:
            order = ticket
        tickets.append(sorted(order[:6]))
    return tickets


level = np.array(odds)
for rule in ["hot", "cold", "overdue", "ticket"]:
    report = load(f"backtest_{rule}")
    tickets = walk_tickets(rule)
    walk = report["tables"]["walk"]
    check(f"backtest {rule}: tickets", [r["ticket"] for r in walk] ==
          [" ".join(map(str, t)) for t in tickets])
    matched = [len(set(t) & set(draws[208 + i])) for i, t in enumerate(tickets)]
    check(f"backtest {rule}: matches", [r["matches"] for r in walk] == matched)
    check(f"backtest {rule}: total", report["facts"]["matched"] == sum(matched))
    levels = [r["draws"] for r in report["tables"]["match_levels"]]
    check(f"backtest {rule}: levels", levels == [matched.count(k) for k in range(7)])
    total = np.array([1.0])
    for _ in range(len(tickets)):
        total = np.convolve(total, level)
    observed = total[sum(matched)]
    p = min(1.0, total[total <= observed * (1 + 1e-7)].sum())
    check(f"backtest {rule}: p {report['tests'][0]['p']} != {p}",
          close(report["tests"][0]["p"], p, 1e-6))

if failures:
    print("\n".join(failures))
    sys.exit(1)
