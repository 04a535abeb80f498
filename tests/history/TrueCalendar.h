#pragma once
// Test oracle: the true Gregorian date of a draw, from std::chrono, to check the draw
// calendar's own arithmetic against.
#include <chrono>
#include <string>

namespace history::testing {

inline constexpr std::chrono::year_month_day kFirstDrawDate{
    std::chrono::year{1991}, std::chrono::January, std::chrono::day{12}};

// Index 2k is the Saturday k weeks after the first draw; index 2k + 1 the Wednesday after.
inline std::chrono::year_month_day TrueDateOfDraw(int drawIndex) {
    const std::chrono::days offset{7 * (drawIndex / 2) + 4 * (drawIndex % 2)};
    return std::chrono::year_month_day{std::chrono::sys_days{kFirstDrawDate} + offset};
}

inline std::string TwoDigits(unsigned value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

inline std::string TrueIsoDate(int drawIndex) {
    const std::chrono::year_month_day date = TrueDateOfDraw(drawIndex);
    return std::to_string(static_cast<int>(date.year())) + "-" +
           TwoDigits(static_cast<unsigned>(date.month())) + "-" +
           TwoDigits(static_cast<unsigned>(date.day()));
}

}  // namespace history::testing
