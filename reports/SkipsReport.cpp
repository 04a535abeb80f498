/*
 * Reports how long one number stayed away between its appearances in the newest draws, and whether
 * those gaps are more uneven than chance. CountSkips supplies the counts shown per gap length,
 * while TestGaps supplies the expected counts, the pooled classes and the p values; both get the
 * same archive, number and window so their figures belong together. If TestGaps finds nothing to
 * test, the report ends early with its reason. Otherwise the class table, the two tests, the
 * conclusion and the note all come from that one result. FinishReport comes last on both paths.
 */
#include <array>
#include <numeric>
#include <string_view>

#include "figures/SkipFigures.h"
#include "history/DrawsText.h"
#include "reports/ChanceSimulations.h"
#include "reports/CountsFindings.h"
#include "reports/DrawSelection.h"
#include "reports/GapTest.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"
#include "reports/Wording.h"

namespace reports {

namespace {

// Strips spaces at both ends, not tabs or line breaks. For "  abc " the first kept index is 2 and
// the last is 4, so 3 characters are copied. Text made of spaces alone has to return early, since
// substr would throw on a start of npos.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return "";
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// "gaps of 6 draws", "gaps of 10 to 14 draws", "gaps of 40 draws or more".
std::string ClassText(const GapClass& gapClass) {
    // The open-ended class is tested first. Otherwise a class holding just the pooled length would
    // read as gaps of exactly 99 draws.
    if (gapClass.last == figures::kPooledSkip) {
        return "gaps of " + std::to_string(gapClass.first) + " draws or more";
    }
    if (gapClass.first == gapClass.last) {
        return "gaps of " + history::DrawsText(gapClass.first);
    }
    // Two neighbouring lengths read "7 or 8"; a wider class reads "10 to 14".
    return "gaps of " + std::to_string(gapClass.first) +
           (gapClass.last == gapClass.first + 1 ? " or " : " to ") + std::to_string(gapClass.last) +
           " draws";
}

// Singular or plural follows the observed count, so a class seen once reads "1 gap, where".
std::string ClassFigures(const GapClass& gapClass) {
    return ClassText(gapClass) + " (" + std::to_string(gapClass.observed) +
           (gapClass.observed == 1 ? " gap, where " : " gaps, where ") +
           ExpectedText(gapClass.expected) + " is expected)";
}

}  // namespace

// The period chooses the window through SkipWindowLength, and the window then decides which
// appearances count. Period 6 is worded as the whole record.
Report SkipsReport(const history::DrawHistory& stores, int number, int period,
                   const ReportRecord& record) {
    const int total = stores.TotalDraws;
    const int window = figures::SkipWindowLength(period, total);
    const figures::SkipHistogram histogram =
        figures::CountSkips(stores.DrawArchive, number, window);
    // Run before anything is written, because the facts and the first table use its figures even
    // when no test is possible.
    const GapTestResult gaps = TestGaps(stores.DrawArchive, number, window);

    Report report;
    report.kind = "skips";
    report.title = "Skipping Habit Table";
    report.record = record.name;
    const std::string label = Trimmed(figures::SkipPeriodLabel(period));
    const std::string periodWords =
        period == 6 ? "all " + history::DrawsText(total)
                    : "the " + history::DrawsText(window) + " of the " + PeriodInWords(period);
    report.scope = "number " + std::to_string(number) + ", " +
                   (period == 6 ? std::to_string(total) + " " + label : label) + " (" +
                   NewestDrawsText(stores, window) + ")";
    report.facts = {{"number", "Tested number", Cell::Int(number)},
                    {"period", "Period", Cell::Int(period)},
                    {"window", "Draws whose appearances count", Cell::Int(window)},
                    {"appearances", "Appearances in them", Cell::Int(gaps.appearances)},
                    {"gaps", "Gaps counted (the open gap included)", Cell::Int(gaps.gaps)},
                    {"pooled_gap", "Gap 99 counts", Cell::Text("every gap of 99 draws or more")}};

    Table table{"gaps",
                "",
                {{"gap", "Gap"}, {"count", "Count"}, {"expected", "Expected given the draws"}},
                {}};
    // Each length gets a row, those with a count of 0 included. The same index reads the histogram
    // and the expected counts, and the cell at kPooledSkip is labelled "99+" because it gathers
    // the longer gaps too.
    for (int g = 0; g < figures::kSkipCells; ++g) {
        const std::size_t i = static_cast<std::size_t>(g);
        // Expected counts differ widely in size, so the number of decimals is chosen from the
        // value and small ones do not all round to 0.
        const double expected = gaps.expected[i];
        table.rows.push_back({g == figures::kPooledSkip ? Cell::Int(g, "99+") : Cell::Int(g),
                              Cell::Int(histogram[i]),
                              Cell::Real(expected, SignificantDecimals(expected, 2))});
    }
    report.tables = {table};

    // Shared by the adjustment text and the notes, so both state the same number of placings.
    const std::string placings = WithThousands(gaps.permutations) + " random placings of its " +
                                 history::DrawsText(gaps.appearances);
    // The names and methods of both tests are set before it is known whether they can run. An
    // untested report can then still list them, with a note in place of a p.
    TestResult extreme;
    extreme.key = "most_uneven_gaps";
    extreme.name = "the gap lengths furthest from chance, given how often the number was drawn";
    extreme.statisticName = "gaps";
    extreme.statisticDecimals = 0;
    extreme.sided = "two-sided";
    extreme.method = "simulated";
    TestResult all;
    all.key = "gaps";
    all.name =
        "chi-squared statistic of the gap lengths (more uneven than chance), given how often the "
        "number was drawn";
    all.statisticName = "chi-squared";
    all.sided = "one-sided";
    all.method = "simulated";
    // The draws the gaps are made of: from the one after the appearance before the window.
    int firstIndex = 0;
    // Starts at the draw just before the window. With 100 draws and a window of 20, d begins at 80
    // and looks at index 79; if the last earlier appearance is at index 71, firstIndex becomes 72.
    // It stays 0 when there is none or the window is the whole record.
    for (int d = total - window; d >= 1; --d) {
        if (history::Holds(stores.DrawArchive[static_cast<std::size_t>(d - 1)], number)) {
            firstIndex = d;
            break;
        }
    }
    const CoveredDraws covered{"skips", number, period, firstIndex, total - 1};
    const std::string name = "number " + std::to_string(number);
    // The code below takes the front of the extreme classes, so an untested result must leave
    // here. Both tests carry the same reason.
    if (!gaps.tested) {
        extreme.note = all.note = gaps.reason;
        report.tests = {extreme, all};
        report.conclusion = "Nothing to test in the gaps of " + name + " over " + periodWords +
                            ": " + gaps.reason + ".";
        FinishReport(report, record, covered, total);
        return report;
    }
    Table classes{"classes",
                  "Gap lengths pooled for the test (each class expects at least " +
                      FormatFixed(gaps.classTarget, 2) + " gaps):",
                  {{"first", "From"},
                   {"last", "To"},
                   {"count", "Count"},
                   {"expected", "Expected"},
                   {"p", "p"}},
                  {}};
    // The upper end of the pooled class is shown as "99+", as in the first table.
    for (const GapClass& gapClass : gaps.classes) {
        classes.rows.push_back({Cell::Int(gapClass.first),
                                gapClass.last == figures::kPooledSkip
                                    ? Cell::Int(gapClass.last, "99+")
                                    : Cell::Int(gapClass.last),
                                Cell::Int(gapClass.observed), Cell::Real(gapClass.expected, 2),
                                Cell::P(gapClass.ownP)});
    }
    report.tables.push_back(classes);
    // The entries of gaps.extreme are indexes into gaps.classes, and there may be several; the
    // conclusion then lists them together.
    std::vector<std::string> furthest;
    for (const std::size_t c : gaps.extreme) {
        furthest.push_back(ClassFigures(gaps.classes[c]));
    }
    // The first extreme class stands for the others in the test line, and its own p is the one the
    // conclusion quotes for each of them.
    const GapClass& first = gaps.classes[gaps.extreme.front()];
    // The statistic is the number of gaps seen in that class, which is why it was named "gaps" and
    // given no decimals.
    extreme.statistic = first.observed;
    extreme.p = first.ownP;
    extreme.adjustedP = gaps.adjustedP;
    extreme.adjustment = "the most extreme of " + std::to_string(gaps.classes.size()) +
                         " classes of gap length in " + placings;
    extreme.note = ClassText(first);
    all.statistic = gaps.pearson;
    // One less than the classes, shown beside the statistic; the p itself comes from the random
    // placings, not from the chi-squared law.
    all.df = static_cast<double>(gaps.classes.size() - 1);
    all.p = gaps.pearsonP;
    all.note = std::to_string(gaps.classes.size()) + " classes; p from " + placings;
    // The tests are copied into the report, so their fields must be complete by now.
    report.tests = {extreme, all};

    const bool several = furthest.size() > 1;
    // The p of the class alone and the adjusted p stand side by side, but the verdict and the "how
    // often" wording rest on the adjusted one, which allows for having looked at all the classes.
    report.conclusion =
        "The gap lengths of " + name + " furthest from chance, given its " +
        history::DrawsText(gaps.appearances) + " in " + periodWords + ", " + ListText(furthest) +
        ", are " + std::string(TierWords(TierOf(gaps.adjustedP))) +
        ". Test: two-sided, given how often the number was drawn, " + FormatP(first.ownP) +
        (several ? " for each of them alone, " : " for them alone, ") + FormatP(gaps.adjustedP) +
        " adjusted for the " + std::to_string(gaps.classes.size()) +
        " classes of gap length compared (" + extreme.adjustment +
        "); a fair draw gives gaps at least this uneven " +
        HowOftenText(gaps.adjustedP, false, gaps.permutations) + ".";
    // Among many classes a few lie far off by chance, so the note says how many to expect. The
    // reader can weigh the extreme class against that.
    report.notes.push_back(
        "By chance alone, given its draws, a fair draw puts " + AboutText(gaps.expectedAsFar) +
        " of the " + std::to_string(gaps.classes.size()) +
        " classes of gap length this far off, and " + AboutText(gaps.expectedFlagged) +
        " below the 1-in-100 level. All the gaps at once: chi-squared " +
        FormatFixed(gaps.pearson, 2) + ", " + FormatP(gaps.pearsonP) + " (" + placings + ").");
    FinishReport(report, record, covered, total);
    return report;
}

}  // namespace reports
