#pragma once
// Reading a results file as people find them (a lottery's web page saved as CSV, a
// spreadsheet export, our own record format) into dated draws. The header row says which
// column holds what; names are compared in lower case with blanks and punctuation left out
// ("Draw Date" is "drawdate", "Ball 1" is "ball1"). It knows nothing of the record in use:
// whether a draw replaces, adds to or repeats a held one is the merge's business.
//
// What ReadResultsFile accepts:
//   - an optional UTF-8 byte-order mark; LF, CRLF or CR line ends; blank lines; lines
//     starting with '#' above the header row, and rows starting with '#' after it, which are
//     passed over and named in `commentLines` (the summary reports them, never a silent drop);
//   - fields separated by commas, semicolons or tabs (the one the header row uses most),
//     each optionally in double quotes ("" inside quotes is one quote; a quoted field may
//     hold a separator or a line end); a quote anywhere else in a field ("4"7, 4"7) is
//     refused;
//   - one date column: "date", "draw date", "drawing date", "draw day", "result date" or
//     "date drawn", with dates in the forms WrittenDates reads (1991-01-12, 1/12/1991,
//     January 12, 1991, ...);
//   - the six numbers in six columns, n1..n6, ball 1..ball 6, number 1..number 6 or
//     num1..num6, or in one column ("winning numbers", "numbers", "numbers drawn",
//     "results", "result") as six numbers separated by blanks, dashes or commas; in any
//     order; a number column beyond the sixth (n7, ball 7, number 7) is refused as seven
//     numbers are in one column;
//   - dates as WrittenDates reads them, ISO 8601 date-times too (1991-01-12T00:00:00.000);
//   - any other column (a bonus, an extra, a jackpot), which is named in `ignoredColumns`
//     and not read;
//   - rows in any order; a row whose fields are all empty is skipped.
// The header row is the first of the first kMostHeaderLines lines (blank lines and '#' lines
// not counted) that names the date and the numbers; up to nine lines above it (a title, a
// note) are passed over. A file without one is refused naming the lines looked at; a row that
// is not a draw with "line N: what is wrong" (a date cut in two by an unquoted comma, "Jan 8,
// 1997" in a comma file, is named as such).
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "history/Draw.h"

namespace history {

// The header row is one of this many first lines that are not blank or comments.
constexpr int kMostHeaderLines = 10;

struct ResultsRow {
    int line = 0;       // where the row starts, counting from 1
    int drawIndex = 0;  // the draw its date is (0 = Saturday January 12, 1991)
    Draw numbers{};     // as the file gives them
};

struct ResultsFile {
    std::vector<ResultsRow> rows;             // in file order
    std::vector<std::string> ignoredColumns;  // header texts as written, in column order
    std::vector<int> commentLines;            // rows after the header starting with '#'
};

// The rows of `text` when every row is a draw; otherwise "line N: what is wrong".
base::Result<ResultsFile> ReadResultsFile(std::string_view text);

}  // namespace history
