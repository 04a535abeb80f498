#pragma once
// The draw record format shared by the built-in record and a user's own file:
//   draw,date,n1,n2,n3,n4,n5,n6[,source]
// with '#' comment lines, an optional header line, ISO dates and source "published" or
// "reconstructed". ParseDrawRecord checks every line and names the first bad one; it
// changes nothing it is not given. FormatDrawRecord writes a record back in the same form.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/Draw.h"

namespace history {

enum class DrawSource { Unknown, Published, Reconstructed };

struct DrawRecord {
    std::vector<Draw> draws;           // draw 1 first
    std::vector<DrawSource> sources;   // one per draw; Unknown where the file has no source
};

struct ParseResult {
    std::optional<DrawRecord> record;  // set when the text is a valid record
    std::string error;                 // otherwise "line N: what is wrong"
};

constexpr int kMinimumRecordDraws = 208;

ParseResult ParseDrawRecord(std::string_view text);

// Writes `record` with a header comment `header` (each line prefixed with "# "), the
// column line and one line per draw, ISO dates computed from the draw calendar.
std::string FormatDrawRecord(const DrawRecord& record, std::string_view header);

// The record compiled into the program (history/data/draws.csv).
std::string_view BuiltInRecordText();

}  // namespace history
