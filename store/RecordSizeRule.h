#pragma once
// The one size rule of a draw record, the same for a record that is loaded and for one that
// is about to be written (a save, an import): at most kMaximumRecordDraws draws, nearly ten
// thousand years of twice-weekly draws. A file larger than kMaximumRecordBytes is not read at
// all: no record within the rule comes near it (a draw's line is some 40 bytes), and reading
// a huge file only to refuse it would keep the user waiting. It knows no file and no screen.
#include <cstddef>
#include <cstdint>
#include <string>

namespace store {

constexpr std::size_t kMaximumRecordDraws = 1'000'000;
constexpr std::uintmax_t kMaximumRecordBytes = 128 * 1024 * 1024;

// "" when a record of `draws` draws keeps to the rule; otherwise why not, in words.
std::string RecordSizeProblem(std::size_t draws);

// The rule in words, for messages and the help: "at most 1,000,000 draws".
std::string RecordSizeRuleText();

}  // namespace store
