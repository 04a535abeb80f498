#include "history/DrawHistory.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "NumberedDraws.h"

namespace history {
namespace {

using testing::NumberedDraw;
using testing::NumberedRecord;

const Draw kEmptyRow{};

// Checks the four invariants of the stores against the draws they should hold.
::testing::AssertionResult HoldsInvariants(const DrawHistory& history,
                                           const std::vector<Draw>& expected) {
    const int total = static_cast<int>(expected.size());
    if (history.NewestSlot < 1 || history.NewestSlot > kRecentSlots) {
        return ::testing::AssertionFailure() << "NewestSlot " << history.NewestSlot;
    }
    if (history.TotalDraws != history.WrapCount * kRecentSlots + history.NewestSlot ||
        history.TotalDraws != total) {
        return ::testing::AssertionFailure()
               << "TotalDraws " << history.TotalDraws << ", WrapCount " << history.WrapCount
               << ", NewestSlot " << history.NewestSlot << ", expected " << total << " draws";
    }
    if (history.DrawArchive != expected) {
        return ::testing::AssertionFailure() << "DrawArchive differs";
    }
    for (int n = total - kRecentSlots + 1; n <= total; ++n) {
        if (history.RecentDraws[(n - 1) % kRecentSlots + 1] != expected[n - 1]) {
            return ::testing::AssertionFailure() << "RecentDraws slot of draw " << n;
        }
    }
    for (int row = 1; row <= kRecentSlots; ++row) {
        if (history.TwoYearTable[row] != expected[total - kRecentSlots + row - 1]) {
            return ::testing::AssertionFailure() << "TwoYearTable row " << row;
        }
    }
    if (history.TwoYearTable[kNextDrawRow] != kEmptyRow) {
        return ::testing::AssertionFailure() << "TwoYearTable row 209 is not empty";
    }
    return ::testing::AssertionSuccess();
}

bool SameStores(const DrawHistory& a, const DrawHistory& b) {
    return a.RecentDraws == b.RecentDraws && a.NewestSlot == b.NewestSlot &&
           a.WrapCount == b.WrapCount && a.DrawArchive == b.DrawArchive &&
           a.TotalDraws == b.TotalDraws && a.TwoYearTable == b.TwoYearTable;
}

TEST(DrawHistoryBuild, RecordOf625DrawsFillsEveryStore) {
    const std::vector<Draw> record = NumberedRecord(625);
    const DrawHistory history(record);

    EXPECT_EQ(history.TotalDraws, 625);
    EXPECT_EQ(history.NewestSlot, 1);
    EXPECT_EQ(history.WrapCount, 3);
    EXPECT_EQ(history.RecentDraws[1], NumberedDraw(625));
    EXPECT_EQ(history.RecentDraws[2], NumberedDraw(418));
    EXPECT_EQ(history.RecentDraws[208], NumberedDraw(624));
    EXPECT_EQ(history.TwoYearTable[1], NumberedDraw(418));
    EXPECT_EQ(history.TwoYearTable[207], NumberedDraw(624));
    EXPECT_EQ(history.TwoYearTable[208], NumberedDraw(625));
    EXPECT_EQ(history.TwoYearTable[209], kEmptyRow);
    EXPECT_EQ(history.DrawArchive[0], NumberedDraw(1));
    EXPECT_EQ(history.DrawArchive[624], NumberedDraw(625));
    EXPECT_TRUE(HoldsInvariants(history, record));
}

TEST(DrawHistoryBuild, EveryRecordLengthAroundTheWrapHoldsTheInvariants) {
    for (const int count : {208, 209, 415, 416, 417, 624, 625, 626}) {
        SCOPED_TRACE("record of " + std::to_string(count) + " draws");
        const std::vector<Draw> record = NumberedRecord(count);
        EXPECT_TRUE(HoldsInvariants(DrawHistory(record), record));
    }
}

TEST(DrawHistoryBuild, WalksTheSlotsFromTheOneAfterTheNewest) {
    struct Case {
        int newestSlot;
        int wrapCount;
        int firstSlot;  // the slot that becomes row 1
    };
    for (const Case c : {Case{208, 0, 1}, Case{1, 1, 2}, Case{100, 2, 101}}) {
        SCOPED_TRACE("NewestSlot " + std::to_string(c.newestSlot));
        DrawHistory history;
        for (int slot = 1; slot <= kRecentSlots; ++slot) {
            history.RecentDraws[slot] = NumberedDraw(slot);
        }
        history.NewestSlot = c.newestSlot;
        history.WrapCount = c.wrapCount;
        history.TwoYearTable[kNextDrawRow] = NumberedDraw(1);
        history.BuildTwoYearTable();

        EXPECT_EQ(history.TotalDraws, c.wrapCount * kRecentSlots + c.newestSlot);
        for (int row = 1; row <= kRecentSlots; ++row) {
            const int slot = (c.firstSlot - 1 + row - 1) % kRecentSlots + 1;
            ASSERT_EQ(history.TwoYearTable[row], NumberedDraw(slot)) << "row " << row;
        }
        EXPECT_EQ(history.TwoYearTable[kNextDrawRow], kEmptyRow);
    }
}

TEST(DrawHistoryBuild, RejectsARecordTooShortOrHoldingABadDraw) {
    EXPECT_THROW(DrawHistory(NumberedRecord(207)), std::invalid_argument);
    std::vector<Draw> record = NumberedRecord(300);
    record[150] = Draw{1, 2, 3, 4, 5, 5};
    EXPECT_THROW(DrawHistory{record}, std::invalid_argument);
}

TEST(DrawHistoryPeriods, PeriodsEndAtRow208AndPeriod6HoldsNoRow) {
    for (int period = 1; period <= 5; ++period) {
        EXPECT_EQ(PeriodStartRow[period] + PeriodLength[period], kNextDrawRow) << period;
        EXPECT_EQ(PeriodHalf[period] * 2, PeriodLength[period]) << period;
    }
    EXPECT_EQ(PeriodStartRow[6], 209);
    EXPECT_GT(PeriodStartRow[6], kRecentSlots);
}

TEST(DrawHistoryPeriods, PeriodRowsRunFromThePeriodsStartToRow208) {
    const DrawHistory history(NumberedRecord(300));
    for (int period = 1; period <= 5; ++period) {
        const std::span<const Draw> rows = PeriodRows(history, period);
        ASSERT_EQ(static_cast<int>(rows.size()), PeriodLength[period]) << period;
        EXPECT_EQ(rows.front(), history.TwoYearTable[PeriodStartRow[period]]) << period;
        EXPECT_EQ(rows.back(), history.TwoYearTable[kRecentSlots]) << period;
    }
    for (const int period : {0, 6, 7, -1})
        EXPECT_TRUE(PeriodRows(history, period).empty()) << period;
}

TEST(DrawHistoryReplace, ChangesTheDrawOfTheRowInEveryStore) {
    const Draw replacement{3, 9, 17, 25, 33, 41};
    for (const int count : {625, 416, 417}) {
        for (const int row : {1, 100, 207, 208}) {
            SCOPED_TRACE(std::to_string(count) + " draws, row " + std::to_string(row));
            std::vector<Draw> expected = NumberedRecord(count);
            DrawHistory history(expected);

            ASSERT_TRUE(history.ReplaceDraw(row, replacement));
            expected[count - kRecentSlots + row - 1] = replacement;
            EXPECT_TRUE(HoldsInvariants(history, expected));
        }
    }
}

TEST(DrawHistoryReplace, RefusesABadRowOrDrawAndChangesNothing) {
    const DrawHistory original(NumberedRecord(625));
    const Draw good{1, 2, 3, 4, 5, 6};
    struct Case {
        int row;
        Draw numbers;
    };
    for (const Case c : {Case{0, good}, Case{209, good}, Case{-1, good}, Case{INT_MAX, good},
                         Case{INT_MIN, good}, Case{1, Draw{0, 2, 3, 4, 5, 6}},
                         Case{1, Draw{1, 2, 3, 4, 5, 48}}, Case{208, Draw{7, 2, 3, 4, 5, 7}}}) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        DrawHistory history = original;
        EXPECT_FALSE(history.ReplaceDraw(c.row, c.numbers));
        EXPECT_TRUE(SameStores(history, original));
    }
    DrawHistory empty;
    EXPECT_FALSE(empty.ReplaceDraw(1, good));
    EXPECT_TRUE(SameStores(empty, DrawHistory{}));
}

// Screens keep figures for as long as the revision stays: it must change with every change
// of the stores, with none else, and never be shared by two histories that differ.
TEST(DrawHistoryRevision, ChangesWithEveryChangeOfTheStoresAndWithNoOther) {
    DrawHistory history(NumberedRecord(625));
    EXPECT_NE(history.Revision(), 0u);
    EXPECT_NE(DrawHistory(NumberedRecord(625)).Revision(), history.Revision());

    const DrawHistory copy = history;
    EXPECT_EQ(copy.Revision(), history.Revision());
    EXPECT_FALSE(history.ReplaceDraw(209, NumberedDraw(1)));
    EXPECT_FALSE(history.AppendDraw(Draw{}));
    EXPECT_EQ(history.Revision(), copy.Revision());

    ASSERT_TRUE(history.ReplaceDraw(208, NumberedDraw(9999)));
    const std::uint64_t replaced = history.Revision();
    EXPECT_NE(replaced, copy.Revision());
    ASSERT_TRUE(history.AppendDraw(NumberedDraw(626)));
    EXPECT_NE(history.Revision(), replaced);
    EXPECT_NE(history.Revision(), copy.Revision());

    DrawHistory other = copy;  // changed apart from `history`, from the same revision
    ASSERT_TRUE(other.ReplaceDraw(208, NumberedDraw(9999)));
    EXPECT_NE(other.Revision(), replaced);

    // Building the two-year table again (as the main window does at its start) writes its rows.
    const std::uint64_t beforeBuild = other.Revision();
    other.BuildTwoYearTable();
    EXPECT_NE(other.Revision(), beforeBuild);
}

TEST(DrawHistoryAppend, TwoThousandAppendsKeepEveryInvariant) {
    std::vector<Draw> expected = NumberedRecord(625);
    DrawHistory history(expected);
    for (int n = 626; n <= 2625; ++n) {
        ASSERT_TRUE(history.AppendDraw(NumberedDraw(n)));
        expected.push_back(NumberedDraw(n));
        ASSERT_TRUE(HoldsInvariants(history, expected)) << "after appending draw " << n;
    }
    EXPECT_EQ(history.TotalDraws, 2625);
    EXPECT_EQ(history.WrapCount, 12);
    EXPECT_EQ(history.NewestSlot, 129);
}

TEST(DrawHistoryAppend, AReplaceAfterAnAppendReachesTheNewDraw) {
    std::vector<Draw> expected = NumberedRecord(624);
    DrawHistory history(expected);
    ASSERT_TRUE(history.AppendDraw(NumberedDraw(625)));
    ASSERT_TRUE(history.ReplaceDraw(208, NumberedDraw(9999)));
    expected.push_back(NumberedDraw(9999));
    EXPECT_TRUE(HoldsInvariants(history, expected));
}

TEST(DrawHistoryAppend, RefusesABadDrawOrUnbuiltStoresAndChangesNothing) {
    const DrawHistory original(NumberedRecord(625));
    for (const Draw bad : {Draw{}, Draw{1, 2, 3, 4, 5, 48}, Draw{9, 2, 3, 4, 5, 9}}) {
        DrawHistory history = original;
        EXPECT_FALSE(history.AppendDraw(bad));
        EXPECT_TRUE(SameStores(history, original));
    }
    DrawHistory empty;
    EXPECT_FALSE(empty.AppendDraw(Draw{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(SameStores(empty, DrawHistory{}));
}

}  // namespace
}  // namespace history
