/*
 * Compares how long a number stayed away between its draws with what a fair draw would give. The
 * gaps in the chosen window are counted into cells, the last of which pools the long ones, and the
 * same cells feed both the table and the chi-squared test. The conclusion depends on whether there
 * were enough gaps to test.
 */
#include <array>
#include <numeric>
#include <string_view>

#include "figures/SkipFigures.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/Statistics.h"

namespace reports {

namespace {

// Strips blanks at both ends. The check for an all-blank text must come first, because substr
// throws when it is asked to start at npos.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return "";
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

Report SkipsReport(const history::DrawHistory& stores, int number, int period,
                   const std::string& record) {
    const int total = stores.TotalDraws;
    const int window = figures::SkipWindowLength(period, total);
    const figures::SkipHistogram histogram =
        figures::CountSkips(stores.DrawArchive, number, window);
    // The sum over all cells, which also scales the expected counts below, so the two columns add
    // up to the same total apart from rounding.
    const int gaps = std::accumulate(histogram.begin(), histogram.end(), 0);

    Report report;
    report.kind = "skips";
    report.title = "Skipping Habit Table";
    report.record = record;
    const std::string label = Trimmed(figures::SkipPeriodLabel(period));
    // Period 6 gets the total draw count put in front of its label; the other labels stand by
    // themselves.
    report.scope = "number " + std::to_string(number) + ", " +
                   (period == 6 ? std::to_string(total) + " " + label : label) + " (" +
                   NewestDrawsText(stores, window) + ")";
    report.facts = {{"number", "Tested number", Cell::Int(number)},
                    {"period", "Period", Cell::Int(period)},
                    {"window", "Draws whose appearances count", Cell::Int(window)},
                    {"gaps", "Gaps counted (the open gap included)", Cell::Int(gaps)},
                    {"pooled_gap", "Gap 99 counts", Cell::Text("every gap of 99 draws or more")}};

    const std::array<double, figures::kSkipCells> chances = GapChances();
    Table table{"gaps", "", {{"gap", "Gap"}, {"count", "Count"}, {"expected", "Expected"}}, {}};
    for (int g = 0; g < figures::kSkipCells; ++g) {
        const std::size_t i = static_cast<std::size_t>(g);
        // The pooled cell shows "99+" but keeps the integer 99, so CSV and JSON hold a number in
        // this column throughout. The expected count is chance times gaps: at 6/47, 100 gaps give
        // 12.77 for gap 0.
        table.rows.push_back({g == figures::kPooledSkip ? Cell::Int(g, "99+") : Cell::Int(g),
                              Cell::Int(histogram[i]), Cell::Real(chances[i] * gaps, 2)});
    }
    report.tables = {table};

    // PooledTest fills in the figures but neither key nor name, so both are set here before the
    // test is copied into the report.
    TestResult test = PooledTest(histogram, chances);
    test.key = "gaps";
    test.name = "chi-squared test of the gap lengths against a fair draw's (geometric, p = 6/47)";
    report.tests = {test};
    const std::string name = "number " + std::to_string(number);
    // No p means the gaps did not fill two pools. This must return before the code below, which
    // reads the p.
    if (!test.p) {
        report.conclusion = "Number " + std::to_string(number) +
                            " was drawn too seldom in these draws to test its gaps: only " +
                            std::to_string(gaps) + (gaps == 1 ? " gap" : " gaps") + " counted.";
        return report;
    }
    report.conclusion =
        (WithinChance(*test.p) ? "The gaps between the draws of " + name +
                                     " are as long and as short as chance would give"
                               : "The gaps between the draws of " + name +
                                     " are longer or shorter than chance usually gives") +
        " (" + std::to_string(gaps) + " gaps counted). " +
        TestSentence(TestFigures(test), "gaps at least this uneven", *test.p);
    return report;
}

}  // namespace reports
