/*
 * Compares how often each value of each shape turns up in a range of draws with the share that
 * value has among all combinations. The exact and the observed counts sit in parallel arrays, by
 * shape and then by value minus the shape's lowest, so they can be matched cell by cell.
 * ShapesReport runs the test of each shape first, then adjusts the p values together, since the
 * adjustment depends on how many shapes could be tested. Tables and conclusion are built from
 * those finished results. Both ways out pass through FinishReport, after the conclusion is set.
 */
#include <algorithm>
#include <vector>

#include "figures/CombinationShapes.h"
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
using figures::kShapeCount;
using figures::ShapeInfo;

// Both counts are converted before dividing, because a whole-number division would give 0 for any
// part smaller than the whole.
double ShareOf(std::int64_t combinations) {
    return static_cast<double>(combinations) / static_cast<double>(kAllCombinations);
}

// How many of the range's draws have each value of each shape: by IndexOf, value - lowest.
std::array<std::vector<int>, kShapeCount> ObservedShapes(std::span<const history::Draw> draws,
                                                         const DrawRange& range) {
    // The inner vectors start empty, so each is sized and zeroed before counting. A value that no
    // draw has thus still owns a cell, which the tables and PooledTest read.
    std::array<std::vector<int>, kShapeCount> observed;
    for (const ShapeInfo& info : figures::kShapes) {
        observed[static_cast<std::size_t>(figures::IndexOf(info.shape))].assign(
            static_cast<std::size_t>(figures::ValueCount(info.shape)), 0);
    }
    // Both ends of the range are indexes into the draws and both are included.
    for (int i = range.first; i <= range.last; ++i) {
        const figures::ShapeValues values =
            figures::ShapesOfDraw(draws[static_cast<std::size_t>(i)]);
        for (const ShapeInfo& info : figures::kShapes) {
            const std::size_t s = static_cast<std::size_t>(figures::IndexOf(info.shape));
            // With a lowest value of 3, a draw whose value is 5 counts in cell 2. Nothing checks
            // the index here, so a shape's values must not fall outside its lowest to highest.
            ++observed[s][static_cast<std::size_t>(values[s] - info.lowest)];
        }
    }
    return observed;
}

// Changes a first letter from a to z and leaves any other text, the empty one included, as it was.
std::string Capitalized(std::string_view text) {
    std::string capital(text);
    if (!capital.empty() && capital[0] >= 'a' && capital[0] <= 'z') {
        capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
    }
    return capital;
}

// The shapes furthest from their exact shares (all of them when tied), in words.
std::string FurthestShapes(const std::vector<const ShapeInfo*>& shapes) {
    std::string names;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // The separator goes before the name, so three names read "a, b and c": none for the
        // first, a comma for the middle one, "and" for the last.
        names += (i == 0                   ? ""
                  : i + 1 == shapes.size() ? " and "
                                           : ", ") +
                 std::string(shapes[i]->name);
    }
    return names;
}

}  // namespace

// The range indexes the archive. Expected counts use the size of the range, while FinishReport is
// given the size of the whole archive.
Report ShapesReport(std::span<const history::Draw> archive, const ReportRecord& record,
                    const DrawRange& range, int period) {
    const int draws = range.Count();
    const figures::AllShapeCounts& exact = figures::ExactShapeCounts();
    const std::array<std::vector<int>, kShapeCount> observed = ObservedShapes(archive, range);

    Report report;
    report.kind = "shapes";
    report.title = "Shapes of the combinations";
    report.record = record.name;
    report.scope = DrawRangeText(range, period);
    report.facts = {
        {"combinations", "Combinations of six of 1..47",
         Cell::Int(kAllCombinations, WithThousands(kAllCombinations))},
        {"draws", "Draws", Cell::Int(draws)},
        {"pooling", "Classes pooled",
         Cell::Text("adjacent values, until each class expects at least 5 of the draws")},
    };

    // Each shape's test, then Holm's adjustment over the shapes that could be tested.
    std::vector<TestResult> tests;
    // Holds just the p values that exist. A shape without one must not count as a comparison, or
    // it would raise the adjusted p of the others.
    std::vector<double> tested;
    for (const ShapeInfo& info : figures::kShapes) {
        const std::size_t s = static_cast<std::size_t>(figures::IndexOf(info.shape));
        std::vector<double> chances;
        // The chances keep the order of the exact counts, so chance i and observed cell i belong
        // to the same value, as PooledTest requires.
        for (const std::int64_t count : exact[s]) {
            chances.push_back(ShareOf(count));
        }
        // PooledTest leaves key and name for its caller to fill and replaces neither afterwards.
        TestResult test = PooledTest(observed[s], chances);
        test.key = std::string(info.key);
        test.name = std::string(info.key) + ", the draws against the exact shares";
        if (test.p) {
            tested.push_back(*test.p);
            // The degrees of freedom are one less than the pooled classes, so 4 df reads "5
            // classes". This replaces the note PooledTest wrote.
            test.note = std::to_string(static_cast<int>(*test.df) + 1) + " classes";
        } else {
            test.note = "too few draws: " + test.note;
        }
        // Results are added in the order of kShapes but looked up by IndexOf when the tables are
        // filled, so those two orders have to agree.
        tests.push_back(test);
    }
    const std::vector<double> adjusted = HolmAdjusted(tested);
    std::vector<std::optional<double>> adjustedOf;
    // Here s walks the shapes and t the shorter adjusted list, moving on when a shape has a p. If
    // the second of three shapes has none, adjusted[0] goes to the first shape and adjusted[1] to
    // the third.
    for (std::size_t s = 0, t = 0; s < tests.size(); ++s) {
        adjustedOf.push_back(tests[s].p ? std::optional<double>(adjusted[t++]) : std::nullopt);
        if (adjustedOf.back()) {
            tests[s].adjustedP = adjustedOf.back();
            tests[s].adjustment = "Holm, for the " + std::to_string(tested.size()) + " shapes";
        }
    }

    Table testTable{"shape_tests",
                    "The test of each shape (chi-squared, upper tail), adjusted for the shapes "
                    "compared (Holm):",
                    {{"shape", "Shape"},
                     {"classes", "Classes"},
                     {"chi_squared", "Chi-squared"},
                     {"df", "df"},
                     {"p", "p"},
                     {"p_adjusted", "p adjusted"}},
                    {},
                    false};
    // One long table with a row for each value of each shape, filled in the same loop as the
    // separate tables. It becomes the CSV table.
    Table all{"values",
              "",
              {{"shape", "Shape"},
               {"value", "Value"},
               {"combinations", "Combinations"},
               {"share", "Share"},
               {"expected", "Expected"},
               {"observed", "Observed"},
               {"p", "p"},
               {"p_adjusted", "p adjusted"}},
              {},
              false,
              false};
    for (const ShapeInfo& info : figures::kShapes) {
        const std::size_t s = static_cast<std::size_t>(figures::IndexOf(info.shape));
        const TestResult& test = tests[s];
        // Taken once per shape and repeated on each of its rows in the long table, so a row can be
        // read by itself.
        const Cell p = test.p ? Cell::P(*test.p) : Cell::None();
        const Cell pAdjusted = adjustedOf[s] ? Cell::P(*adjustedOf[s]) : Cell::None();
        Table table{std::string(info.key),
                    Capitalized(info.name) + ": combinations with each value, and the draws:",
                    {{"value", "Value"},
                     {"combinations", "Combinations"},
                     {"share", "Share"},
                     {"chance", "Chance"},
                     {"expected", "Expected"},
                     {"observed", "Observed"}},
                    {}};
        for (int v = info.lowest; v <= info.highest; ++v) {
            const std::size_t i = static_cast<std::size_t>(v - info.lowest);
            const double share = ShareOf(exact[s][i]);
            // The cell keeps the share as a number, and only its displayed text becomes a
            // percentage. The long table gets the plain number without that text.
            Cell shareCell = Cell::Real(share, 6);
            shareCell.text = PercentText(share, 4);
            // The expected count is per value, before any pooling: a share of 0.25 over 200 draws
            // expects 50. It may be below 5 here even though the test's classes are not.
            Cell expectedCell = Cell::Real(share * draws, 2);
            expectedCell.text = ExpectedText(share * draws);
            table.rows.push_back({Cell::Int(v), Cell::Int(exact[s][i], WithThousands(exact[s][i])),
                                  shareCell, Cell::Text(OneInText(share)), expectedCell,
                                  Cell::Int(observed[s][i])});
            all.rows.push_back({Cell::Text(std::string(info.key)), Cell::Int(v),
                                Cell::Int(exact[s][i]), Cell::Real(share, 6),
                                Cell::Real(share * draws, 2), Cell::Int(observed[s][i]), p,
                                pAdjusted});
        }
        report.tables.push_back(table);
        // Without df the 0 is a filler; the row then shows an empty cell, not a count of 0.
        const int classes = test.df ? static_cast<int>(*test.df) + 1 : 0;
        testTable.rows.push_back(
            {Cell::Text(std::string(info.key)), test.p ? Cell::Int(classes) : Cell::None(),
             test.p ? Cell::Real(test.statistic, 2) : Cell::None(),
             test.df ? Cell::Int(static_cast<int>(*test.df)) : Cell::None(), p, pAdjusted});
    }
    report.tables.push_back(testTable);
    report.tables.push_back(all);
    // This is the index of the table added last, so a table pushed between these two lines would
    // be exported instead.
    report.csvTable = report.tables.size() - 1;
    report.tests = tests;

    const std::string fairChance =
        " The shares are exact, counted over all " + WithThousands(kAllCombinations) +
        " combinations, and they are what a fair draw gives: every combination has the same "
        "chance, 1 in " +
        WithThousands(kAllCombinations) +
        ", so a ticket of a common shape is no likelier to win than one of a rare shape, and "
        "no shape filter changes a ticket's chance.";
    // The 0 takes the place where SkipsReport puts its tested number; this report concerns no
    // single number.
    const CoveredDraws covered{"shapes", 0, period, range.first, range.last};
    const int recordDraws = static_cast<int>(archive.size());
    // Leaving here matters, because the code below reads the p, df and adjusted p of at least one
    // tested shape.
    if (tested.empty()) {
        report.conclusion = "There are too few draws (" + history::DrawsText(draws) +
                            ") to test any shape: no shape has two classes that each expect 5 "
                            "of the draws." +
                            fairChance;
        FinishReport(report, record, covered, recordDraws);
        return report;
    }
    // The furthest: the least p (so the least adjusted one too), every shape sharing it named.
    double leastP = 2.0;
    // The starting value lies above any p, so the first tested shape replaces it.
    for (const TestResult& t : tests) {
        if (t.p) {
            leastP = std::min(leastP, *t.p);
        }
    }
    // Comparing for equality works because leastP is a copy of one of these p values. The first
    // match supplies the statistic quoted in the conclusion.
    std::vector<const ShapeInfo*> furthest;
    std::size_t first = 0;
    for (std::size_t s = 0; s < tests.size(); ++s) {
        if (tests[s].p && *tests[s].p == leastP) {
            if (furthest.empty()) {
                first = s;
            }
            furthest.push_back(&figures::kShapes[s]);
        }
    }
    // Shapes tied for the least p share this adjusted value too. With three tested shapes and a
    // least p of 0.01, the first gets 0.03, and a tied second gets 0.02 raised to 0.03.
    const double least = *adjustedOf[first];
    const TestResult& test = tests[first];
    const bool one = furthest.size() == 1;
    report.conclusion =
        "Over these " + history::DrawsText(draws) + ", the shape" + (one ? "" : "s") +
        " furthest from " + (one ? "its" : "their") + " exact shares (" + FurthestShapes(furthest) +
        ") " + (one ? "is " : "are ") + TierWords(TierOf(least), "shapes") +
        ". Test: " + (one ? "" : "for the first, ") +
        "chi-squared, one-sided (values at least this far from the shares), " +
        FormatFixed(test.statistic, 2) + ", " + FormatFixed(*test.df, 0) + " df, " +
        FormatP(*test.p) + " for that shape alone, " + FormatP(least) + " adjusted for the " +
        std::to_string(tested.size()) +
        " shapes compared (Holm); a fair draw gives a shape at least this far off " +
        HowOftenText(least, true) + "." + fairChance;
    FinishReport(report, record, covered, recordDraws);
    return report;
}

}  // namespace reports
