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

// std::chrono's calendar ends with the year 32767. Beyond it the oracle is the calendar's
// 400-year cycle: 146097 days are exactly 20871 weeks, so 41742 draws later every draw
// falls on the same day of the same month, 400 years on.
constexpr int kDrawsPerEra = 41742;
constexpr int kYearsPerEra = 400;
constexpr int kLastChronoIndex = 3'200'000;  // dated in the year 32655, within chrono's range

// Checks draw `index` against the true calendar, `erasOn` 400-year cycles later than the
// draw `index - erasOn * kDrawsPerEra` that std::chrono dates.
::testing::AssertionResult HasTrueDate(int index, int erasOn = 0) {
    const int base = index - erasOn * kDrawsPerEra;
    const year_month_day expected = TrueDateOfDraw(base);
    const int expectedYear = static_cast<int>(expected.year()) + erasOn * kYearsPerEra;
    const int expectedMonth = static_cast<int>(static_cast<unsigned>(expected.month()));
    const int expectedDay = static_cast<int>(static_cast<unsigned>(expected.day()));
    const std::string_view expectedWeekday = WeekdayNames[weekday{sys_days{expected}}.c_encoding()];
    const DrawDate date = DateOfDraw(index);
    if (date.year != expectedYear || date.month != expectedMonth || date.day != expectedDay ||
        date.weekday != expectedWeekday) {
        return ::testing::AssertionFailure()
               << "index " << index << ": " << date.weekday << " " << IsoDate(date) << ", expected "
               << expectedWeekday << " " << expectedYear << "-" << expectedMonth << "-"
               << expectedDay;
    }
    return ::testing::AssertionSuccess();
}

TEST(DrawCalendar, EveryDrawHasItsTrueDateAndWeekday) {
    // Every draw to the end of std::chrono's calendar, far beyond any loadable record.
    for (int index = 0; index <= kLastChronoIndex; ++index) {
        ASSERT_TRUE(HasTrueDate(index));
    }
    EXPECT_EQ(IsoDate(DateOfDraw(624)), TrueIsoDate(624));
}

TEST(DrawCalendar, DatesPastFebruary2100FollowTheGregorianCalendar) {
    // 2100 is no leap year; 2400 is one.
    struct Case {
        int index;
        const char* text;
    };
    for (const Case c :
         {Case{11388, "Saturday February 27, 2100"}, Case{11389, "Wednesday March  3, 2100"},
          Case{99'999, "Wednesday April 16, 2949"}}) {
        EXPECT_EQ(FormatDrawDate(DateOfDraw(c.index)), c.text) << "index " << c.index;
        EXPECT_TRUE(HasTrueDate(c.index));
    }
    EXPECT_EQ(IsoDate(DateOfDraw(11389)), "2100-03-03");  // draw 11390
    EXPECT_EQ(DaysInMonth(2, DateOfDraw(11388).year), 28);
    EXPECT_EQ(DaysInMonth(2, DateOfDraw(42'700).year), 29);  // in the year 2400
}

TEST(DrawCalendar, DatesBeyondStdChronoFollowThe400YearCycle) {
    for (const int index :
         {kLastChronoIndex + 1, 50'000'000, 1'000'000'007, INT_MAX - 1, INT_MAX}) {
        const int erasOn = (index - kLastChronoIndex) / kDrawsPerEra + 1;
        EXPECT_TRUE(HasTrueDate(index, erasOn));
    }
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

TEST(DrawCalendar, ANegativeIndexGivesAnEmptyDate) {
    const DrawDate negative = DateOfDraw(-1);
    EXPECT_TRUE(negative.weekday.empty());
    EXPECT_EQ(negative.day, 0);
    EXPECT_EQ(DateOfDraw(INT_MIN).year, 0);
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

// The weekday of the first of m/y (1 = Sunday) and February's length, from std::chrono.
int TrueFirstWeekday(int m, int y) {
    const year_month_day first{year{y}, month{static_cast<unsigned>(m)}, day{1}};
    return static_cast<int>(weekday{sys_days{first}}.c_encoding()) + 1;
}

int TrueFebruaryLength(int y) {
    return static_cast<int>(
        static_cast<unsigned>(year_month_day_last{year{y}, month_day_last{February}}.day()));
}

TEST(DrawCalendar, FirstWeekdayOfEveryMonthAndFebruaryFromMarch1900On) {
    // True for every month from March 1900 to the end of std::chrono's calendar; January and
    // February 1900 lie before the range the first-built formula serves and keep its result.
    for (int y = 1900; y <= 32767; ++y) {
        for (int m = (y == 1900) ? 3 : 1; m <= 12; ++m) {
            ASSERT_EQ(FirstWeekdayOfMonth(m, y), TrueFirstWeekday(m, y)) << m << "/" << y;
        }
        ASSERT_EQ(DaysInMonth(2, y), TrueFebruaryLength(y)) << y;
    }
    // Beyond it, the 400-year cycle: the same weekdays and February 400 years earlier.
    for (const int y : {32768, 1'000'000, 20'000'000, INT_MAX}) {
        const int base = 2000 + (y - 2000) % 400;
        for (int m = 1; m <= 12; ++m) {
            ASSERT_EQ(FirstWeekdayOfMonth(m, y), TrueFirstWeekday(m, base)) << m << "/" << y;
        }
        ASSERT_EQ(DaysInMonth(2, y), TrueFebruaryLength(base)) << y;
    }
    EXPECT_EQ(FirstWeekdayOfMonth(1, 1900), 1);  // the formula's Sunday; it was a Monday
    EXPECT_EQ(FirstWeekdayOfMonth(1, 1991), 3);
    EXPECT_EQ(FirstWeekdayOfMonth(2, 2000), 3);
    EXPECT_EQ(DaysInMonth(2, 2000), 29);
    for (const int y : {1900, 2100, 2200}) {
        EXPECT_EQ(DaysInMonth(2, y), 28) << y;
    }
    EXPECT_EQ(DaysInMonth(2, 2400), 29);
    EXPECT_EQ(FirstWeekdayOfMonth(3, 2100), TrueFirstWeekday(3, 2100));
}

TEST(DrawCalendar, TheMonthGridOfEveryDrawsMonthMatchesItsDate) {
    // The date panel reads the draw's date, then its month's first weekday and length.
    for (int index = 0; index < 200'000; index += 13) {
        const DrawDate date = DateOfDraw(index);
        const int first = FirstWeekdayOfMonth(date.month, date.year);
        const int weekdayOfDay = (first - 1 + date.day - 1) % 7;
        ASSERT_EQ(WeekdayNames[weekdayOfDay], date.weekday) << "index " << index;
        ASSERT_LE(date.day, DaysInMonth(date.month, date.year)) << "index " << index;
    }
}

TEST(DrawCalendar, ACalendarDateHasADayOfItsMonthFebruaryTheLeapDayInLeapYearsOnly) {
    struct Case {
        int year, month, day;
        bool isDate;
    };
    for (const Case& c :
         {Case{1995, 1, 31, true}, Case{1995, 4, 31, false}, Case{1995, 12, 31, true},
          Case{2024, 2, 29, true}, Case{2000, 2, 29, true}, Case{1900, 2, 29, false},
          Case{2023, 2, 29, false}, Case{2023, 2, 28, true}, Case{1995, 0, 1, false},
          Case{1995, 13, 1, false}, Case{1995, 3, 0, false}, Case{1995, 3, 32, false}}) {
        EXPECT_EQ(history::IsCalendarDate(c.year, c.month, c.day), c.isDate)
            << c.year << "-" << c.month << "-" << c.day;
    }
    EXPECT_EQ(history::DaysInMonth(2, 2024), 29);
    EXPECT_EQ(history::DaysInMonth(2, 2100), 28);
    EXPECT_EQ(history::DaysInMonth(13, 2024), 0);
}

TEST(DrawCalendar, FirstWeekdayOfAMonthOutside1To12IsZero) {
    for (const int m : {0, 13, -1, INT_MAX}) {
        EXPECT_EQ(FirstWeekdayOfMonth(m, 1995), 0) << m;
        EXPECT_EQ(DaysInMonth(m, 1992), 0) << m;
    }
}

}  // namespace
}  // namespace history
