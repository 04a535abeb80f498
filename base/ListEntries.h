#pragma once
// The entries of a short list a person writes on the command line or in a file ("sum 120-170,
// odd 2-4" or one entry a line): split at commas, semicolons and line ends, a '#' starting a
// comment to the end of its line, blanks around each entry cut and empty entries left out.
// It knows nothing of what an entry means.
#include <string_view>
#include <vector>

namespace base {

std::vector<std::string_view> ListEntries(std::string_view text);

// `text` without the blanks, tabs and carriage returns at either end.
std::string_view TrimmedBlanks(std::string_view text);

}  // namespace base
