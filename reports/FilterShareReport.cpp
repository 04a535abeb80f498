/*
 * Measures a shape filter in two ways: exactly, as the share of all six-number combinations it
 * keeps, and against the record, as the number of past draws it would have kept. The exact share
 * drives the rest: it gives the expected count, serves as the success chance of the binomial test,
 * and fills the facts, both tables and the conclusion. Past draws only feed the test and never
 * alter the share. FinishReport comes last, once the report's own findings are in place.
 */
#include "figures/CombinationShapes.h"
#include "figures/ShapeFilter.h"
#include "history/DrawsText.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"
#include "reports/TicketReports.h"
#include "reports/Wording.h"

namespace reports {

namespace {

using figures::kAllCombinations;

// Both sides are cast before dividing, since whole-number division would give 0 for every filter
// that keeps less than everything.
double ShareOf(std::int64_t combinations) {
    return static_cast<double>(combinations) / static_cast<double>(kAllCombinations);
}

// A range of one value is written as that value alone: 3..3 gives "3", while 2..4 gives "2-4".
std::string RangeText(const figures::ShapeRange& range) {
    return range.lowest == range.highest
               ? std::to_string(range.lowest)
               : std::to_string(range.lowest) + "-" + std::to_string(range.highest);
}

}  // namespace

Report FilterShareReport(std::span<const history::Draw> archive, const ReportRecord& record,
                         const DrawRange& range, int period, const figures::ShapeFilter& filter) {
    const std::int64_t kept = figures::KeptCombinations(filter);
    const double share = ShareOf(kept);
    const int draws = range.Count();
    int keptDraws = 0;
    // Both ends of the range are included and index the archive directly, so they must lie within
    // it. Keeps counts as 1 or 0 in the sum.
    for (int i = range.first; i <= range.last; ++i) {
        keptDraws += filter.Keeps(figures::ShapesOfDraw(archive[static_cast<std::size_t>(i)]));
    }
    // A filter keeping a quarter of the combinations expects 0.25 * 208 = 52 of 208 draws. The
    // test below compares the kept draws with this same share, so the two always agree.
    const double expected = share * draws;
    const double p = BinomialP(keptDraws, draws, share);

    Report report;
    report.kind = "filter-share";
    report.title = "Filter " + filter.Text();
    report.record = record.name;
    report.scope = DrawRangeText(range, period);
    report.facts = {
        {"filter", "Filter", Cell::Text(filter.Text())},
        {"combinations", "Combinations of six of 1..47",
         Cell::Int(kAllCombinations, WithThousands(kAllCombinations))},
        {"kept", "Combinations the filter keeps", Cell::Int(kept, WithThousands(kept))},
        {"share", "Share kept (of all combinations and of the jackpot's chance)",
         [&] {
             // The cell holds the share as a number with six decimals, and only its displayed text
             // is replaced by the percentage.
             Cell cell = Cell::Real(share, 6);
             cell.text = PercentText(share, 4);
             return cell;
         }()},
        {"draws", "Draws", Cell::Int(draws)},
    };

    Table shapes{"shapes",
                 "Each shape of the filter alone, and all of them together:",
                 {{"shape", "Shape"},
                  {"values", "Values"},
                  {"combinations", "Combinations"},
                  {"share", "Share"}},
                 {}};
    for (const figures::ShapeInfo& info : figures::kShapes) {
        const std::optional<figures::ShapeRange>& values =
            filter.ranges[static_cast<std::size_t>(figures::IndexOf(info.shape))];
        // A shape the filter leaves open has no range and gets no row.
        if (!values) {
            continue;
        }
        // A combination has one value of a given shape, so the counts of the separate values never
        // overlap and can simply be added.
        std::int64_t alone = 0;
        for (int v = values->lowest; v <= values->highest; ++v) {
            alone += figures::CombinationsWith(info.shape, v);
        }
        Cell shareCell = Cell::Real(ShareOf(alone), 6);
        shareCell.text = PercentText(ShareOf(alone), 4);
        shapes.rows.push_back({Cell::Text(std::string(info.key)), Cell::Text(RangeText(*values)),
                               Cell::Int(alone, WithThousands(alone)), shareCell});
    }
    // The closing row uses the joint count from KeptCombinations. It can't be derived from the
    // rows above, because one combination may satisfy several ranges and the shapes depend on one
    // another.
    Cell keptShare = Cell::Real(share, 6);
    keptShare.text = PercentText(share, 4);
    shapes.rows.push_back({Cell::Text("all together"), Cell::Text(filter.Text()),
                           Cell::Int(kept, WithThousands(kept)), keptShare});

    // One row holding the whole result, with counts as plain numbers without the thousands
    // separators used in the table above.
    Table summary{"filter",
                  "",
                  {{"filter", "Filter"},
                   {"combinations", "Combinations"},
                   {"share", "Share"},
                   {"draws", "Draws"},
                   {"kept_draws", "Kept draws"},
                   {"expected_kept", "Expected"},
                   {"p", "p"}},
                  {{Cell::Text(filter.Text()), Cell::Int(kept), Cell::Real(share, 6),
                    Cell::Int(draws), Cell::Int(keptDraws), Cell::Real(expected, 2), Cell::P(p)}},
                  false,
                  false};
    // csvTable is a position in this list, so reordering the tables means changing it as well.
    report.tables = {shapes, summary};
    report.csvTable = 1;

    // One filter makes one comparison, so no adjusted p is set and the verdict below is taken from
    // p itself.
    TestResult test;
    test.key = "kept_draws";
    test.name = "binomial test of the draws the filter keeps";
    test.statisticName = "kept";
    test.statistic = keptDraws;
    test.statisticDecimals = 0;
    test.p = p;
    test.sided = "two-sided";
    test.method = "exact";
    test.note = "expected " + FormatFixed(expected, 2) + " of " + history::DrawsText(draws);
    report.tests = {test};

    // Formatted once, so that the conclusion quotes the same rounded figure for the share, the
    // chance and the cost.
    const std::string percent = PercentText(share, 4);
    report.conclusion =
        "The filter keeps " + WithThousands(kept) + " of the " + WithThousands(kAllCombinations) +
        " combinations, " + percent + " of them, and so exactly " + percent +
        " of the chance that the next draw's combination is among them. No filter changes a "
        "ticket's chance: a ticket it keeps wins the jackpot with the same chance as any "
        "other, 1 in " +
        WithThousands(kAllCombinations) +
        "; playing every kept combination instead of every combination keeps " + percent +
        " of the jackpot's chance for " + percent + " of the cost, never a better rate. Of these " +
        history::DrawsText(draws) + ", it would have kept " + std::to_string(keptDraws) +
        ", where fair draws give " + ExpectedText(expected) + ": " +
        TierWords(TierOf(p), "filters") + ". Test: binomial, two-sided, " + FormatP(p) +
        "; fair draws give a count at least this far off " + HowOftenText(p) +
        ". A past draw's shape says nothing of the next draw's.";
    // The covered draws are the tested range, while the last argument is the size of the whole
    // archive.
    FinishReport(report, record, {"filter-share", 0, period, range.first, range.last},
                 static_cast<int>(archive.size()));
    return report;
}

}  // namespace reports
