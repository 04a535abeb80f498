#pragma once
// Reading a results file as people find them (a lottery's web page saved as CSV, a
// spreadsheet export, our own record format) into dated draws. The header row says which
// column holds what; names are compared in lower case with blanks and punctuation left out
// ("Draw Date" is "drawdate", "Ball 1" is "ball1"). It knows nothing of the record in use:
// whether a draw replaces, adds to or repeats a held one is the merge's business.
//
// What ReadResultsFile accepts:
//   - an optional UTF-8 byte-order mark; LF, CRLF or CR line ends; blank lines and lines
//     starting with '#' before and between rows;
//   - fields separated by commas, semicolons or tabs (the one the header row uses most),
//     each optionally in double quotes ("" inside quotes is one quote; a quoted field may
//     hold a separator or a line end);
//   - one date column: "date", "draw date", "drawing date", "draw day", "result date" or
//     "date drawn", with dates in the forms WrittenDates reads (1991-01-12, 1/12/1991,
//     January 12, 1991, ...);
//   - the six numbers in six columns, n1..n6, ball 1..ball 6, number 1..number 6 or
//     num1..num6, or in one column ("winning numbers", "numbers", "numbers drawn",
//     "results") as six numbers separated by blanks, dashes or commas; in any order;
//   - any other column, which is named in `ignoredColumns` and not read;
//   - rows in any order; a row whose fields are all empty is skipped.
// The header row is the first of the first ten lines that names the date and the numbers;
// lines above it (a title) are passed over. A file without one, or a row that is not a
// draw, is refused with "line N: what is wrong" (N the first line for a missing header).
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "history/Draw.h"

namespace history {

struct ResultsRow {
    int line = 0;       // where the row starts, counting from 1
    int drawIndex = 0;  // the draw its date is (0 = Saturday January 12, 1991)
    Draw numbers{};     // as the file gives them
};

struct ResultsFile {
    std::vector<ResultsRow> rows;             // in file order
    std::vector<std::string> ignoredColumns;  // header texts as written, in column order
};

// The rows of `text` when every row is a draw; otherwise "line N: what is wrong".
base::Result<ResultsFile> ReadResultsFile(std::string_view text);

}  // namespace history
