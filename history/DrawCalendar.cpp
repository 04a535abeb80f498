#include "history/DrawCalendar.h"

#include <cstddef>
#include <cstdint>

namespace history {

const std::array<std::string_view, 7> WeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
const std::array<std::string_view, 13> MonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

namespace {

constexpr int kMarch = 3;
constexpr int kDecember = 12;
constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;

constexpr std::string_view kSaturday = "Saturday";
constexpr std::string_view kWednesday = "Wednesday";

// The Gregorian calendar, counted in days. Years are taken to begin on March 1, so the leap
// day ends its year and a month's place in the year does not depend on leap years; 400
// years (an era) always hold the same 146097 days. All arithmetic is 64-bit: a draw index
// near the largest int lies some twenty million years on.
constexpr std::int64_t kYearsPerEra = 400;
constexpr std::int64_t kDaysPerEra = 146097;
constexpr std::int64_t kDaysPerCommonYear = 365;
constexpr std::int64_t kYearsPerLeapCycle = 4;
constexpr std::int64_t kYearsPerCentury = 100;
constexpr std::int64_t kDaysPerLeapCycle = 1461;  // 4 years
constexpr std::int64_t kDaysPerCentury = 36524;   // 100 years with 24 leap days
// From March on, months run 31, 30, 31, 30, 31 twice and then 31, (February): five
// months always hold 153 days, so (153 m + 2) div 5 days precede month m (0 = March).
constexpr std::int64_t kDaysPerFiveMonths = 153;
constexpr std::int64_t kFiveMonths = 5;
// Days from the start of the March-based year 0 (March 1 of the year 0) to January 1, 1970,
// the day numbered 0 here.
constexpr std::int64_t kDaysBeforeDayZero = 719468;
// January 1, 1970 was a Thursday (4 when 0 is Sunday).
constexpr std::int64_t kWeekdayOfDayZero = 4;

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The day of the year, counted from March 1 (0), of the first of `month`.
constexpr std::int64_t DaysBeforeMonthFromMarch(int month) {
    const int fromMarch = (month >= kMarch) ? month - kMarch : month + kMonthsPerYear - kMarch;
    return (kDaysPerFiveMonths * fromMarch + 2) / kFiveMonths;
}

// The day number of a date (January 1, 1970 is 0).
constexpr std::int64_t DayNumber(std::int64_t year, int month, int day) {
    const std::int64_t marchYear = (month < kMarch) ? year - 1 : year;
    const std::int64_t era = FloorDiv(marchYear, kYearsPerEra);
    const std::int64_t yearOfEra = marchYear - era * kYearsPerEra;  // 0..399
    const std::int64_t dayOfEra = yearOfEra * kDaysPerCommonYear + yearOfEra / kYearsPerLeapCycle -
                                  yearOfEra / kYearsPerCentury + DaysBeforeMonthFromMarch(month) +
                                  day - 1;
    return era * kDaysPerEra + dayOfEra - kDaysBeforeDayZero;
}

struct CalendarDate {
    std::int64_t year;
    int month;
    int day;
};

// The date of a day number: the inverse of DayNumber.
constexpr CalendarDate DateOfDayNumber(std::int64_t dayNumber) {
    const std::int64_t fromYearZero = dayNumber + kDaysBeforeDayZero;
    const std::int64_t era = FloorDiv(fromYearZero, kDaysPerEra);
    const std::int64_t dayOfEra = fromYearZero - era * kDaysPerEra;  // 0..146096
    // The leap days before dayOfEra are taken out so that every year counts 365 days; the
    // last day of the era (its 97th leap day) stays in year 399.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / (kDaysPerLeapCycle - 1) +
                                    dayOfEra / kDaysPerCentury - dayOfEra / (kDaysPerEra - 1)) /
                                   kDaysPerCommonYear;
    const std::int64_t dayOfYear =
        dayOfEra - (yearOfEra * kDaysPerCommonYear + yearOfEra / kYearsPerLeapCycle -
                    yearOfEra / kYearsPerCentury);  // 0..365
    const int monthFromMarch =
        static_cast<int>((kFiveMonths * dayOfYear + 2) / kDaysPerFiveMonths);  // 0 = March
    const int day =
        static_cast<int>(dayOfYear - (kDaysPerFiveMonths * monthFromMarch + 2) / kFiveMonths + 1);
    const int month =
        (monthFromMarch < 10) ? monthFromMarch + kMarch : monthFromMarch + kMarch - kMonthsPerYear;
    const std::int64_t year = era * kYearsPerEra + yearOfEra + (month < kMarch ? 1 : 0);
    return {year, month, day};
}

// 0 = Sunday .. 6 = Saturday.
constexpr int WeekdayOfDayNumber(std::int64_t dayNumber) {
    const std::int64_t weekday = (dayNumber + kWeekdayOfDayZero) % kDaysPerWeek;
    return static_cast<int>(weekday < 0 ? weekday + kDaysPerWeek : weekday);
}

constexpr std::int64_t kFirstDrawDayNumber =
    DayNumber(kFirstDrawDate.year, kFirstDrawDate.month, kFirstDrawDate.day);
static_assert(WeekdayOfDayNumber(kFirstDrawDayNumber) == 6, "the first draw is a Saturday");

// The weekday formula the date panel was first built on. It agrees with the true calendar
// from March 1900 to the end of February 2400 and is kept for the months before March 1900,
// which no draw reaches.
constexpr std::array<int, 13> kMonthWeekdayShift = {0, 2, 5, 7, 10, 12, 15, 18, 20, 23, 25, 28, 31};
constexpr std::int64_t kFormulaCenturyBase = 2000;
constexpr int kFirstTrueFormulaYear = 1900;  // from its March on

bool BeforeTheTrueFormulaRange(int month, int year) {
    return year < kFirstTrueFormulaYear || (year == kFirstTrueFormulaYear && month < kMarch);
}

int FormulaFirstWeekday(int month, int year) {
    int m = month;
    std::int64_t y = year;
    if (m < kMarch) {
        m = m + kMonthsPerYear;
        y = y - 1;
    }
    const std::int64_t a = (y > kFormulaCenturyBase) ? 1 : 0;
    // Trunc(1.25 * y) = y + y div 4 and Trunc(0.01 * (y - 2000)) = (y - 2000) div 100.
    const std::int64_t w = y + y / kYearsPerLeapCycle + kMonthWeekdayShift[m - 2] -
                           a * ((y - kFormulaCenturyBase) / kYearsPerCentury);
    // Kept within 0..6 for years before the common era as well.
    return static_cast<int>((w % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek) + 1;
}

constexpr std::size_t kDrawDateWidth = 29;

// Zero-padded decimal text of a non-negative value, at least `width` digits.
std::string Padded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

}  // namespace

DrawDate DateOfDraw(int drawIndex) {
    if (drawIndex < 0) {
        return {};
    }
    const bool wednesday = drawIndex % 2 != 0;
    const std::int64_t dayNumber = kFirstDrawDayNumber +
                                   static_cast<std::int64_t>(drawIndex / 2) * kDaysPerDrawPair +
                                   (wednesday ? kWednesdayOffset : 0);
    const CalendarDate date = DateOfDayNumber(dayNumber);
    return {wednesday ? kWednesday : kSaturday, date.day, date.month, static_cast<int>(date.year)};
}

std::string FormatDrawDate(const DrawDate& date) {
    std::string text(date.weekday);
    text += ' ';
    if (date.month >= 1 && date.month <= kDecember) {
        text += MonthNames[date.month];
    }
    text += ' ';
    if (date.day >= 0 && date.day < 10) {
        text += ' ';
    }
    text += std::to_string(date.day);
    text += ", ";
    text += std::to_string(date.year);
    return text;
}

std::string FormatDrawCount(std::string_view dateText, int count) {
    std::string text(dateText);
    if (text.size() < kDrawDateWidth) {
        text.append(kDrawDateWidth - text.size(), ' ');
    }
    text += " (";
    text += std::to_string(count);
    text += (count == 1) ? " Draw)" : " Draws)";
    return text;
}

int FirstWeekdayOfMonth(int month, int year) {
    if (month < 1 || month > kDecember) {
        return 0;
    }
    if (BeforeTheTrueFormulaRange(month, year)) {
        return FormulaFirstWeekday(month, year);
    }
    return WeekdayOfDayNumber(DayNumber(year, month, 1)) + 1;
}

std::string IsoDate(const DrawDate& date) {
    return Padded(date.year, 4) + '-' + Padded(date.month, 2) + '-' + Padded(date.day, 2);
}

}  // namespace history
