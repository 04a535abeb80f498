#include "history/ResultsFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace history {
namespace {

struct ExpectedRow {
    int line;
    int drawIndex;
    Draw numbers;
};

struct ShapeCase {
    const char* name;
    std::string text;
    std::vector<ExpectedRow> rows;
    std::vector<std::string> ignored;
};

constexpr Draw kDraw1{5, 17, 18, 19, 22, 24};
constexpr Draw kDraw2{12, 13, 21, 32, 35, 42};
constexpr Draw kDraw2Shuffled{42, 12, 35, 13, 21, 32};

// Each shape found in practice gives the same draws: draw 1 (index 0) and draw 2 (index 1).
const std::vector<ShapeCase>& ShapeCases() {
    static const std::vector<ShapeCase> cases = {
        {"newest first, US dates, one dashed column, a bonus",
         "Draw Date,Winning Numbers,Bonus\r\n01/16/1991,42-12-35-13-21-32,7\r\n"
         "1/12/1991,5-17-18-19-22-24,3\r\n",
         {{2, 1, kDraw2Shuffled}, {3, 0, kDraw1}},
         {"Bonus"}},
        {"semicolons, quoted, six ball columns, a jackpot with a comma",
         "\"Date\";\"Ball 1\";\"Ball 2\";\"Ball 3\";\"Ball 4\";\"Ball 5\";\"Ball 6\";\"Jackpot\"\n"
         "1991-01-12;5;17;18;19;22;24;\"$4,000,000\"\n1991-1-16;12;13;21;32;35;42;\"$1,5\"\n",
         {{2, 0, kDraw1}, {3, 1, kDraw2}},
         {"Jackpot"}},
        {"tabs, long dates after a weekday, number columns",
         "Drawing Date\tNumber 1\tNumber 2\tNumber 3\tNumber 4\tNumber 5\tNumber 6\n"
         "Saturday, January 12, 1991\t5\t17\t18\t19\t22\t24\n"
         "Wed Jan 16 1991\t12\t13\t21\t32\t35\t42\n",
         {{2, 0, kDraw1}, {3, 1, kDraw2}},
         {}},
        {"our own record format, byte-order mark, comments",
         "\xEF\xBB\xBF# Tallyra draw history\ndraw,date,n1,n2,n3,n4,n5,n6,source\n"
         "1,1991-01-12,5,17,18,19,22,24,published\n# a comment\n"
         "2,1991-01-16,12,13,21,32,35,42,reconstructed\n",
         {{3, 0, kDraw1}, {5, 1, kDraw2}},
         {"draw", "source"}},
        {"CR line ends, a quoted prize table over two lines, blank rows",
         "DATE,NUM1,NUM2,NUM3,NUM4,NUM5,NUM6,Prize Table\r\r"
         "\"Jan. 12, 1991\",05,17,18,19,22,24,\"6 of 6: $1\r5 of 6: $2\"\r,,,,,,,\r"
         "\"Jan 16, 1991\",12,13,21,32,35,42,\r",
         {{3, 0, kDraw1}, {6, 1, kDraw2}},
         {"Prize Table"}},
        {"a title and a note above the header row",
         "Ohio Lottery: Super Lotto results\nAs of January 1991\n\nDate,Numbers\n"
         "1991-01-12,5 17 18 19 22 24\n1991-01-16,12 13 21 32 35 42\n",
         {{5, 0, kDraw1}, {6, 1, kDraw2}},
         {}},
        {"a numbers column headed Result, ISO 8601 date-times, an extra number",
         "draw_date,result,extra\n1991-01-12T00:00:00.000,05 17 18 19 22 24,3\n"
         "1991-01-16 00:00:00,12 13 21 32 35 42,4\n",
         {{2, 0, kDraw1}, {3, 1, kDraw2}},
         {"extra"}},
        {"nine title lines above the header, two-digit years",
         "t1\nt2\nt3\nt4\nt5\nt6\nt7\nt8\nt9\nDate,Numbers\n1/12/91,5 17 18 19 22 24\n"
         "16-Jan-91,12 13 21 32 35 42\n",
         {{11, 0, kDraw1}, {12, 1, kDraw2}},
         {}},
        {"one column of comma-separated numbers, weekday before a US date, Sept",
         "Draw #,Date,Numbers\n1,\"Sat 1/12/1991\",\"5, 17, 18, 19, 22, 24\"\n"
         "300,\"Wednesday, Sept 30, 1992\",\"1 2 3 4 5 6\"\n",
         {{2, 0, kDraw1}, {3, 179, {1, 2, 3, 4, 5, 6}}},
         {"Draw #"}},
    };
    return cases;
}

TEST(ResultsFile, ReadsEveryShapeFoundInPractice) {
    for (const ShapeCase& c : ShapeCases()) {
        SCOPED_TRACE(c.name);
        const base::Result<ResultsFile> result = ReadResultsFile(c.text);
        ASSERT_TRUE(result) << result.error();
        ASSERT_EQ(result->rows.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(result->rows[i].line, c.rows[i].line) << "row " << i;
            EXPECT_EQ(result->rows[i].drawIndex, c.rows[i].drawIndex) << "row " << i;
            EXPECT_EQ(result->rows[i].numbers, c.rows[i].numbers) << "row " << i;
        }
        EXPECT_EQ(result->ignoredColumns, c.ignored);
    }
}

TEST(ResultsFile, RefusesWhatIsNotADrawNamingTheLine) {
    const std::string good = "1991-01-12,5,17,18,19,22,24\n";
    const std::string header = "date,n1,n2,n3,n4,n5,n6\n";
    const std::string kLookedAt =
        "no header row in lines 1 to 2 (the header row is one of the first 10 lines that are not "
        "blank or comments); ";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "the file holds no header row and no draws"},
        {header, "the file holds no draws"},
        {"day,n1,n2,n3,n4,n5,n6\n" + good,
         kLookedAt + "line 1: the header row names no date column (such as \"Date\" or \"Draw "
                     "Date\"); it names \"day\", \"n1\", \"n2\", \"n3\", \"n4\", \"n5\", \"n6\""},
        {"date,n1,n2,n3,n4,n5,bonus\n" + good,
         kLookedAt + "line 1: the header row names no column for number 6 of six"},
        {"date,bonus\n1991-01-12,5\n",
         kLookedAt + "line 1: the header row names no column of numbers (such as \"Winning "
                     "Numbers\" or \"Ball 1\" to \"Ball 6\"); it names \"date\", \"bonus\""},
        {header + good + "1991-01-17,1,2,3,4,5,6\n",
         "line 3: Thursday 1991-01-17 is not a draw day (the draws are on Saturdays and "
         "Wednesdays)"},
        {header + "1991-01-12,1,2,3,4,5,48\n", "line 2: number 48 is outside 1..47"},
        {header + "1991-01-12,0,2,3,4,5,6\n", "line 2: number 0 is outside 1..47"},
        {header + "1991-01-12,1,2,3,4,5,1\n", "line 2: number 1 is repeated"},
        {header + "1991-01-12,1,2,3,4,5,x\n", "line 2: \"x\" is not a number"},
        {header + "1991-01-12,1,2,3\n", "line 2: expected at least 7 fields, found 4"},
        {"date,winning numbers\n1991-01-12,1-2-3-4-5\n",
         "line 2: expected six numbers in \"winning numbers\", found 5 (\"1-2-3-4-5\")"},
        {"date,winning numbers\n1991-01-12,\"1-2-3-4-5-6\n",
         "line 2: a quoted field is not closed"},
        // A quote in the middle of a field: "4"7 is neither 47 nor 4.
        {header + "1991-01-12,5,17,18,19,22,\"2\"4\n",
         "line 2: a quote in the middle of a field (\"\"2\"4\"); quote the whole field, or none of "
         "it"},
        {header + "1991-01-12,5,17,18,19,22,2\"4\n",
         "line 2: a quote in the middle of a field (\"2\"\"); quote the whole field, or none of "
         "it"},
        // The header row is looked for in the first ten lines, and the message says so.
        {"t1\nt2\nt3\nt4\nt5\nt6\nt7\nt8\nt9\nt10\nDate,Numbers\n1/12/91,5 17 18 19 22 24\n",
         "no header row in lines 1 to 10 (the header row is one of the first 10 lines that are not "
         "blank or comments); line 1: the header row names no date column (such as \"Date\" or "
         "\"Draw Date\"); it names \"t1\""},
        // A seventh number column is seven numbers, as in one column; a bonus is not.
        {"date,n1,n2,n3,n4,n5,n6,n7\n" + good,
         "line 1: the header row names a number column beyond the sixth (\"n7\"), and a draw has "
         "six numbers (a bonus or extra number is read only as a column named so, and ignored)"},
        {"Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Ball 7\n" + good,
         "line 1: the header row names a number column beyond the sixth (\"Ball 7\"), and a draw "
         "has six numbers (a bonus or extra number is read only as a column named so, and "
         "ignored)"},
        {"date,winning numbers\n1991-01-12,1-2-3-4-5-6-7\n",
         "line 2: expected six numbers in \"winning numbers\", found 7 (\"1-2-3-4-5-6-7\")"},
        // An unquoted comma in a date cuts it in two.
        {"Draw Date,Winning Numbers\nJan 12, 1991,5-17-18-19-22-24\n",
         "line 2: the date \"Jan 12, 1991\" is cut in two by the comma in it, which separates the "
         "fields; put the date in double quotes"},
    };
    for (const auto& [text, error] : cases) {
        const base::Result<ResultsFile> result = ReadResultsFile(text);
        EXPECT_FALSE(result) << text;
        EXPECT_EQ(result.error(), error) << text;
    }
}

TEST(ResultsFile, RowsStartingWithAHashAreNamedNotDroppedSilently) {
    const base::Result<ResultsFile> result = ReadResultsFile(
        "# a title\nDate,Numbers\n1991-01-12,5 17 18 19 22 24\n"
        "#1991-01-16,12 13 21 32 35 42\n# a note\n");
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(result->rows.size(), 1u);
    EXPECT_EQ(result->commentLines, (std::vector<int>{4, 5}));
}

}  // namespace
}  // namespace history
