#include "reports/DrawSelection.h"

#include <charconv>

#include "history/DrawCalendar.h"
#include "history/WrittenDates.h"

namespace reports {

base::Result<int> DrawIndexOf(std::string_view text, int totalDraws) {
    if (text.find('-') == std::string_view::npos) {
        int number = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (ec == std::errc() && end == text.data() + text.size() && number >= 1 &&
            number <= totalDraws) {
            return number - 1;
        }
        return base::Fail("there is no draw " + std::string(text) +
                          " (the record holds draws 1 to " + std::to_string(totalDraws) + ")");
    }
    // The calendar finds the draw of the date at once; the text names it only when it is that
    // draw's date in the ISO form, digit for digit.
    const base::Result<int> dated = history::DrawIndexOfWrittenDate(text);
    if (dated && *dated < totalDraws && history::IsoDate(history::DateOfDraw(*dated)) == text) {
        return *dated;
    }
    const std::string last = history::IsoDate(history::DateOfDraw(totalDraws - 1));
    return base::Fail("no draw was held on " + std::string(text) +
                      " (draws are on Wednesdays and Saturdays from 1991-01-12 to " + last + ")");
}

std::string DrawSpanText(int firstIndex, int lastIndex) {
    const std::string first = history::IsoDate(history::DateOfDraw(firstIndex));
    if (firstIndex == lastIndex) {
        return "draw " + std::to_string(firstIndex + 1) + ", " + first;
    }
    return "draws " + std::to_string(firstIndex + 1) + " to " + std::to_string(lastIndex + 1) +
           ", " + first + " to " + history::IsoDate(history::DateOfDraw(lastIndex));
}

std::string DrawDateText(int index) {
    std::string text = history::FormatDrawDate(history::DateOfDraw(index));
    for (std::size_t at = text.find("  "); at != std::string::npos; at = text.find("  ", at))
        text.erase(at, 1);
    return text;
}

}  // namespace reports
