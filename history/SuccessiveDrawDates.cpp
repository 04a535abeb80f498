/*
 * Steps a calendar date from draw to draw and keeps its text up to date in a fixed buffer. The
 * constructor writes the first date in full; each Next() then moves the day, carries into month
 * and year, and rewrites what changed. IsoText() is a view into that buffer, so a view taken
 * earlier does not keep its old date after Next().
 */
#include "history/SuccessiveDrawDates.h"

#include <charconv>

#include "history/DrawCalendar.h"

namespace history {
namespace {

constexpr int kSaturdayToWednesday = kWednesdayOffset;
constexpr int kWednesdayToSaturday = kDaysPerDrawPair - kWednesdayOffset;
constexpr int kDecember = 12;
constexpr int kYearDigits = 4;
constexpr std::size_t kMonthAndDay = 5;  // "01-12"

// Two digits of `value` (0..99) at `at`.
char* PutTwoDigits(char* at, int value) {
    *at++ = static_cast<char>('0' + value / 10);
    *at++ = static_cast<char>('0' + value % 10);
    return at;
}

}  // namespace

SuccessiveDrawDates::SuccessiveDrawDates()
    : year_(kFirstDrawDate.year), month_(kFirstDrawDate.month), day_(kFirstDrawDate.day) {
    WriteText();
}

void SuccessiveDrawDates::Next() {
    // Uses the index before it is raised: an even index is a Saturday draw.
    day_ += index_ % 2 == 0 ? kSaturdayToWednesday : kWednesdayToSaturday;
    ++index_;
    const int monthDays = DaysInMonth(month_, year_);
    // A step is shorter than any month, so one carry is enough: January 30 plus 3 is 33, less 31
    // is February 2.
    if (day_ > monthDays) {
        day_ -= monthDays;
        if (++month_ > kDecember) {
            month_ = 1;
            ++year_;
        }
    }
    WriteText();
}

void SuccessiveDrawDates::WriteText() {
    // The year's digits change once in a hundred draws: only the month and day are written
    // anew between.
    if (year_ == yearWritten_) {
        char* at = text_.data() + length_ - kMonthAndDay;
        at = PutTwoDigits(at, month_);
        *at++ = '-';
        PutTwoDigits(at, day_);
        return;
    }
    yearWritten_ = year_;
    char* at = text_.data();
    std::array<char, 12> year{};
    const auto written = std::to_chars(year.data(), year.data() + year.size(), year_).ptr;
    for (auto digits = written - year.data(); digits < kYearDigits; ++digits) {
        *at++ = '0';
    }
    for (const char* c = year.data(); c < written; ++c) {
        *at++ = *c;
    }
    *at++ = '-';
    at = PutTwoDigits(at, month_);
    *at++ = '-';
    at = PutTwoDigits(at, day_);
    // The short path above counts back from this length to find the month.
    length_ = static_cast<std::size_t>(at - text_.data());
}

}  // namespace history
