// The figures of the analysis screens on small hand-made records, where each case can be
// worked out by hand: the edges the built-in record does not reach (no hits, every draw a
// hit, equal counts, equal ratings, the scale floors) and the exact truncations.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "figures/ConjunctionFigures.h"
#include "figures/FixedText.h"
#include "figures/FrequencyChartFigures.h"
#include "figures/FrequencyFigures.h"
#include "figures/OverdueFigures.h"
#include "figures/PatternsFigures.h"
#include "figures/RegressionFigures.h"
#include "history/DrawHistory.h"
#include "history/DrawRecord.h"

namespace {

using history::Draw;
using history::DrawHistory;

constexpr Draw kFiller{2, 3, 4, 5, 6, 7};

// `count` draws of kFiller, with `rows` (draw index -> draw) put over them.
DrawHistory Record(int count, const std::vector<std::pair<int, Draw>>& rows = {}) {
    std::vector<Draw> draws(static_cast<std::size_t>(count), kFiller);
    for (const auto& [index, draw] : rows)
        draws[static_cast<std::size_t>(index)] = draw;
    return DrawHistory(draws);
}

// A 208-draw record whose TwoYearTable row r (1..208) is draws[r - 1].
DrawHistory Rows(const std::vector<Draw>& draws) {
    return DrawHistory(draws);
}

TEST(RegressionFigures, ANumberNeverDrawnHasFlatLinesAndNoCorrelation) {
    const figures::RegressionFigures f = figures::RegressionAnalyzerFigures(Record(208), 47);
    EXPECT_TRUE(f.hitRows.empty());
    const int startX[] = {9, 321, 477, 555, 597};
    const int base[] = {297, 263, 229, 195, 161};
    for (int k = 0; k < 5; ++k) {
        const figures::RegressionRow& row = f.rows[k];
        EXPECT_FALSE(row.hasCorrelation);
        EXPECT_EQ(figures::FixedText(row.factor, 2), "0.00");
        EXPECT_EQ(figures::FixedText(row.frequency, 2), "0.00");
        EXPECT_EQ(row.lineX0, startX[k]);
        EXPECT_EQ(row.lineY0, base[k]);
        EXPECT_EQ(row.lineX1, 629);
        EXPECT_EQ(row.lineY1, base[k]);
    }
}

TEST(RegressionFigures, ANumberInEveryDrawOfAPeriodHasNoSpreadThere) {
    // Number 1 in the 12 newest draws only.
    std::vector<std::pair<int, Draw>> rows;
    for (int i = 196; i < 208; ++i)
        rows.push_back({i, {1, 3, 4, 5, 6, 7}});
    const figures::RegressionFigures f = figures::RegressionAnalyzerFigures(Record(208, rows), 1);
    const figures::RegressionRow& weeks = f.rows[4];
    EXPECT_FALSE(weeks.hasCorrelation);
    EXPECT_EQ(figures::FixedText(weeks.frequency, 2), "100.00");
    EXPECT_EQ(weeks.lineY0, weeks.lineY1);  // flat: fitted 1 throughout
    // Over 26 draws the hits are the 12 newest: a rising line, the left end lower.
    EXPECT_TRUE(f.rows[3].hasCorrelation);
    EXPECT_GT(f.rows[3].factor, 0);
    EXPECT_GT(f.rows[3].lineY0, f.rows[3].lineY1);
}

TEST(RegressionFigures, LineEndsOnWholePixelsAreTruncatedExactly) {
    const base::Result<history::DrawRecord> parsed =
        history::ParseDrawRecord(history::BuiltInRecordText());
    ASSERT_TRUE(parsed) << parsed.error();
    const figures::RegressionRow weeks =
        figures::RegressionAnalyzerFigures(DrawHistory(parsed->draws), 1).rows[4];
    // Of the 12 newest rows (197..208) number 1 is in row 208 only: 270 A0 = -45 exactly
    // (floating point gives -44.99...), and 270 A1 = 79.61...
    EXPECT_NEAR(270 * weeks.a0, -45.0, 1e-9);
    EXPECT_EQ(weeks.lineY0, 161 + 79 + 45);
}

TEST(ConjunctionFigures, ATestedNumberNotDrawnGivesStubsAndOneLabel) {
    const figures::ConjunctionFigures f = figures::ConjunctionAnalyzerFigures(Record(208), 47, 1);
    EXPECT_EQ(f.drawn, 0);
    EXPECT_EQ(f.highest, 1);
    EXPECT_EQ(f.lowest, 0);
    EXPECT_EQ(f.scale, 317);
    EXPECT_EQ(f.labelStep, 1);
    ASSERT_EQ(f.ticks.size(), 1u);
    EXPECT_EQ(f.ticks[0].offset, 317);
    EXPECT_EQ(f.ticks[0].value, 1);
    for (int n = 1; n <= 46; ++n) {
        EXPECT_TRUE(f.bars[n].shown);
        EXPECT_EQ(f.bars[n].top, figures::kStubTop);
        EXPECT_FALSE(f.bars[n].guide);
    }
    EXPECT_FALSE(f.bars[47].shown);
}

TEST(ConjunctionFigures, EqualCompanionCountsAreTakenAsASpreadOfOne) {
    // Number 1 in 46 draws, each other number with it exactly 5 times.
    std::vector<std::pair<int, Draw>> rows;
    for (int j = 0; j < 46; ++j) {
        Draw draw{1, 0, 0, 0, 0, 0};
        for (int t = 0; t < 5; ++t)
            draw[t + 1] = static_cast<std::uint8_t>(2 + (5 * j + t) % 46);
        rows.push_back({162 + j, draw});
    }
    const figures::ConjunctionFigures f =
        figures::ConjunctionAnalyzerFigures(Record(208, rows), 1, 1);
    EXPECT_EQ(f.drawn, 46);
    EXPECT_EQ(f.highest, 5);
    EXPECT_EQ(f.lowest, 5);
    EXPECT_EQ(f.scale, 317);
    EXPECT_EQ(f.labelStep, 1);
    ASSERT_EQ(f.ticks.size(), 1u);
    EXPECT_EQ(f.ticks[0].value, 6);
    for (int n = 2; n <= 47; ++n)
        EXPECT_EQ(f.bars[n].top, figures::kStubTop) << n;
}

TEST(ConjunctionFigures, OnlyThePeriodsRowsCount) {
    // Number 9 with 10 in an old row and with 11 in the newest row.
    const DrawHistory h = Record(208, {{0, {9, 10, 3, 4, 5, 6}}, {207, {9, 11, 3, 4, 5, 6}}});
    const figures::ConjunctionFigures all = figures::ConjunctionAnalyzerFigures(h, 9, 1);
    EXPECT_EQ(all.drawn, 2);
    EXPECT_EQ(all.counts[10], 1);
    EXPECT_EQ(all.counts[11], 1);
    EXPECT_EQ(all.counts[9], 0);
    const figures::ConjunctionFigures weeks = figures::ConjunctionAnalyzerFigures(h, 9, 5);
    EXPECT_EQ(weeks.drawn, 1);
    EXPECT_EQ(weeks.counts[10], 0);
    EXPECT_EQ(weeks.counts[11], 1);
}

TEST(FrequencyFigures, AWideSpreadFloorsTheScaleAtOne) {
    // Number 1 in all 208 draws; 2..7 only where the filler stands.
    std::vector<Draw> draws(208, Draw{1, 8, 9, 10, 11, 12});
    const figures::FrequencyFigures f = figures::FrequencyAnalyzerFigures(Rows(draws), 1);
    EXPECT_EQ(f.highest, 208);
    EXPECT_EQ(f.lowest, 0);
    EXPECT_EQ(f.scale, 1);
    EXPECT_EQ(f.labelStep, 17);
    ASSERT_EQ(f.ticks.size(), 334u);  // offsets 1..334
    EXPECT_EQ(std::count_if(f.ticks.begin(), f.ticks.end(),
                            [](const figures::ScaleTick& t) { return t.labelled; }),
              334 / 17);
    EXPECT_EQ(f.bars[1].top, 355 - 208);
    EXPECT_EQ(f.bars[2].top, figures::kStubTop);
}

TEST(FrequencyChartFigures, FirstAndLastBuiltInDraw) {
    const base::Result<history::DrawRecord> parsed =
        history::ParseDrawRecord(history::BuiltInRecordText());
    ASSERT_TRUE(parsed) << parsed.error();
    const DrawHistory h(parsed->draws);

    const figures::FrequencyChartFigures first = figures::ArchiveFrequencyFigures(h, 0);
    EXPECT_EQ(first.highest, 1);
    EXPECT_EQ(first.lowest, 0);
    EXPECT_EQ(first.factor, 331.0);
    EXPECT_EQ(first.labelStep, 1);
    ASSERT_EQ(first.ticks.size(), 1u);
    EXPECT_EQ(first.ticks[0].offset, 331);
    EXPECT_TRUE(first.ticks[0].labelled);
    EXPECT_EQ(first.bars[5].top, 24);
    EXPECT_TRUE(first.bars[5].guide);
    EXPECT_EQ(first.bars[1].top, figures::kStubTop);

    const figures::FrequencyChartFigures last = figures::ArchiveFrequencyFigures(h, 624);
    EXPECT_EQ(last.highest, 103);
    EXPECT_EQ(last.lowest, 62);
    EXPECT_DOUBLE_EQ(last.factor, 331.0 / 41.0);
    EXPECT_EQ(last.labelStep, 2);
    ASSERT_EQ(last.ticks.size(), 41u);
    for (std::size_t i = 0; i < last.ticks.size(); ++i) {
        const figures::ScaleTick& t = last.ticks[i];
        EXPECT_EQ(t.value, 63 + static_cast<int>(i));
        EXPECT_EQ(t.offset, (static_cast<int>(i) + 1) * 331 / 41);
        EXPECT_EQ(t.labelled, t.value % 2 == 0);
    }
    // The highest count's tick and bar stand on the same row.
    EXPECT_EQ(last.bars[39].top, 355 - last.ticks.back().offset);
    EXPECT_EQ(last.bars[39].top, 24);
    EXPECT_EQ(last.bars[7].top, figures::kStubTop);

    // A cursor past the draws held is held to the last one.
    EXPECT_EQ(figures::ArchiveFrequencyFigures(h, 5000).endIndex, 624);
    EXPECT_EQ(figures::ArchiveFrequencyFigures(h, -3).endIndex, 0);
}

TEST(FrequencyChartFigures, TheLeastFactorKeepsGuidesOfBarsUnderAPixel) {
    // 3400 draws with number 1 in every one: a spread above 3310 gives the factor 0.1.
    std::vector<Draw> draws(3400, Draw{1, 8, 9, 10, 11, 12});
    draws[0] = Draw{1, 2, 9, 10, 11, 12};  // number 2 once, 1 count above the lowest (0)
    const figures::FrequencyChartFigures f =
        figures::ArchiveFrequencyFigures(DrawHistory(draws), 3399);
    EXPECT_EQ(f.factor, 0.1);
    EXPECT_EQ(f.labelStep, 161);
    EXPECT_EQ(f.bars[2].top, figures::kStubTop);  // 0.1 pixel truncates to 0
    EXPECT_TRUE(f.bars[2].guide);
    EXPECT_EQ(f.ticks[9].offset, 1);  // ten steps make one pixel, exactly
    EXPECT_EQ(f.ticks[8].offset, 0);
}

TEST(OverdueFigures, EqualRatingsThatAreNotPositiveGiveStubsAndScaleOne) {
    for (std::int64_t units : {std::int64_t{0}, std::int64_t{-3 * figures::kRatingUnit}}) {
        figures::RatingUnits raw{};
        std::fill(raw.begin() + 1, raw.end(), units);
        const figures::OverdueFigures f = figures::OverdueFiguresOfRatings(raw);
        EXPECT_EQ(f.scale, 1) << units;
        EXPECT_EQ(f.highest, 0.0) << units;
        for (int n = 1; n <= history::kHighestNumber; ++n) {
            EXPECT_EQ(f.rating[n], 0.0);
            EXPECT_EQ(f.bars[n].top, figures::kStubTop);
            EXPECT_FALSE(f.bars[n].guide);
        }
    }
}

TEST(OverdueFigures, BarsAreWholeQuartersOfTheScaledRating) {
    // Number 1 rates 4.1122 above the coldest: scale 80. A rating of 4.09 gives 327.2 -> 324,
    // one of exactly 4 gives 320 (a whole product is not moved), and the hottest a stub.
    const std::int64_t u = figures::kRatingUnit;
    figures::RatingUnits raw{};
    std::fill(raw.begin() + 1, raw.end(), -u);  // the hottest rate -1, shifted to 0
    raw[1] = static_cast<std::int64_t>(4.1122 * u) - u;
    raw[2] = static_cast<std::int64_t>(4.09 * u) - u;
    raw[3] = 4 * u - u;
    const figures::OverdueFigures f = figures::OverdueFiguresOfRatings(raw);
    EXPECT_EQ(f.shift, -1.0);
    EXPECT_EQ(f.scale, 80);
    EXPECT_EQ(f.barHeight[1], 328);
    EXPECT_EQ(f.barHeight[2], 324);
    EXPECT_EQ(f.barHeight[3], 320);
    EXPECT_EQ(f.barHeight[4], 0);
    EXPECT_TRUE(f.bars[3].guide);
    EXPECT_FALSE(f.bars[4].guide);
}

TEST(PatternsFigures, MarksFollowTheRowsAndTheTestedNumber) {
    const DrawHistory h = Record(300, {{92, {47, 46, 45, 44, 43, 1}}, {299, {1, 3, 4, 5, 6, 7}}});
    const figures::PatternsFigures f = figures::PatternsMapFigures(h, 1);
    ASSERT_EQ(f.marks.size(), 208u * 6);
    EXPECT_EQ(f.testedRows, (std::vector<int>{1, 208}));  // draws 93 and 300 of 300
    EXPECT_EQ(f.marks[0].row, 1);
    EXPECT_EQ(f.marks[0].number, 47);  // the stored order is kept
    EXPECT_TRUE(f.marks[5].tested);
    EXPECT_FALSE(f.marks[6].tested);
}

}  // namespace
