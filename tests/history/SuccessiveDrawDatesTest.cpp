#include "history/SuccessiveDrawDates.h"

#include <gtest/gtest.h>

#include "history/DrawCalendar.h"

namespace history {
namespace {

TEST(SuccessiveDrawDates, WalkingOnGivesEachDrawsOwnDate) {
    // Through the leap days, the centuries that are no leap years (2100, 2200, 2300), the one
    // that is (2400), and past the year 9999 into five-digit years.
    constexpr int kLastIndex = 3'200'000;
    SuccessiveDrawDates dates;
    for (int index = 0; index <= kLastIndex; ++index, dates.Next()) {
        ASSERT_EQ(dates.Index(), index);
        ASSERT_EQ(dates.IsoText(), IsoDate(DateOfDraw(index))) << "index " << index;
    }
}

}  // namespace
}  // namespace history
