#include "history/DrawCalendar.h"

#include <cstddef>
#include <cstdint>

namespace history {

const std::array<std::string_view, 7> WeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
const std::array<std::string_view, 13> MonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};
std::array<int, 13> MonthLength = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

namespace {

constexpr int kFebruary = 2;
constexpr int kDecember = 12;
constexpr int kCommonFebruary = 28;
constexpr int kLeapFebruary = 29;

// The first draw: Saturday January 12, 1991.
constexpr int kFirstDrawDay = 12;
constexpr int kFirstDrawYear = 1991;
constexpr int kDaysPerDrawPair = 7;  // a Saturday draw to the next Saturday draw
constexpr int kWednesdayOffset = 4;  // a Saturday draw to the Wednesday draw after it
constexpr int kEightYears = 8;
constexpr int kDaysOfEightYears = 2922;
constexpr int kFourYears = 4;
constexpr int kDaysOfFourYears = 1461;
constexpr std::string_view kSaturday = "Saturday";
constexpr std::string_view kWednesday = "Wednesday";

// Trunc(2.59 * k) for k = m' - 2 = 1..12, where m' is 3..14 (March .. February).
constexpr std::array<int, 13> kMonthWeekdayShift = {0, 2, 5, 7, 10, 12, 15, 18, 20, 23, 25, 28, 31};
constexpr int kDaysPerWeek = 7;
constexpr int kCenturyBase = 2000;
constexpr int kYearsPerCentury = 100;
constexpr int kYearsPerLeapCycle = 4;
constexpr int kMonthsPerYear = 12;
constexpr int kMarch = 3;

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
    // 64 bits: the day count of the largest int index is beyond the range of an int.
    std::int64_t d = static_cast<std::int64_t>(drawIndex / 2) * kDaysPerDrawPair + kFirstDrawDay;
    int m = 1;
    int y = kFirstDrawYear;
    std::string_view weekday = kSaturday;
    if (drawIndex % 2 != 0) {
        weekday = kWednesday;
        d = d + kWednesdayOffset;
    }
    while (d > kDaysOfEightYears) {
        d = d - kDaysOfEightYears;
        y = y + kEightYears;
    }
    while (d > kDaysOfFourYears) {
        d = d - kDaysOfFourYears;
        y = y + kFourYears;
    }
    do {
        MonthLength[kFebruary] = (y % kYearsPerLeapCycle == 0) ? kLeapFebruary : kCommonFebruary;
        if (d > MonthLength[m]) {
            d = d - MonthLength[m];
            m = m + 1;
        }
        if (m > kDecember) {
            m = 1;
            y = y + 1;
            MonthLength[kFebruary] = kCommonFebruary;
        }
    } while (d > MonthLength[m]);
    return {weekday, static_cast<int>(d), m, y};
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
    const bool leap =
        (year % kYearsPerLeapCycle == 0 && year % kYearsPerCentury != 0) || year == kCenturyBase;
    MonthLength[kFebruary] = leap ? kLeapFebruary : kCommonFebruary;
    int m = month;
    int y = year;
    if (m < kMarch) {
        m = m + kMonthsPerYear;
        y = y - 1;
    }
    const int a = (y > kCenturyBase) ? 1 : 0;
    // Trunc(1.25 * y) = y + y div 4 and Trunc(0.01 * (y - 2000)) = (y - 2000) div 100.
    const int w = y + y / kYearsPerLeapCycle + kMonthWeekdayShift[m - 2] -
                  a * ((y - kCenturyBase) / kYearsPerCentury);
    // Kept within 0..6 for years before the common era as well.
    return (w % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek + 1;
}

std::string IsoDate(const DrawDate& date) {
    return Padded(date.year, 4) + '-' + Padded(date.month, 2) + '-' + Padded(date.day, 2);
}

}  // namespace history
