/*
 * Measures how the reports' verdicts behave on records known to be fair. RunFalseAlarms sets up
 * one rate per entry of Selections, in the same order, then builds each record from its own seed
 * and passes a single DrawHistory of it to the report builders and the figures. Each record adds
 * to the rates, the fair-range coverage and the count within the limits; the first few also go
 * through the much longer FamilyAlarms. FalseAlarmTable works only from the finished counts,
 * adding percentages and intervals.
 */
#include "tools/false-alarms/FalseAlarms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "figures/ConjunctionFigures.h"
#include "figures/FairRange.h"
#include "figures/FrequencyChartFigures.h"
#include "figures/FrequencyFigures.h"
#include "figures/OverdueFigures.h"
#include "figures/SkipFigures.h"
#include "history/DrawHistory.h"
#include "history/FairRecord.h"
#include "reports/GapTest.h"
#include "reports/KindReports.h"

namespace falsealarms {

namespace {

using reports::Report;

constexpr double kUnusual = 0.01;
constexpr double kLessCommon = 0.05;
constexpr int kLongestAbsence = 60;  // the reconstruction's limits
constexpr int kMostShared = 3;

// A verdict's p: the adjusted p of its most extreme figure where it has one, else its first
// test's; 1 when nothing could be tested.
double VerdictP(const Report& report) {
    // An adjusted p anywhere in the list wins over the plain p of the first test, even when it
    // belongs to a later one.
    for (const reports::TestResult& test : report.tests) {
        if (test.adjustedP) {
            return *test.adjustedP;
        }
    }
    return report.tests.empty() ? 1.0 : report.tests.front().p.value_or(1.0);
}

// Tells a report without any p from one whose p is 1, which VerdictP cannot do. Records that could
// not be tested are thus left out of a rate instead of counting as quiet ones.
bool Tested(const Report& report) {
    for (const reports::TestResult& test : report.tests) {
        if (test.p) {
            return true;
        }
    }
    return false;
}

struct Selection {
    std::string name;
    // Only puts the star on the table's line; the counting is the same either way.
    bool exactMaximum;
    std::function<Report(const history::DrawHistory&)> build;
    // Which test's p counts (-1: the verdict's).
    int test = -1;
};

// The order here is the order of the table's lines, and RunFalseAlarms matches selections to rates
// by index. The builders capture period and draws by value because they are called after the loops
// and this function have ended.
std::vector<Selection> Selections(int draws) {
    std::vector<Selection> selections;
    for (int period = 1; period <= 5; ++period) {
        selections.push_back(
            {"frequency, period " + std::to_string(period) + ", most uneven", true,
             [period](const auto& s) { return reports::FrequencyReport(s, period, ""); }});
    }
    // The final 1 picks the second test of the report, counted from 0. The first line for period 1
    // builds the same report but takes its verdict.
    selections.push_back({"frequency, period 1, all 47 counts (chi-squared)", false,
                          [](const auto& s) { return reports::FrequencyReport(s, 1, ""); }, 1});
    selections.push_back({"regression, number 1, strongest of 5 periods", true,
                          [](const auto& s) { return reports::RegressionReport(s, 1, ""); }});
    for (int period = 1; period <= 5; ++period) {
        selections.push_back(
            {"conjunction, number 1, period " + std::to_string(period) + ", most uneven", true,
             [period](const auto& s) { return reports::ConjunctionReport(s, 1, period, ""); }});
    }
    selections.push_back({"overdue, coldest rating", false,
                          [](const auto& s) { return reports::OverdueReport(s, ""); }});
    // This line and the next build the same report: test 0 gives the plain p of its first test,
    // while the verdict prefers an adjusted p if there is one.
    selections.push_back({"patterns, repeats of the map", false,
                          [](const auto& s) { return reports::PatternsReport(s, 1, ""); }, 0});
    selections.push_back({"patterns, number 1's repeats (Holm for 47)", false,
                          [](const auto& s) { return reports::PatternsReport(s, 1, ""); }});
    for (int period = 1; period <= 6; ++period) {
        selections.push_back(
            {"skips, number 1, period " + std::to_string(period) + ", most uneven gaps", true,
             [period](const auto& s) { return reports::SkipsReport(s, 1, period, ""); }});
    }
    // The chart's draw is counted from 0, so the last draw is draws - 1 and draw 20 is passed as
    // 19.
    selections.push_back(
        {"chart to draw " + std::to_string(draws) + ", most uneven", true,
         [draws](const auto& s) { return reports::ChartReport(s, draws - 1, ""); }});
    selections.push_back({"chart to draw 20, most uneven", true,
                          [](const auto& s) { return reports::ChartReport(s, 19, ""); }});
    selections.push_back({"chart to draw 20, all 47 counts (simulated chi-squared)", false,
                          [](const auto& s) { return reports::ChartReport(s, 19, ""); }, 1});
    selections.push_back({"trend, number 1 from draw 1", false,
                          [](const auto& s) { return reports::TrendReport(s, 1, 0, ""); }});
    return selections;
}

double SelectedP(const Report& report, int test) {
    if (test < 0) {
        return VerdictP(report);
    }
    // Throws std::out_of_range if the report has fewer tests than the selection expects.
    // RunFalseAlarms asks TestMade first, so the fallback of 1 is not reached from there.
    return report.tests.at(static_cast<std::size_t>(test)).p.value_or(1.0);
}

bool TestMade(const Report& report, int test) {
    return test < 0 ? Tested(report)
                    : report.tests.at(static_cast<std::size_t>(test)).p.has_value();
}

// The family's alarms on one record: every number and period on every screen.
int FamilyAlarms(const history::DrawHistory& s, int placings) {
    // Must make as many verdicts as kFamilyVerdicts says, since the table prints that constant and
    // nothing here counts them. With 47 numbers that is 5 + 47 * (1 + 5 + 6 + 1) + 3 = 619. A
    // verdict that could not be tested still belongs to the family and enters as p = 1, no alarm.
    int alarms = 0;
    const auto count = [&](double p) { alarms += p < kUnusual ? 1 : 0; };
    for (int period = 1; period <= 5; ++period) {
        count(VerdictP(reports::FrequencyReport(s, period, "")));
    }
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        count(VerdictP(reports::RegressionReport(s, n, "")));
        for (int period = 1; period <= 5; ++period) {
            count(VerdictP(reports::ConjunctionReport(s, n, period, "")));
        }
        for (int period = 1; period <= 6; ++period) {
            // Calls the gap test directly, not through SkipsReport, so that the number of random
            // placings can be set by the caller.
            const reports::GapTestResult gaps = reports::TestGaps(
                s.DrawArchive, n, figures::SkipWindowLength(period, s.TotalDraws), placings);
            count(gaps.tested ? gaps.adjustedP : 1.0);
        }
        count(VerdictP(reports::TrendReport(s, n, 0, "")));
    }
    count(VerdictP(reports::OverdueReport(s, "")));
    // Takes the first test's p, the one for the whole map. VerdictP would prefer an adjusted p,
    // and the family has one Patterns verdict, not one per number.
    count(reports::PatternsReport(s, 1, "").tests.front().p.value_or(1.0));
    count(VerdictP(reports::ChartReport(s, s.TotalDraws - 1, "")));
    return alarms;
}

bool WithinLimits(const std::vector<history::Draw>& record) {
    const int total = static_cast<int>(record.size());
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        // 0 stands for the time before the first draw, so a late first appearance counts as an
        // absence too: first drawn in draw 61 means 60 draws missed and passes, in draw 62 it
        // fails.
        int last = 0;
        for (int d = 1; d <= total; ++d) {
            if (history::Holds(record[static_cast<std::size_t>(d - 1)], n)) {
                if (d - last - 1 > kLongestAbsence) {
                    return false;
                }
                last = d;
            }
        }
        // The absence still running at the end. In 625 draws a number last seen in draw 565 has
        // missed 60 and passes; one never drawn has missed them all.
        if (total - last > kLongestAbsence) {
            return false;
        }
    }
    // Counts from 0 here, unlike the loop above, and starts at 1 because the first draw has none
    // before it.
    for (int d = 1; d < total; ++d) {
        int shared = 0;
        for (const int n : record[static_cast<std::size_t>(d)]) {
            shared += history::Holds(record[static_cast<std::size_t>(d - 1)], n) ? 1 : 0;
        }
        if (shared > kMostShared) {
            return false;
        }
    }
    return true;
}

// The counts are indexed by the number itself, so they need an entry for the highest number, and
// entry 0 is not read. Both ends of the range count as within. The default for skipped matches no
// number, as the loop starts at 1.
template <typename Counts>
void Cover(RangeCoverage& coverage, const Counts& counts, const figures::CountRange& range,
           int skipped = 0) {
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        if (n == skipped) {
            continue;
        }
        ++coverage.counts;
        const int count = counts[static_cast<std::size_t>(n)];
        coverage.within += count >= range.lower && count <= range.upper ? 1 : 0;
    }
}

// Wilson's 95% interval of k in n.
std::pair<double, double> Interval(int k, int n) {
    // With nothing tested the share could be anything, and the formula below would divide by zero.
    if (n == 0) {
        return {0.0, 1.0};
    }
    const double z = 1.959963984540054, p = static_cast<double>(k) / n;
    // Wilson's centre is pulled from p towards one half, which keeps the interval useful for rare
    // alarms. For 20 alarms in 2000 records, p is 0.01, the centre about 0.0109 and the half-width
    // about 0.0045, giving 0.65% to 1.54%. With no alarms in 2000 the upper end is still about
    // 0.19%.
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4.0 * n * n)) / (1 + z * z / n);
    // At k = 0 the centre and the half-width are equal in theory, so rounding could leave a tiny
    // negative number.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

}  // namespace

FalseAlarmRun RunFalseAlarms(int records, std::uint64_t seed, int draws, int familyRecords,
                             int familyPlacings) {
    FalseAlarmRun run;
    run.draws = draws;
    run.seed = seed;
    const std::vector<Selection> selections = Selections(draws);
    for (const Selection& selection : selections) {
        run.rates.push_back({selection.name, selection.exactMaximum, 0, 0, 0});
    }
    // The order is fixed: the loop below addresses these four by index, 0 to 3.
    run.coverage = {{"frequency, period 1 (208 draws)"},
                    {"chart to draw " + std::to_string(draws)},
                    {"conjunction, number 1, period 1"},
                    {"overdue ratings"}};
    // Capped so that the averages in the table are divided by the number of records really run
    // through the family.
    run.familyRecords = std::min(familyRecords, records);
    run.familyVerdicts = kFamilyVerdicts;
    const figures::RatingRange ratings = figures::FairRatingRange();
    for (int r = 0; r < records; ++r) {
        // Any single record can be made again from its own seed. Runs with neighbouring seeds
        // overlap: 2000 records from seed 1 and from seed 2 have 1999 in common.
        const std::vector<history::Draw> record =
            history::FairRecord(seed + static_cast<std::uint64_t>(r), draws);
        const history::DrawHistory stores(record);
        std::map<std::string, Report> built;  // one report for the selections sharing it
        for (std::size_t i = 0; i < selections.size(); ++i) {
            const Report report = selections[i].build(stores);
            VerdictRate& rate = run.rates[i];
            // Skipped before the record is counted, so each verdict has its own number of tested
            // records to divide by.
            if (!TestMade(report, selections[i].test)) {
                continue;
            }
            ++rate.records;
            const double p = SelectedP(report, selections[i].test);
            rate.unusual += p < kUnusual ? 1 : 0;
            // Leaves out the unusual ones, so the two counts never overlap and can be added to get
            // all below 0.05.
            rate.lessCommon += p >= kUnusual && p < kLessCommon ? 1 : 0;
        }
        const figures::FrequencyFigures frequency = figures::FrequencyAnalyzerFigures(stores, 1);
        Cover(run.coverage[0], frequency.counts, figures::FrequencyFairRange(frequency));
        const figures::FrequencyChartFigures chart =
            figures::ArchiveFrequencyFigures(stores, draws - 1);
        Cover(run.coverage[1], chart.counts, figures::ChartFairRange(chart));
        const figures::ConjunctionFigures conjunction =
            figures::ConjunctionAnalyzerFigures(stores, 1, 1);
        // Number 1 is the one the conjunctions are taken with, so its own count is left out, which
        // leaves 46 counts per record against 47 for the other charts.
        Cover(run.coverage[2], conjunction.counts, figures::ConjunctionFairRange(conjunction), 1);
        const figures::OverdueFigures overdue = figures::OverdueChartFigures(stores);
        // Done by hand because this range has its bounds in units, under other names than those
        // Cover reads.
        for (int n = 1; n <= history::kHighestNumber; ++n) {
            ++run.coverage[3].counts;
            const std::int64_t units = overdue.rawUnits[static_cast<std::size_t>(n)];
            run.coverage[3].within +=
                units >= ratings.lowerUnits && units <= ratings.upperUnits ? 1 : 0;
        }
        run.withinLimits += WithinLimits(record) ? 1 : 0;
        // Only the first records, as each one costs 619 verdicts, many of them with simulated
        // placings.
        if (r < run.familyRecords) {
            const int alarms = FamilyAlarms(stores, familyPlacings);
            run.familyAlarms += alarms;
            // Counts a record once however many alarms it shows, while familyAlarms adds them all.
            run.recordsWithAlarm += alarms > 0 ? 1 : 0;
        }
    }
    return run;
}

std::string FalseAlarmTable(const FalseAlarmRun& run) {
    std::string out;
    // Reused for each piece of text, so it has to be appended to out before the next one is
    // formatted. Anything beyond 255 characters would be cut off.
    char line[256];
    const int records = run.rates.empty() ? 0 : run.rates.front().records;
    std::snprintf(line, sizeof line,
                  "Fair records of %d draws, record i from history::FairRecord(%llu + i).\n\n",
                  run.draws, static_cast<unsigned long long>(run.seed));
    out += line;
    std::snprintf(line, sizeof line, "%-56s %6s %17s %17s\n", "verdict", "tested",
                  "p < 0.01 (95% CI)", "p < 0.05");
    out += line;
    for (const VerdictRate& rate : run.rates) {
        const auto [low, high] = Interval(rate.unusual, rate.records);
        const double share = rate.records > 0 ? 100.0 * rate.unusual / rate.records : 0.0;
        // The last column covers everything below 0.05: 20 unusual and 80 less common among 2000
        // tested give 5.00%.
        const double both =
            rate.records > 0 ? 100.0 * (rate.unusual + rate.lessCommon) / rate.records : 0.0;
        std::snprintf(line, sizeof line, "%-56s %6d %5.2f%% (%.2f-%.2f) %6.2f%%%s\n",
                      rate.verdict.c_str(), rate.records, share, 100 * low, 100 * high, both,
                      rate.exactMaximum ? "  *" : "");
        out += line;
    }
    out += "* adjusted by the exact maximum over simulated fair records\n\n";
    for (const RangeCoverage& coverage : run.coverage) {
        std::snprintf(
            line, sizeof line, "fair range, %-40s %7.3f%% of %ld within\n", coverage.chart.c_str(),
            coverage.counts > 0 ? 100.0 * coverage.within / coverage.counts : 0.0, coverage.counts);
        out += line;
    }
    // The first figure is an average and can exceed 1, the second a share of records: 300 alarms
    // over 200 records print as 1.50 per record. A run without family records prints zeros instead
    // of dividing by zero.
    std::snprintf(
        line, sizeof line,
        "\nevery number and period on every screen (%d verdicts), %d records:\n"
        "  %.2f verdicts below 1 in 100 per record; %.1f%% of records show one\n",
        run.familyVerdicts, run.familyRecords,
        run.familyRecords > 0 ? static_cast<double>(run.familyAlarms) / run.familyRecords : 0.0,
        run.familyRecords > 0 ? 100.0 * run.recordsWithAlarm / run.familyRecords : 0.0);
    out += line;
    std::snprintf(line, sizeof line,
                  "\nwithin the reconstruction's limits (no absence over 60 draws, no two draws "
                  "in a row sharing more than 3): %.1f%% of %d records\n",
                  records > 0 ? 100.0 * run.withinLimits / std::max(records, 1) : 0.0, records);
    out += line;
    return out;
}

}  // namespace falsealarms
