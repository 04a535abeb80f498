#include "history/DrawCalendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>

#include "TrueCalendar.h"

namespace history {
namespace {

using namespace std::chrono;
using testing::TrueDateOfDraw;
using testing::TrueIsoDate;

// The last day the draw calendar is true to: the end of February 2100.
constexpr year_month_day kLastTrueDay{year{2100}, February, day{28}};

TEST(DrawCalendar, EveryDrawUpToFebruary2100HasItsTrueDateAndWeekday) {
    int index = 0;
    for (; TrueDateOfDraw(index) <= kLastTrueDay; ++index) {
        const year_month_day expected = TrueDateOfDraw(index);
        const DrawDate date = DateOfDraw(index);
        ASSERT_EQ(date.year, static_cast<int>(expected.year())) << "index " << index;
        ASSERT_EQ(date.month, static_cast<int>(static_cast<unsigned>(expected.month())))
            << "index " << index;
        ASSERT_EQ(date.day, static_cast<int>(static_cast<unsigned>(expected.day())))
            << "index " << index;
        ASSERT_EQ(date.weekday, WeekdayNames[weekday{sys_days{expected}}.c_encoding()])
            << "index " << index;
        ASSERT_EQ(IsoDate(date), TrueIsoDate(index)) << "index " << index;
    }
    EXPECT_GT(index, 11000);  // the walk really reached the 22nd century
}

TEST(DrawCalendar, DateTextsOfTellingDraws) {
    struct Case {
        int index;
        const char* text;
    };
    for (const Case c :
         {Case{0, "Saturday January 12, 1991"}, Case{1, "Wednesday January 16, 1991"},
          Case{2, "Saturday January 19, 1991"}, Case{117, "Wednesday February 26, 1992"},
          Case{118, "Saturday February 29, 1992"}, Case{119, "Wednesday March  4, 1992"},
          Case{179, "Wednesday September 30, 1992"}, Case{527, "Wednesday January 31, 1996"},
          Case{624, "Saturday January  4, 1997"}, Case{625, "Wednesday January  8, 1997"}}) {
        EXPECT_EQ(FormatDrawDate(DateOfDraw(c.index)), c.text) << "index " << c.index;
    }
}

TEST(DrawCalendar, LongestDateTextOfTheBuiltInDrawsHas28Characters) {
    std::size_t longest = 0;
    for (int index = 0; index < 625; ++index) {
        longest = std::max(longest, FormatDrawDate(DateOfDraw(index)).size());
    }
    EXPECT_EQ(longest, 28u);
    EXPECT_EQ(FormatDrawDate(DateOfDraw(179)).size(), 28u);
}

TEST(DrawCalendar, IndexesOutsideTheCalendarDoNotBreakIt) {
    const DrawDate negative = DateOfDraw(-1);
    EXPECT_TRUE(negative.weekday.empty());
    EXPECT_EQ(negative.day, 0);

    const DrawDate last = DateOfDraw(INT_MAX);
    EXPECT_EQ(last.weekday, "Wednesday");
    EXPECT_GE(last.month, 1);
    EXPECT_LE(last.month, 12);
    EXPECT_GE(last.day, 1);
    EXPECT_LE(last.day, 31);
    EXPECT_GT(last.year, 20'000'000);
}

TEST(DrawCalendar, IsoDatePadsMonthDayAndYear) {
    EXPECT_EQ(IsoDate(DateOfDraw(0)), "1991-01-12");
    EXPECT_EQ(IsoDate(DrawDate{"", 4, 1, 1997}), "1997-01-04");
    EXPECT_EQ(IsoDate(DrawDate{"", 9, 3, 812}), "0812-03-09");
}

TEST(DrawCalendar, DrawCountFillsTheDateTo29Characters) {
    struct Case {
        std::string text;
        int count;
        std::string expected;
    };
    const std::string longest = "Wednesday September 30, 1992";  // 28 characters
    const std::string tooLong(31, 'x');
    for (const Case& c :
         {Case{"Saturday January 12, 1991", 1, "Saturday January 12, 1991     (1 Draw)"},
          Case{"Wednesday January 16, 1991", 2, "Wednesday January 16, 1991    (2 Draws)"},
          Case{longest, 180, longest + "  (180 Draws)"},
          Case{std::string(29, 'y'), 625, std::string(29, 'y') + " (625 Draws)"},
          Case{tooLong, 11, tooLong + " (11 Draws)"}}) {
        EXPECT_EQ(FormatDrawCount(c.text, c.count), c.expected);
    }
}

TEST(DrawCalendar, FirstWeekdayOfEveryMonthFrom1900To2100) {
    // True for every month of the 20th and 21st centuries, and from March 1900 on;
    // January and February 1900 lie before the range the formula serves.
    for (int y = 1900; y <= 2100; ++y) {
        for (int m = (y == 1900) ? 3 : 1; m <= 12; ++m) {
            const year_month_day first{year{y}, month{static_cast<unsigned>(m)}, day{1}};
            const int expected = static_cast<int>(weekday{sys_days{first}}.c_encoding()) + 1;
            ASSERT_EQ(FirstWeekdayOfMonth(m, y), expected) << m << "/" << y;
        }
    }
}

TEST(DrawCalendar, FirstWeekdayOfMonthSetsFebruaryForTheYear) {
    for (int y = 1900; y <= 2100; ++y) {
        const year_month_day_last february{year{y}, month_day_last{February}};
        for (int m = 1; m <= 12; ++m) {
            MonthLength[2] = 0;
            FirstWeekdayOfMonth(m, y);
            ASSERT_EQ(MonthLength[2], static_cast<int>(static_cast<unsigned>(february.day())))
                << m << "/" << y;
        }
    }
    EXPECT_EQ(FirstWeekdayOfMonth(1, 1991), 3);
    EXPECT_EQ(FirstWeekdayOfMonth(2, 2000), 3);
    EXPECT_EQ(MonthLength[2], 29);
    FirstWeekdayOfMonth(2, 1900);
    EXPECT_EQ(MonthLength[2], 28);
    FirstWeekdayOfMonth(2, 2100);
    EXPECT_EQ(MonthLength[2], 28);
}

TEST(DrawCalendar, FirstWeekdayOfAMonthOutside1To12IsZero) {
    FirstWeekdayOfMonth(3, 1992);
    for (const int m : {0, 13, -1, INT_MAX}) {
        EXPECT_EQ(FirstWeekdayOfMonth(m, 1995), 0) << m;
        EXPECT_EQ(MonthLength[2], 29) << "February must not change";
    }
}

}  // namespace
}  // namespace history
