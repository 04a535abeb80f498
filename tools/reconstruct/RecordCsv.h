#pragma once
// RecordCsv writes a record in the program's record format: a header comment, the column
// line and one line per draw with its ISO date (two draws a week from Saturday January 12,
// 1991) and its source. It reads nothing.
#include <array>
#include <string>

#include "PublishedFacts.h"

namespace reconstruct {

std::string FormatRecordCsv(const Record& record, const std::array<bool, kDraws>& published,
                            std::uint64_t seed);

}  // namespace reconstruct
