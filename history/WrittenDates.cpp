/*
 * Reads a date text from left to right with a small cursor, then turns the calendar date into a
 * draw index by counting days from the first draw. DrawIndexOfWrittenDate strips a weekday, lets
 * ReadDateForms pick the form from how the text begins, and checks the result in stages: a real
 * date, the right weekday, not too early, a draw day. Where a reading may fail and another be
 * tried, it is done on a copy of the cursor, so the original still stands at the start.
 * DrawDayText goes the other way, from index to day.
 */
#include "history/WrittenDates.h"

#include <array>
#include <charconv>
#include <chrono>

#include "history/DrawCalendar.h"
#include "history/FieldText.h"

namespace history {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr sys_days kFirstDrawDay{
    year_month_day{std::chrono::year{kFirstDrawDate.year},
                   std::chrono::month{static_cast<unsigned>(kFirstDrawDate.month)},
                   std::chrono::day{static_cast<unsigned>(kFirstDrawDate.day)}}};

// A small cursor over a date text.
struct Cursor {
    // What is still unread; taking something shortens it from the front.
    std::string_view text;

    void SkipBlanks() {
        while (!text.empty() && (IsBlank(text.front())))
            text.remove_prefix(1);
    }
    // Leaves the text as it is when the character does not match, so optional punctuation can be
    // taken without looking at the result.
    bool Take(char c) {
        if (text.empty() || text.front() != c)
            return false;
        text.remove_prefix(1);
        return true;
    }
    std::string Letters() {
        std::string word;
        while (!text.empty() && IsLetter(text.front())) {
            word += Lower(text.front());
            text.remove_prefix(1);
        }
        return word;
    }
    // Counts up to one digit more than allowed, so that a longer run is refused and not cut:
    // Digits(1, 2) on "123" gives nothing and consumes nothing.
    std::optional<int> Digits(std::size_t least, std::size_t most) {
        std::size_t count = 0;
        while (count < text.size() && count < most + 1 && IsDigit(text[count]))
            ++count;
        if (count < least || count > most)
            return std::nullopt;
        int value = 0;
        // The result needs no check: the count is known to be all digits, and callers ask for nine
        // at most, which fits an int.
        std::from_chars(text.data(), text.data() + count, value);
        text.remove_prefix(count);
        return value;
    }
};

// True when `word`, in small letters, is `name` or its first three letters, in any case.
bool NamesOrAbbreviates(std::string_view word, std::string_view name) {
    // Also keeps the loop below within `name`, and refuses an empty word.
    if (word.size() > name.size() || (word.size() != name.size() && word.size() != 3))
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != Lower(name[i]))
            return false;
    }
    return true;
}

constexpr int kSeptember = 9;
// Two-digit years name 1991 to 2090.
constexpr int kFirstTwoDigitYear = 1991;

// 1..12 for a month's name or its first three letters ("sept" too), else 0.
int MonthNamed(std::string_view word) {
    // The position in MonthNames is the month's number, so entry 0 is passed over and 0 is free to
    // mean no month.
    for (int month = 1; month < static_cast<int>(MonthNames.size()); ++month) {
        if (NamesOrAbbreviates(word, MonthNames[static_cast<std::size_t>(month)]) ||
            (word == "sept" && month == kSeptember))
            return month;
    }
    return 0;
}

// 0..6 (0 = Sunday, as std::chrono::weekday counts) for a weekday's name or its first three
// letters, else -1.
int WeekdayNamed(std::string_view word) {
    for (int weekday = 0; weekday < static_cast<int>(WeekdayNames.size()); ++weekday) {
        if (NamesOrAbbreviates(word, WeekdayNames[static_cast<std::size_t>(weekday)]))
            return weekday;
    }
    return -1;
}

// The numbers as read, not yet checked against the calendar: February 30 gets this far and is
// refused by the caller.
struct WrittenDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// A year of four digits, or of two read as 1991 to 2090 (every draw of the game falls in
// 1991 or later): 91 is 1991, 90 is 2090.
std::optional<int> Year(Cursor& at) {
    Cursor digits = at;
    const std::optional<int> year = digits.Digits(2, 4);
    // The length comes from how far the copy moved, not from the value: "05" is the number 5 but
    // two digits long, and becomes 2005.
    const std::size_t count = at.text.size() - digits.text.size();
    if (!year || count == 3)
        return std::nullopt;
    at = digits;
    if (count == 4)
        return year;
    return *year >= kFirstTwoDigitYear % 100 ? 1900 + *year : 2000 + *year;
}

// True when nothing but a time of day follows a date, as spreadsheets and open-data portals
// write one: " 00:00", " 12:00:00 AM", "T00:00:00", "T00:00:00.000", " 00:00:00Z".
bool OnlyTimeOfDay(Cursor at) {
    if (at.text.empty())
        return true;
    // A time must be set off from the date by one of these, which also refuses a date followed by
    // stray characters.
    if (!at.Take('T') && !at.Take(' '))
        return false;
    at.SkipBlanks();
    if (!at.Digits(1, 2) || !at.Take(':') || !at.Digits(2, 2))
        return false;
    // Seconds may be absent, and a fraction is looked for only after seconds.
    if (at.Take(':')) {
        if (!at.Digits(2, 2))
            return false;
        if (at.Take('.') && !at.Digits(1, 9))
            return false;
    }
    // A zone: Z, or an offset from UTC (+01:00, -0500); the day written is the one read.
    if (!at.Take('Z') && (!at.text.empty() && (at.text.front() == '+' || at.text.front() == '-'))) {
        at.text.remove_prefix(1);
        if (!at.Digits(2, 2) || (at.Take(':') && !at.Digits(2, 2)))
            return false;
        // Takes the minutes of an offset written without a colon, as in -0500. The result is
        // ignored because "+01" has none; anything left over fails the last test.
        at.Digits(2, 2);
    }
    at.SkipBlanks();
    const std::string half = at.Letters();
    return at.text.empty() && (half.empty() || half == "am" || half == "pm");
}

// The date forms: 1991-01-12, 1/12/1991, Jan 12, 1991 and January 12 1991, and with the day
// first where the month is named (12 January 1991, 12-Jan-1991); each may be followed by a
// time of day.
std::optional<WrittenDate> ReadDateForms(Cursor at) {
    // A text that starts with a letter can only be the form with the month first, so a failure
    // here is final.
    if (const std::string word = at.Letters(); !word.empty()) {
        const int month = MonthNamed(word);
        at.Take('.');
        at.SkipBlanks();
        const std::optional<int> day = at.Digits(1, 2);
        at.Take(',');
        at.SkipBlanks();
        const std::optional<int> year = Year(at);
        // The parts are read in a row and judged together here; a part that failed consumed
        // nothing, and one failure refuses the whole.
        if (month == 0 || !day || !year || !OnlyTimeOfDay(at))
            return std::nullopt;
        return WrittenDate{*year, month, *day};
    }
    // On a copy, because "12 January 1991" and "1/12/1991" must be read again from their first
    // digit.
    Cursor iso = at;
    if (const auto year = iso.Digits(4, 4); year && iso.Take('-')) {
        const auto month = iso.Digits(1, 2);
        const bool dash = iso.Take('-');
        const auto day = iso.Digits(1, 2);
        if (!month || !dash || !day || !OnlyTimeOfDay(iso))
            return std::nullopt;
        return WrittenDate{*year, *month, *day};
    }
    // The month if a slash follows, otherwise the day before a named month.
    const auto first = at.Digits(1, 2);
    if (!first)
        return std::nullopt;
    if (at.Take('/')) {
        const auto day = at.Digits(1, 2);
        const bool slash = at.Take('/');
        const auto year = Year(at);
        if (!day || !slash || !year || !OnlyTimeOfDay(at))
            return std::nullopt;
        return WrittenDate{*year, *first, *day};
    }
    const bool dash = at.Take('-');
    if (!dash)
        at.SkipBlanks();
    const int month = MonthNamed(at.Letters());
    at.Take('.');
    // A dash before the month calls for one after it: 12-Jan-1991 is read, 12-Jan 1991 is not.
    if (dash && !at.Take('-'))
        return std::nullopt;
    at.SkipBlanks();
    const auto year = Year(at);
    if (month == 0 || !year || !OnlyTimeOfDay(at))
        return std::nullopt;
    return WrittenDate{*year, month, *first};
}

std::string IsoText(const year_month_day& date) {
    const auto two = [](unsigned v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(static_cast<int>(date.year())) + "-" +
           two(static_cast<unsigned>(date.month())) + "-" + two(static_cast<unsigned>(date.day()));
}

std::string DayText(sys_days day) {
    const std::size_t weekday = std::chrono::weekday(day).c_encoding();
    std::string name(WeekdayNames[weekday]);
    return name + " " + IsoText(year_month_day(day));
}

}  // namespace

base::Result<int> DrawIndexOfWrittenDate(std::string_view field) {
    Cursor at{field};
    int weekday = -1;
    // A copy again, as the first word may turn out to be a month, which ReadDateForms has to find
    // unread.
    Cursor afterWeekday = at;
    if (const std::string word = afterWeekday.Letters(); WeekdayNamed(word) >= 0) {
        afterWeekday.Take('.');
        afterWeekday.Take(',');
        afterWeekday.SkipBlanks();
        // "Sat 1/12/1991" or "Saturday, January 12, 1991"; "Mar 2, 1991" is a month.
        if (MonthNamed(word) == 0) {
            weekday = WeekdayNamed(word);
            at = afterWeekday;
        }
    }
    const std::optional<WrittenDate> written = ReadDateForms(at);
    // When nothing was read the zeros only fill the date; the test of `written` below refuses it
    // first.
    const year_month_day date{
        std::chrono::year{written ? written->year : 0},
        std::chrono::month{written ? static_cast<unsigned>(written->month) : 0},
        std::chrono::day{written ? static_cast<unsigned>(written->day) : 0}};
    // ok() is what catches numbers that fit a form but not the calendar, such as 2/30/1991 or
    // 13/1/1991.
    if (!written || !date.ok()) {
        return base::Fail(QuotedExcerpt(field) +
                          " is not a date (write it as 1991-01-12, 1/12/1991 or January 12, 1991)");
    }
    const sys_days day{date};
    const std::size_t trueWeekday = std::chrono::weekday(day).c_encoding();
    // Both sides count from 0 for Sunday; -1 means no weekday was written and nothing is compared.
    // "Sunday 1/12/1991" is refused with "1991-01-12 is a Saturday".
    if (weekday >= 0 && static_cast<std::size_t>(weekday) != trueWeekday) {
        return base::Fail(QuotedExcerpt(field) + ": " + IsoText(date) + " is a " +
                          std::string(WeekdayNames[trueWeekday]));
    }
    const auto days = (day - kFirstDrawDay).count();
    // Must come before the remainder is taken, which would be negative for an earlier day.
    if (days < 0) {
        return base::Fail(DayText(day) + " is before the first draw, " + DayText(kFirstDrawDay));
    }
    const auto offset = days % kDaysPerDrawPair;
    if (offset != 0 && offset != kWednesdayOffset) {
        return base::Fail(DayText(day) +
                          " is not a draw day (the draws are on Saturdays and Wednesdays)");
    }
    // Two draws to each full week, plus one for a Wednesday: 1991-01-23 is 11 days on, one week
    // and 4 days, so 1 * 2 + 1 = 3.
    return static_cast<int>(days / kDaysPerDrawPair * 2 + (offset == kWednesdayOffset ? 1 : 0));
}

std::string DrawDayText(int drawIndex) {
    // Undoes the sum above: index 3 is one pair and one draw over, 7 + 4 = 11 days after the first
    // draw, Wednesday 1991-01-23.
    const int pairs = drawIndex / 2;
    return DayText(kFirstDrawDay + std::chrono::days{pairs * kDaysPerDrawPair +
                                                     (drawIndex % 2) * kWednesdayOffset});
}

}  // namespace history
