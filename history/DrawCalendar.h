#pragma once
// The draw calendar: a draw's date follows from its DrawIndex (0 = Saturday January 12,
// 1991; even indexes Saturdays, odd ones Wednesdays). Also the date texts the screens show
// and the month helpers of the date panel's month grid. It stores no dates, holds no state
// (every answer is returned) and knows nothing of the draws themselves.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace history {

struct DrawDate {
    std::string_view weekday;  // "Saturday" or "Wednesday"
    int day = 0;
    int month = 0;
    int year = 0;
};

// The first draw, DrawIndex 0, and the rhythm of the draws: each Saturday draw is followed by
// the Wednesday draw four days on and by the next Saturday draw seven days on.
constexpr DrawDate kFirstDrawDate{"Saturday", 12, 1, 1991};
constexpr int kDaysPerDrawPair = 7;  // a Saturday draw to the next Saturday draw
constexpr int kWednesdayOffset = 4;  // a Saturday draw to the Wednesday draw after it

// The Gregorian leap years: every fourth year, but not the centuries that 400 does not divide.
constexpr bool IsLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
// The month lengths 1..12 of a common year (index 0 unused); February has 29 in a leap year.
constexpr std::array<int, 13> kCommonMonthLengths = {0,  31, 28, 31, 30, 31, 30,
                                                     31, 31, 30, 31, 30, 31};
// The days of `month` (1..12) of `year`; 0 for a month outside 1..12.
constexpr int DaysInMonth(int month, std::int64_t year) {
    if (month < 1 || month > 12)
        return 0;
    return kCommonMonthLengths[static_cast<std::size_t>(month)] +
           (month == 2 && IsLeapYear(year) ? 1 : 0);
}
// Whether year-month-day names a day of the Gregorian calendar.
constexpr bool IsCalendarDate(std::int64_t year, int month, int day) {
    return day >= 1 && day <= DaysInMonth(month, year);
}

extern const std::array<std::string_view, 7> WeekdayNames;  // 0 = "Sunday" .. 6 = "Saturday"
extern const std::array<std::string_view, 13> MonthNames;   // 1 = "January" .. 12

// The date of draw `drawIndex` (0 or more) in the Gregorian calendar, computed in constant
// time. A negative index gives an empty DrawDate (no weekday, all fields 0).
DrawDate DateOfDraw(int drawIndex);
// "Saturday January 12, 1991"; a one-digit day is preceded by a blank ("January  4").
// A month outside 1..12 writes no month name.
std::string FormatDrawDate(const DrawDate& date);
// `dateText` filled with blanks to 29 characters, then " (n Draw)" or " (n Draws)".
std::string FormatDrawCount(std::string_view dateText, int count);
// 1 = Sunday .. 7 = Saturday. True to the Gregorian calendar for every month from March 1900
// on; earlier months, which no draw reaches, keep the first-built formula (January and
// February 1900 are a day off). A month outside 1..12 gives 0.
int FirstWeekdayOfMonth(int month, int year);
// The ISO form of a date, "1991-01-12": the year with at least four digits, the month and
// the day with two.
std::string IsoDate(const DrawDate& date);

}  // namespace history
