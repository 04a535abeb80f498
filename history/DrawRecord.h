#pragma once
// The draw record format shared by the built-in record and a user's own file:
//   draw,date,n1,n2,n3,n4,n5,n6[,source]
// with '#' comment lines, an optional column line, ISO dates and source "published",
// "reconstructed", "entered" or "imported". ParseDrawRecord checks every line and gives the
// record or the reason naming the first bad one; it changes nothing it is not given.
// FormatDrawRecord writes a record back in the same form. Turning a record into the stores is
// DrawHistory's job (DrawHistory(record.draws)).
//
// What ParseDrawRecord accepts:
//   - an optional UTF-8 byte-order mark, and LF, CRLF or CR line ends;
//   - comment lines, whose first character is '#', anywhere;
//   - one optional column line before the first draw: the names draw,date,n1..n6 with or
//     without ",source";
//   - one line per draw, draw 1 first, numbered 1, 2, 3, ... and dated by the draw
//     calendar (yyyy-mm-dd); six distinct numbers 1..47, kept in the order given; the source
//     word (in any case) may be left out or left empty (DrawSource::Unknown). Blanks around
//     a field are ignored;
//   - blank lines anywhere.
// A data line longer than kMaximumLineLength characters is rejected as such. The record
// must hold at least kMinimumRecordDraws draws. A message quotes at most a short excerpt of
// a field, with control and non-ASCII bytes escaped (\x01).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "history/Draw.h"
#include "history/DrawHistory.h"

namespace history {

// Published and Reconstructed mark the built-in draws; Entered marks a draw saved on the
// data-entry grid, Imported one taken from a results file (tallyra --import).
enum class DrawSource { Unknown, Published, Reconstructed, Entered, Imported };

struct DrawRecord {
    std::vector<Draw> draws;          // draw 1 first
    std::vector<DrawSource> sources;  // one per draw; Unknown where the file has no source
};

// The word the record format gives a source ("published", ...); empty for Unknown.
std::string_view SourceWord(DrawSource source);

constexpr int kMinimumRecordDraws = kRecentSlots;  // enough to fill the two-year table
constexpr std::size_t kMaximumLineLength = 1000;

// The record `text` holds, or why it is none: "line N: what is wrong" (N counts from 1), or
// what the whole record lacks ("the file holds no draws").
base::Result<DrawRecord> ParseDrawRecord(std::string_view text);

// Writes `record` with a header comment `header` (each of its lines prefixed with "# ", an
// empty line written as "#"), the column line and one line per draw, ISO dates computed
// from the draw calendar. The source column is written unless every source is Unknown; a
// draw whose source is Unknown (or missing from `sources`) is written without it.
// ParseDrawRecord gives the record back unchanged.
std::string FormatDrawRecord(const DrawRecord& record, std::string_view header);

// The record compiled into the program (history/data/draws.csv).
std::string_view BuiltInRecordText();

}  // namespace history
