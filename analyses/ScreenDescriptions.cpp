#include "analyses/ScreenDescriptions.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "analyses/NumberChart.h"
#include "figures/ConjunctionFigures.h"
#include "figures/FixedText.h"
#include "figures/FrequencyChartFigures.h"
#include "figures/FrequencyFigures.h"
#include "figures/OverdueFigures.h"
#include "figures/PatternsFigures.h"
#include "figures/PeriodTitles.h"
#include "figures/RegressionFigures.h"
#include "figures/SkipFigures.h"
#include "figures/TrendFigures.h"
#include "history/DrawCalendar.h"
#include "history/NumbersText.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

namespace {

// "17" or "17, 38": the numbers 1..47 whose count is `value`.
std::string NumbersWith(const figures::NumberCounts& counts, int value) {
    std::string text;
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        if (counts[static_cast<std::size_t>(n)] == value)
            text += (text.empty() ? "" : ", ") + std::to_string(n);
    }
    return text;
}

// "Highest count: 36 (number 17). Lowest count: 17 (numbers 5, 9)."
std::string CountsText(const figures::NumberCounts& counts, int highest, int lowest) {
    const auto part = [&](std::string_view name, int value) {
        const std::string numbers = NumbersWith(counts, value);
        const bool several = numbers.find(',') != std::string::npos;
        return std::string(name) + ": " + std::to_string(value) +
               (numbers.empty() ? "" : (several ? " (numbers " : " (number ") + numbers + ")") +
               ".";
    };
    return part("Highest count", highest) + " " + part("Lowest count", lowest);
}

std::string Frequency() {
    const shell::SharedState& s = shell::State();
    const figures::FrequencyFigures f = figures::FrequencyAnalyzerFigures(s.History, s.TimePeriod);
    return std::string(figures::PeriodTitle(s.TimePeriod)) + ": how often each number was drawn. " +
           CountsText(f.counts, f.highest, f.lowest);
}

std::string Regression() {
    const shell::SharedState& s = shell::State();
    const figures::RegressionFigures f =
        figures::RegressionAnalyzerFigures(s.History, s.TestedNumber);
    std::string text =
        "Tested number: " + std::to_string(f.number) +
        ". Drawn in the newest 208 draws: " + std::to_string(f.hitRows.size()) +
        ". Expected frequency: " + figures::FixedText(figures::kExpectedFrequency, 2) + "%.";
    for (const figures::RegressionRow& row : f.rows) {
        text += " " + std::string(figures::PeriodName(row.period)) + ": regression factor " +
                figures::FixedText(row.factor, 2) + ", correlation " +
                (row.hasCorrelation ? figures::FixedText(row.correlation, 4) : "none") +
                ", frequency " + figures::FixedText(row.frequency, 2) + "%.";
    }
    return text;
}

std::string Conjunction() {
    const shell::SharedState& s = shell::State();
    const figures::ConjunctionFigures f =
        figures::ConjunctionAnalyzerFigures(s.History, s.TestedNumber, s.TimePeriod);
    figures::NumberCounts companions = f.counts;
    companions[static_cast<std::size_t>(f.tested)] = -1;  // not its own companion
    return std::string(figures::PeriodTitle(s.TimePeriod)) + ": how often each number was drawn " +
           "together with the tested number " + std::to_string(f.tested) + ", drawn " +
           std::to_string(f.drawn) + (f.drawn == 1 ? " time. " : " times. ") +
           CountsText(companions, f.highest, f.lowest);
}

std::string Overdue() {
    const figures::OverdueFigures f = figures::OverdueChartFigures(shell::State().History);
    int coldest = 1;
    int hottest = 1;
    for (int n = 2; n <= history::kHighestNumber; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (f.rawUnits[i] > f.rawUnits[static_cast<std::size_t>(coldest)])
            coldest = n;
        if (f.rawUnits[i] < f.rawUnits[static_cast<std::size_t>(hottest)])
            hottest = n;
    }
    return "How overdue each number is, rated 0 to 10 over the newest 208 draws. Coldest "
           "(highest rating): " +
           std::to_string(coldest) + ". Hottest (lowest rating): " + std::to_string(hottest) + ".";
}

std::string PatternsMap() {
    const shell::SharedState& s = shell::State();
    const figures::PatternsFigures f = figures::PatternsMapFigures(s.History, s.TestedNumber);
    return "The newest 208 draws, one column per draw and one row per number. Indicated number: " +
           std::to_string(f.tested) + ", marked in yellow in " +
           std::to_string(f.testedRows.size()) + " draws.";
}

std::string Skips() {
    const shell::SharedState& s = shell::State();
    const figures::SkipHistogram gaps =
        figures::CountSkips(s.History.DrawArchive, s.TestedNumber,
                            figures::SkipWindowLength(s.TimePeriod, s.History.TotalDraws));
    int counted = 0;
    int commonest = 0;
    for (int g = 0; g < figures::kSkipCells; ++g) {
        counted += gaps[static_cast<std::size_t>(g)];
        if (gaps[static_cast<std::size_t>(g)] > gaps[static_cast<std::size_t>(commonest)])
            commonest = g;
    }
    std::string period(figures::SkipPeriodLabel(s.TimePeriod));
    period.erase(0, period.find_first_not_of(' '));
    period.erase(period.find_last_not_of(' ') + 1);
    return "Tested number: " + std::to_string(s.TestedNumber) + ", " + period +
           ": the draws between its appearances. Gaps counted: " + std::to_string(counted) +
           (counted > 0 ? ". Commonest gap: " + std::to_string(commonest) + " draws, " +
                              std::to_string(gaps[static_cast<std::size_t>(commonest)]) + " times."
                        : ".");
}

std::string RandomNumbers() {
    const shell::SharedState& s = shell::State();
    history::Draw set{};
    std::copy(s.RandomSet.begin(), s.RandomSet.end(), set.begin());
    return "Random numbers: " + history::NumbersText(set) + ".";
}

std::string FrequencyChartText() {
    const shell::SharedState& s = shell::State();
    const figures::FrequencyChartFigures f =
        figures::ArchiveFrequencyFigures(s.History, s.DrawCursor);
    return "How often each number was drawn from Saturday January 12, 1991 to " +
           history::FormatDrawDate(history::DateOfDraw(f.endIndex)) + " (" +
           std::to_string(f.endIndex + 1) + " draws). " + CountsText(f.counts, f.highest, f.lowest);
}

std::string Trend() {
    const shell::SharedState& s = shell::State();
    const figures::TrendFigures trend =
        figures::ComputeTrend(s.History.DrawArchive, s.DrawCursor, s.CursorLimit, s.TestedNumber);
    const int drawn = trend.hits;
    return "Tested number: " + std::to_string(s.TestedNumber) +
           ". The trend of its frequency from " +
           history::FormatDrawDate(history::DateOfDraw(s.DrawCursor)) + " to " +
           history::FormatDrawDate(history::DateOfDraw(trend.endIndex)) + " (" +
           std::to_string(trend.endIndex - s.DrawCursor + 1) + " draws): drawn " +
           std::to_string(drawn) + (drawn == 1 ? " time." : " times.");
}

}  // namespace

void RegisterDescriptions() {
    using namespace shell::screen;
    shell::RegisterDescription(FrequencyAnalyzer, Frequency);
    shell::RegisterDescription(RegressionAnalyzer, Regression);
    shell::RegisterDescription(ConjunctionAnalyzer, Conjunction);
    shell::RegisterDescription(OverdueChart, Overdue);
    shell::RegisterDescription(Patterns, PatternsMap);
    shell::RegisterDescription(SkippingHabitTable, Skips);
    shell::RegisterDescription(RandomGenerator, RandomNumbers);
    shell::RegisterDescription(FrequencyChart, FrequencyChartText);
    shell::RegisterDescription(TrendGraph, Trend);
}

}  // namespace analyses
