// The built-in record, loaded through the program's own loader, against every figure known
// about the built-in history: the printed draws, the check totals and what each screen shows
// from it, through the same figures functions the screens and the reports draw from.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "figures/ConjunctionFigures.h"
#include "figures/FixedText.h"
#include "figures/FrequencyChartFigures.h"
#include "figures/FrequencyFigures.h"
#include "figures/OverdueFigures.h"
#include "figures/PatternsFigures.h"
#include "figures/PublishedSkips.h"
#include "figures/RegressionFigures.h"
#include "figures/SkipCells.h"
#include "figures/SkipFigures.h"
#include "figures/TrendFigures.h"
#include "history/Draw.h"
#include "history/DrawHistory.h"
#include "history/DrawRecord.h"

namespace {

using history::Draw;
using history::DrawHistory;
using history::Holds;
using history::PeriodHalf;
using history::PeriodStartRow;

// Draw d sits at archive index d - 1, and row r of the two-year table is draw 417 + r, so row 1 is
// draw 418 and row 208 is draw 625. Mixing the two bases shifts a count by whole draws.
constexpr int kBuiltInDraws = 625;
constexpr int kRows = 208;
constexpr int kNumbers = history::kHighestNumber;
// The chance that a given number is among the six of one draw, about 0.1277. The overdue rating
// measures every band against it.
constexpr double kExpectedShare = 6.0 / 47.0;

using Counts = std::array<int, kNumbers + 1>;  // indexed by number

// Parses the record on the first call and keeps the history for the whole run, so the tests share
// one read-only object. A failed parse is kept too: later calls return the same empty history
// without parsing again.
const DrawHistory& BuiltIn() {
    static const DrawHistory history = [] {
        const base::Result<history::DrawRecord> parsed =
            history::ParseDrawRecord(history::BuiltInRecordText());
        if (!parsed) {
            // ADD_FAILURE records the failure and carries on. The ASSERT macros return without a
            // value, so they cannot be used in a lambda that must return a history.
            ADD_FAILURE() << "the built-in record does not load: " << parsed.error();
            return DrawHistory();
        }
        return DrawHistory(parsed->draws);
    }();
    return history;
}

// Every test reads the record; none runs on a record that did not load in full.
class BuiltInRecordFacts : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so an empty history from
        // BuiltIn() ends here and is not indexed by the helpers below.
        ASSERT_EQ(BuiltIn().DrawArchive.size(), std::size_t{kBuiltInDraws});
        ASSERT_EQ(BuiltIn().TotalDraws, kBuiltInDraws);
    }
};

// The row must lie in 1 to 208; it is passed on unchecked.
const Draw& Row(int row) {
    return BuiltIn().TwoYearTable[row];
}

// How many of the rows first..last contain each number.
Counts RowCounts(int first, int last) {
    // Slot 0 stays 0 because no draw holds a 0. That lets whole arrays be compared with tables
    // that start with a filler 0.
    Counts counts{};
    for (int row = first; row <= last; ++row) {
        for (int n : Row(row)) {
            ++counts[n];
        }
    }
    return counts;
}

// Counts like RowCounts but by zero-based archive index, both ends included: (0, 0) is draw 1
// alone and (0, 599) is the first 600 draws.
Counts ArchiveCounts(int firstIndex, int lastIndex) {
    Counts counts{};
    for (int i = firstIndex; i <= lastIndex; ++i) {
        for (int n : BuiltIn().DrawArchive[i]) {
            ++counts[n];
        }
    }
    return counts;
}

// Returns the numbers in ascending order. The default of 0 for except leaves out nothing, as the
// loop starts at 1; the conjunction checks pass the tested number, which is no partner of itself.
std::vector<int> NumbersWith(const Counts& counts, int value, int except = 0) {
    std::vector<int> numbers;
    for (int n = 1; n <= kNumbers; ++n) {
        if (n != except && counts[n] == value) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

// Builds the row list straight from the table, oldest row first, as a second source for the hit
// rows and tested rows that the figures functions return.
std::vector<int> RowsWith(int number) {
    std::vector<int> rows;
    for (int row = 1; row <= kRows; ++row) {
        if (Holds(Row(row), number)) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Parses the record again instead of using BuiltIn(), because the source of each draw is read from
// the DrawRecord. The last part then ties the draws to the rows of the history.
TEST_F(BuiltInRecordFacts, HoldsThePublishedDrawsInStoredOrder) {
    const base::Result<history::DrawRecord> parsed =
        history::ParseDrawRecord(history::BuiltInRecordText());
    ASSERT_TRUE(parsed) << parsed.error();
    ASSERT_EQ(parsed->draws.size(), std::size_t{kBuiltInDraws});
    const std::map<int, Draw> published = {
        {1, {5, 17, 18, 19, 22, 24}},    {2, {12, 13, 21, 32, 35, 42}},
        {3, {3, 8, 12, 33, 34, 39}},     {4, {2, 5, 22, 35, 36, 47}},
        {5, {2, 10, 23, 27, 28, 43}},    {6, {1, 8, 16, 29, 39, 44}},
        {417, {4, 8, 11, 38, 40, 41}},   {418, {5, 8, 21, 23, 32, 38}},
        {475, {28, 36, 22, 41, 44, 4}},  {489, {5, 19, 41, 13, 34, 36}},
        {499, {29, 37, 28, 17, 11, 42}}, {621, {2, 12, 14, 19, 39, 47}},
        {622, {4, 6, 14, 15, 33, 47}},   {623, {5, 19, 34, 35, 40, 45}},
        {624, {4, 20, 23, 27, 29, 30}},  {625, {1, 16, 19, 23, 33, 46}},
    };
    for (int draw = 1; draw <= kBuiltInDraws; ++draw) {
        const auto it = published.find(draw);
        const history::DrawSource expected = it != published.end()
                                                 ? history::DrawSource::Published
                                                 : history::DrawSource::Reconstructed;
        // sources runs parallel to draws, so both take the same draw - 1 index. A draw missing
        // from the table above must be marked Reconstructed, so marking one more draw as Published
        // means adding its numbers there.
        EXPECT_EQ(parsed->sources[draw - 1], expected) << "draw " << draw;
        const Draw& stored = parsed->draws[draw - 1];
        if (it != published.end()) {
            EXPECT_EQ(stored, it->second) << "draw " << draw;
        } else {
            // Only draws 475, 489 and 499 are held unsorted.
            EXPECT_TRUE(std::is_sorted(stored.begin(), stored.end())) << "draw " << draw;
        }
    }

    const DrawHistory& h = BuiltIn();
    EXPECT_EQ(h.TotalDraws, kBuiltInDraws);
    // Four fixed points pin the offset of 417 between row and draw: 418 - 417 = 1, 475 - 417 = 58,
    // 624 - 417 = 207 and 625 - 417 = 208.
    EXPECT_EQ(Row(1), published.at(418));
    EXPECT_EQ(Row(58), published.at(475));
    EXPECT_EQ(Row(207), published.at(624));
    EXPECT_EQ(Row(208), published.at(625));
}

// Each draw adds six to the counts, so the first table sums to 625 * 6 = 3750 and the second to
// 208 * 6 = 1248. A changed draw has to keep both sums and every single entry.
TEST_F(BuiltInRecordFacts, MeetsTheCheckTotals) {
    const Counts all = {0,  83, 79, 75, 85, 85, 69, 62,  92, 78, 94, 78, 75, 65, 67, 80,
                        94, 87, 91, 64, 78, 77, 73, 77,  79, 76, 73, 68, 87, 85, 78, 74,
                        85, 85, 80, 79, 78, 92, 80, 103, 86, 78, 84, 92, 73, 77, 76, 74};
    const Counts recent = {0,  25, 24, 28, 26, 30, 26, 22, 29, 22, 30, 18, 27, 17, 21, 26,
                           28, 36, 27, 25, 33, 28, 25, 26, 25, 29, 22, 19, 27, 20, 30, 21,
                           27, 29, 25, 25, 26, 36, 30, 34, 33, 31, 28, 31, 21, 30, 25, 25};
    EXPECT_EQ(ArchiveCounts(0, kBuiltInDraws - 1), all);
    EXPECT_EQ(RowCounts(1, kRows), recent);
}

TEST_F(BuiltInRecordFacts, FrequencyAnalyzerExtremesAndScales) {
    struct Case {
        int period, highest, lowest, scale, ticks;
    };
    // Each period runs from its start row to the newest row, so the periods overlap. In every case
    // the tick count is highest minus lowest: 36 - 17 = 19 for period 1 and 4 - 0 = 4 for period
    // 5.
    for (const Case& c : {Case{1, 36, 17, 17, 19}, Case{2, 24, 6, 18, 18}, Case{3, 11, 3, 41, 8},
                          Case{4, 7, 0, 47, 7}, Case{5, 4, 0, 82, 4}}) {
        const figures::FrequencyFigures f = figures::FrequencyAnalyzerFigures(BuiltIn(), c.period);
        EXPECT_EQ(f.counts, RowCounts(PeriodStartRow[c.period], kRows)) << "period " << c.period;
        EXPECT_EQ(f.highest, c.highest) << "period " << c.period;
        EXPECT_EQ(f.lowest, c.lowest) << "period " << c.period;
        EXPECT_EQ(f.scale, c.scale) << "period " << c.period;
        EXPECT_EQ(f.ticks.size(), std::size_t(c.ticks)) << "period " << c.period;
        if (c.period == 1) {
            EXPECT_EQ(NumbersWith(f.counts, f.highest), (std::vector<int>{17, 37}));
            EXPECT_EQ(NumbersWith(f.counts, f.lowest), (std::vector<int>{13}));
            EXPECT_EQ(f.bars[17].top, 32);
            // The least drawn number has no height above the lowest count, yet its bar is still
            // expected at the stub's top.
            EXPECT_EQ(f.bars[13].top, figures::kStubTop);
        }
    }
}

// Tells whether a value lies halfway between two printable neighbours: 0.125 at 2 decimals scales
// to 12.5, whose fraction is exactly one half. The absolute value gives -0.125 the same answer,
// and the margin of 1e-7 absorbs the error of the scaling.
bool OnRoundingTie(double value, int decimals) {
    const double scaled = std::fabs(value) * std::pow(10.0, decimals);
    return std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-7;
}

// The frequency is the share of hit rows in percent: 25 of 208 rows give 12.02, and the 9 hits
// from row 105 on give 9 / 104 = 8.65. The determination is the squared correlation in percent, so
// 0.3333 becomes 11.111.
TEST_F(BuiltInRecordFacts, RegressionAnalyzerOfNumberOne) {
    const figures::RegressionFigures f = figures::RegressionAnalyzerFigures(BuiltIn(), 1);
    EXPECT_EQ(f.hitRows, RowsWith(1));
    EXPECT_EQ(f.hitRows,
              (std::vector<int>{2,  5,  9,  10,  16,  17,  19,  24,  33,  37,  44,  45, 52,
                                59, 97, 98, 109, 110, 118, 136, 152, 167, 172, 176, 208}));
    struct Case {
        const char *factor, *correlation, *determination, *frequency;
        int x0, y0, y1;  // line from (x0, y0) to (629, y1); x0 0 when not published
    };
    const Case cases[] = {
        {"-0.93", "-0.1717", "2.950", "12.02", 9, 245, 297},
        {"-0.65", "-0.0689", "0.475", "8.65", 321, 245, 263},
        {"-0.60", "-0.0337", "0.113", "7.69", 477, 220, 229},
        {"8.55", "0.3333", "11.111", "3.85", 555, 254, 195},
        {"38.46", "0.4804", "23.077", "8.33", 0, 0, 0},
    };
    for (int period = 1; period <= 5; ++period) {
        const Case& c = cases[period - 1];
        const figures::RegressionRow& row = f.rows[period - 1];
        EXPECT_TRUE(row.hasCorrelation);
        // Figures are compared as printed text, so the test pins the digits a reader sees and not
        // the last bits of a double.
        EXPECT_EQ(figures::FixedText(row.factor, 2), c.factor) << "period " << period;
        EXPECT_EQ(figures::FixedText(row.correlation, 4), c.correlation) << "period " << period;
        EXPECT_EQ(figures::FixedText(row.determination, 3), c.determination) << "period " << period;
        EXPECT_EQ(figures::FixedText(row.frequency, 2), c.frequency) << "period " << period;
        if (c.x0 != 0) {
            EXPECT_EQ(row.lineX0, c.x0) << "period " << period;
            EXPECT_EQ(row.lineY0, c.y0) << "period " << period;
            EXPECT_EQ(row.lineX1, 629) << "period " << period;
            EXPECT_EQ(row.lineY1, c.y1) << "period " << period;
        }
    }
    // No printed figure of any number lies on an exact rounding tie.
    for (int number = 1; number <= kNumbers; ++number) {
        const figures::RegressionFigures any =
            figures::RegressionAnalyzerFigures(BuiltIn(), number);
        for (const figures::RegressionRow& row : any.rows) {
            // On a tie, the last bit of the arithmetic could decide which way a figure prints.
            // Correlation and determination count only where they exist: a series without
            // variation has none, and number 26 is absent from all of rows 183 to 208.
            EXPECT_FALSE(OnRoundingTie(row.factor, 2) || OnRoundingTie(row.frequency, 2) ||
                         (row.hasCorrelation && (OnRoundingTie(row.correlation, 4) ||
                                                 OnRoundingTie(row.determination, 3))))
                << "number " << number << ", period " << row.period;
        }
    }
}

// The arguments after the history are the tested number and the period. drawn is the number's own
// count in that period, so it matches the check totals: 25 for number 1 and 29 for number 8.
TEST_F(BuiltInRecordFacts, ConjunctionAnalyzer) {
    const figures::ConjunctionFigures one = figures::ConjunctionAnalyzerFigures(BuiltIn(), 1, 1);
    EXPECT_EQ(one.drawn, 25);
    EXPECT_EQ(one.highest, 7);
    EXPECT_EQ(NumbersWith(one.counts, 7, 1), (std::vector<int>{19}));
    EXPECT_EQ(one.lowest, 0);
    EXPECT_EQ(NumbersWith(one.counts, 0, 1), (std::vector<int>{14, 15, 47}));
    EXPECT_EQ(one.scale, 45);
    EXPECT_EQ(one.labelStep, 1);
    EXPECT_EQ(one.bars[19].top, 40);
    EXPECT_EQ(one.bars[47].top, figures::kStubTop);
    // The tested number gets no bar, which is why the lists above leave it out as well.
    EXPECT_FALSE(one.bars[1].shown);

    const figures::ConjunctionFigures lastWeeks =
        figures::ConjunctionAnalyzerFigures(BuiltIn(), 1, 5);
    // Number 1 occurs in period 5 only in row 208, which is draw 625. Its partners are therefore
    // exactly the other five numbers of that draw, each counted once.
    EXPECT_EQ(lastWeeks.drawn, 1);
    EXPECT_EQ(NumbersWith(lastWeeks.counts, 1, 1), (std::vector<int>{16, 19, 23, 33, 46}));
    EXPECT_EQ(lastWeeks.bars[16].top, 38);

    const figures::ConjunctionFigures eight = figures::ConjunctionAnalyzerFigures(BuiltIn(), 8, 1);
    EXPECT_EQ(eight.drawn, 29);
    EXPECT_EQ(eight.highest, 8);
    EXPECT_EQ(eight.lowest, 0);
    EXPECT_EQ(eight.scale, 39);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_EQ(eight.ticks.size(), 8u);
    EXPECT_EQ(eight.ticks.back().value, 8);
}

// Checks the rating from both ends: the raw values against a separate band sum, then the shifted
// ratings and the bars drawn from them.
TEST_F(BuiltInRecordFacts, OverdueChart) {
    const figures::OverdueFigures f = figures::OverdueChartFigures(BuiltIn());
    // Slot 0 belongs to no number and is skipped. Subtracting begin() from the iterator then gives
    // the number itself.
    const auto lowest = std::min_element(f.rawRating.begin() + 1, f.rawRating.end());
    const auto highest = std::max_element(f.rawRating.begin() + 1, f.rawRating.end());
    EXPECT_EQ(lowest - f.rawRating.begin(), 33);
    EXPECT_EQ(highest - f.rawRating.begin(), 26);
    EXPECT_EQ(figures::FixedText(*lowest, 4), "-3.0242");
    EXPECT_EQ(figures::FixedText(*highest, 4), "1.0880");
    // min_element and max_element return the first of equal values, so a count of 1 shows that no
    // other number shares the extreme.
    EXPECT_EQ(std::count(f.rawRating.begin() + 1, f.rawRating.end(), *lowest), 1);
    EXPECT_EQ(std::count(f.rawRating.begin() + 1, f.rawRating.end(), *highest), 1);
    EXPECT_EQ(RowCounts(197, kRows)[33], 4);  // band 5
    EXPECT_EQ(RowCounts(183, 196)[33], 3);    // band 4
    EXPECT_EQ(RowCounts(183, kRows)[26], 0);  // none of the last 26 draws

    // The exact ratings agree with the rating computed band by band in floating point.
    std::array<double, kNumbers + 1> rating{};
    // Bands do not overlap: each ends one row before the next begins, so band 5 needs an entry
    // PeriodStartRow[6] just past the newest row. Hits lower the rating and absence raises it,
    // with more weight on recent bands. Number 26 has no hit in bands 4 and 5, which alone adds (4
    // + 5) * 6 / 47, about 1.149.
    for (int band = 1; band <= 5; ++band) {
        const Counts counts = RowCounts(PeriodStartRow[band], PeriodStartRow[band + 1] - 1);
        for (int n = 1; n <= kNumbers; ++n)
            rating[n] -=
                band * (static_cast<double>(counts[n]) / PeriodHalf[band] - kExpectedShare);
    }
    for (int n = 1; n <= kNumbers; ++n)
        EXPECT_NEAR(f.rawRating[n], rating[n], 1e-12) << "number " << n;

    // The shown ratings are the raw ones raised until the lowest is 0: 1.0880 + 3.0242 = 4.1122
    // for number 26, and 0 for number 33.
    EXPECT_EQ(figures::FixedText(f.highest, 4), "4.1122");
    EXPECT_EQ(f.lowest, 0.0);
    EXPECT_EQ(f.scale, 80);
    EXPECT_EQ(figures::FixedText(f.rating[20], 4), "0.1923");
    EXPECT_EQ(figures::FixedText(f.rating[1], 4), "3.4135");
    EXPECT_EQ(figures::FixedText(f.rating[7], 4), "3.4135");
    EXPECT_EQ(f.barHeight[26], 328);
    EXPECT_EQ(f.bars[26].top, 27);
    EXPECT_EQ(f.barHeight[33], 0);
    EXPECT_EQ(f.bars[33].top, figures::kStubTop);
    EXPECT_FALSE(f.bars[33].guide);
    // The rating times the scale is 0.1923 * 80 = 15.4, and the expected height is 12; 3.4135 * 80
    // = 273.1 goes with 272. These heights are the products lowered to a multiple of 4. Top and
    // height add up to 355, as 343 + 12 and 27 + 328 do.
    EXPECT_EQ(f.barHeight[20], 12);
    EXPECT_EQ(f.bars[20].top - 1, 342);  // its guide's row
    EXPECT_EQ(f.barHeight[1], 272);
    EXPECT_EQ(f.barHeight[7], 272);
}

TEST_F(BuiltInRecordFacts, PatternsOfNumbersOneAnd47) {
    const figures::PatternsFigures one = figures::PatternsMapFigures(BuiltIn(), 1);
    EXPECT_EQ(one.testedRows, RowsWith(1));
    EXPECT_EQ(one.testedRows.size(), 25u);
    EXPECT_EQ(std::count_if(one.marks.begin(), one.marks.end(),
                            [](const figures::PatternMark& m) { return m.tested; }),
              25);
    const std::vector<int> rows = figures::PatternsMapFigures(BuiltIn(), 47).testedRows;
    // The size must hold before the entries are indexed.
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], 26);
    EXPECT_EQ(rows[1], 35);
    EXPECT_EQ(rows[2], 40);
    EXPECT_EQ(rows.back(), 205);
}

// The Skipping Habit Table's gap counts of `number` over the newest `window` of the 625 draws.
std::map<int, int> Gaps(int number, int window) {
    return SkipCells(figures::CountSkips(BuiltIn().DrawArchive, number, window));
}

TEST_F(BuiltInRecordFacts, SkippingHabitTable) {
    int last26 = 0;
    for (int d = 1; d <= kBuiltInDraws; ++d) {
        // Keeps the latest draw that holds 26, since later hits overwrite earlier ones.
        last26 = Holds(BuiltIn().DrawArchive[d - 1], 26) ? d : last26;
    }
    EXPECT_EQ(last26, 594);
    // Draws 595 to 625 are 31 misses in a row, a gap still open at the newest draw. It is counted
    // in full although it began before the 12-draw window.
    EXPECT_EQ(Gaps(26, 12), (std::map<int, int>{{31, 1}}));
    // Here the gap is closed: number 1 was drawn in draw 593 (row 176) and again in draw 625, with
    // 31 draws between them.
    EXPECT_EQ(Gaps(1, 12), (std::map<int, int>{{31, 1}}));
    EXPECT_EQ(Gaps(1, 208), published::kNumberOneTwoYearGaps);
    // Key 0 counts hits that follow each other without a miss. Indexing the map would read a
    // missing key as 0, so the check fails in that case instead of throwing.
    EXPECT_EQ(Gaps(5, kBuiltInDraws)[0], 13);
}

TEST_F(BuiltInRecordFacts, FrequencyChartExtremes) {
    // The second argument is the zero-based index of the last draw counted: 624 takes in the whole
    // archive and 0 only draw 1.
    const figures::FrequencyChartFigures last =
        figures::ArchiveFrequencyFigures(BuiltIn(), kBuiltInDraws - 1);
    EXPECT_EQ(last.highest, 103);
    EXPECT_EQ(last.lowest, 62);
    EXPECT_EQ(last.labelStep, 2);
    const figures::FrequencyChartFigures first = figures::ArchiveFrequencyFigures(BuiltIn(), 0);
    EXPECT_EQ(NumbersWith(first.counts, 1), (std::vector<int>{5, 17, 18, 19, 22, 24}));

    const Counts all = ArchiveCounts(0, kBuiltInDraws - 1);
    const auto [lowest, highest] = std::minmax_element(all.begin() + 1, all.end());
    EXPECT_EQ(*highest, 103);
    EXPECT_EQ(highest - all.begin(), 39);
    EXPECT_EQ(*lowest, 62);
    EXPECT_EQ(lowest - all.begin(), 7);
    EXPECT_EQ(NumbersWith(ArchiveCounts(0, 0), 1), (std::vector<int>{5, 17, 18, 19, 22, 24}));

    // The chart's scale divides by highest - lowest (highest never below 1): at least 1 at
    // every end draw.
    Counts running{};
    // Adding one draw per step avoids recounting from the start for every end. After draw 1 the
    // spread is 1 - 0 = 1, the smallest the check allows.
    for (int end = 0; end < kBuiltInDraws; ++end) {
        for (int n : BuiltIn().DrawArchive[end])
            ++running[n];
        const auto [low, high] = std::minmax_element(running.begin() + 1, running.end());
        EXPECT_GE(std::max(*high, 1) - *low, 1) << "end draw index " << end;
    }
}

// The Trend Graph's walk of `number` from DrawIndex `start` to the newest draw, as the screen
// computes it.
figures::TrendFigures Trend(int number, int start) {
    // start is a zero-based index and kBuiltInDraws the end just past the last draw. The walk has
    // at most kTrendMaxDraws points, so one from an early start stops before the newest draw.
    return figures::ComputeTrend(BuiltIn().DrawArchive, start, kBuiltInDraws, number);
}

// The walk's levels, the points' y in draw order.
std::vector<int> TrendLine(int number, int start) {
    std::vector<int> ys;
    for (const figures::TrendPoint& point : Trend(number, start).points)
        ys.push_back(point.y);
    return ys;
}

TEST_F(BuiltInRecordFacts, TrendGraphFromTheFirstDraw) {
    struct Case {
        int number, hits, endY;
    };
    // The level starts at 220, gains 1 per miss and loses 6.83 per hit. Number 1 has 82 hits and
    // 518 misses in 600 draws: 220 + 518 - 560.06 = 177.94, which truncates to 177.
    for (const Case& c : {Case{1, 82, 177}, Case{39, 96, 68}, Case{7, 61, 342}}) {
        EXPECT_EQ(ArchiveCounts(0, 599)[c.number], c.hits) << "number " << c.number;
        const std::vector<int> ys = TrendLine(c.number, 0);
        ASSERT_EQ(ys.size(), 600u);
        EXPECT_EQ(ys.back(), c.endY) << "number " << c.number;
    }
    const std::vector<int> one = TrendLine(1, 0);
    EXPECT_EQ((std::vector<int>(one.begin(), one.begin() + 3)), (std::vector<int>{221, 222, 223}));
    for (int n = 1; n <= kNumbers; ++n) {
        // A start at index 624 leaves one draw and so one point: 220 - 6.83 = 213.17 gives 213 on
        // a hit, and a miss gives 221.
        const int expected = Holds(Row(kRows), n) ? 213 : 221;
        EXPECT_EQ(TrendLine(n, 624), std::vector<int>{expected}) << "number " << n;
    }
}

// For every number and start, the level (in exact hundredths: 22000 + 100 misses - 683 hits)
// stays within 50..400 and, after the first hit, off whole numbers, so the truncated points do
// not depend on the floating-point type; the screen's points are those exact levels, one
// column apart.
TEST_F(BuiltInRecordFacts, TrendGraphStaysInRangeForEveryWalk) {
    for (int n = 1; n <= kNumbers; ++n) {
        for (int start = 0; start < kBuiltInDraws; ++start) {
            const std::vector<figures::TrendPoint> points = Trend(n, start).points;
            ASSERT_EQ(points.size(),
                      std::size_t(std::min(kBuiltInDraws - start, figures::kTrendMaxDraws)))
                << "number " << n << " from DrawIndex " << start;
            // Whole hundredths keep this walk free of rounding. At the expected share, 41 misses
            // add 4100 and 6 hits take 4098, so a walk stays nearly level.
            int level = 22000, hits = 0;
            bool inRange = true, offWhole = true, sameAsExact = true, columns = true;
            for (std::size_t step = 0; step < points.size(); ++step) {
                // The draw at start already moves the level, so the first point is not the
                // starting level of 220.
                const bool hit = Holds(BuiltIn().DrawArchive[start + step], n);
                level += hit ? -683 : 100;
                hits += hit ? 1 : 0;
                inRange = inRange && level >= 5000 && level < 40100;
                // 683 shares no factor with 100, so the level is whole again only when the hits
                // reach a multiple of 100. Number 39 has 103 hits in all 625 draws, but 96 in the
                // 600 draws of its longest walk from the first draw.
                offWhole = offWhole && (hits == 0 || level % 100 != 0);
                sameAsExact = sameAsExact && points[step].y == level / 100;
                columns =
                    columns && points[step].x == figures::kTrendStartX + 1 + static_cast<int>(step);
            }
            // The flags are asserted once per walk, since the loops take over nine million steps
            // and a check at each would be slow. A failure names the number and the start but not
            // the step.
            ASSERT_TRUE(inRange) << "number " << n << " from DrawIndex " << start;
            ASSERT_TRUE(offWhole) << "number " << n << " from DrawIndex " << start;
            ASSERT_TRUE(sameAsExact) << "number " << n << " from DrawIndex " << start;
            ASSERT_TRUE(columns) << "number " << n << " from DrawIndex " << start;
        }
    }
}

}  // namespace
