#include "history/WrittenDates.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace history {
namespace {

TEST(WrittenDates, EachFormNamesTheDrawOfItsDay) {
    // Leap day 1992 is draw index 118, Wednesday September 30, 1992 index 179, and January
    // 4, 1997 index 624.
    const std::vector<std::pair<std::string, int>> dates = {
        {"1992-02-29", 118},
        {"2/29/1992", 118},
        {"02/29/1992", 118},
        {"Feb 29, 1992", 118},
        {"February 29 1992", 118},
        {"Saturday February 29, 1992", 118},
        {"SAT, FEB 29, 1992", 118},
        {"Wednesday, September 30, 1992", 179},
        {"Wed Sept. 30, 1992", 179},
        {"Saturday January  4, 1997", 624},  // the date text the screens show
        {"4 January 1997", 624},
        {"04-Jan-1997", 624},
        {"1/4/1997 12:00:00 AM", 624},
        {"1997-01-04T00:00:00", 624},
        {"Jan 4, 1997 00:00", 624},
        {"1991-01-12", 0},
        // Two-digit years, 1991 to 2090; ISO 8601 date-times as open-data portals write them.
        {"1/4/97", 624},
        {"04-Jan-97", 624},
        {"Jan 4, 97", 624},
        {"1/12/91", 0},
        {"1997-01-04T00:00:00.000", 624},
        {"1997-01-04 00:00:00", 624},
        {"1997-01-04T00:00:00Z", 624},
        {"1997-01-04T00:00:00+01:00", 624},
    };
    for (const auto& [date, index] : dates) {
        const base::Result<int> read = DrawIndexOfWrittenDate(date);
        ASSERT_TRUE(read) << date << ": " << read.error();
        EXPECT_EQ(*read, index) << date;
    }
}

TEST(WrittenDates, RefusesWhatIsNoDrawDaySayingWhy) {
    const std::string form =
        " is not a date (write it as 1991-01-12, 1/12/1991 or January 12, 1991)";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1991-01-17",
         "Thursday 1991-01-17 is not a draw day (the draws are on Saturdays and "
         "Wednesdays)"},
        {"1991-01-09", "Wednesday 1991-01-09 is before the first draw, Saturday 1991-01-12"},
        {"Wednesday, January 12, 1991",
         "\"Wednesday, January 12, 1991\": 1991-01-12 is a Saturday"},
        {"1991-02-30", "\"1991-02-30\"" + form},
        {"13/01/1991", "\"13/01/1991\"" + form},  // month first: there is no month 13
        {"1/12/901", "\"1/12/901\"" + form},      // a year of two digits or four
        {"1991-1-12T", "\"1991-1-12T\"" + form},
        {"1/12/1991 noon", "\"1/12/1991 noon\"" + form},
        {"Smarch 12, 1991", "\"Smarch 12, 1991\"" + form},
        {"Janu 12, 1991", "\"Janu 12, 1991\"" + form},  // a name or its first three letters
        {"", "\"\"" + form},
    };
    for (const auto& [date, message] : cases) {
        const base::Result<int> read = DrawIndexOfWrittenDate(date);
        EXPECT_FALSE(read) << date;
        EXPECT_EQ(read.error(), message) << date;
    }
}

TEST(WrittenDates, TwoDigitYearsNameTheYearsFrom1991To2090) {
    for (const auto& [two, four] : {std::pair{"1/12/91", "1/12/1991"},
                                    {"1/1/00", "1/1/2000"},
                                    {"1/4/90", "1/4/2090"},
                                    {"1/5/90", "1/5/2090"}}) {
        const base::Result<int> shortYear = DrawIndexOfWrittenDate(two);
        const base::Result<int> longYear = DrawIndexOfWrittenDate(four);
        EXPECT_EQ(shortYear.ok(), longYear.ok()) << two;
        if (shortYear && longYear)
            EXPECT_EQ(*shortYear, *longYear) << two;
        else
            EXPECT_EQ(shortYear.error().substr(shortYear.error().find(' ')),
                      longYear.error().substr(longYear.error().find(' ')))
                << two;
    }
}

TEST(WrittenDates, DrawDayTextNamesWeekdayAndIsoDate) {
    EXPECT_EQ(DrawDayText(0), "Saturday 1991-01-12");
    EXPECT_EQ(DrawDayText(625), "Wednesday 1997-01-08");
}

}  // namespace
}  // namespace history
