#pragma once
// The draw calendar: a draw's date follows from its DrawIndex (0 = Saturday January 12,
// 1991; even indexes Saturdays, odd ones Wednesdays). Also the date texts the screens show
// and the month helpers of the date panel's month grid.
#include <array>
#include <string>
#include <string_view>

namespace history {

struct DrawDate {
    std::string_view weekday;  // "Saturday" or "Wednesday"
    int day = 0;
    int month = 0;
    int year = 0;
};

extern const std::array<std::string_view, 7> WeekdayNames;  // 0 = "Sunday" .. 6 = "Saturday"
extern const std::array<std::string_view, 13> MonthNames;   // 1 = "January" .. 12
// Month lengths 1..12 (index 0 unused). February is a working value that DateOfDraw and
// FirstWeekdayOfMonth set for the year at hand before reading it.
extern std::array<int, 13> MonthLength;

DrawDate DateOfDraw(int drawIndex);
std::string FormatDrawDate(const DrawDate& date);
std::string FormatDrawCount(std::string_view dateText, int count);
// 1 = Sunday .. 7 = Saturday; also sets February's length for that year.
int FirstWeekdayOfMonth(int month, int year);

}  // namespace history
