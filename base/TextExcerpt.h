#pragma once
// The excerpt of outside text (a field of a file, a word of a script) that a message quotes.
// It knows nothing of where the text came from or of how long a caller wants it.
#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// `text` as a message shows it: one line of plain ASCII. Control bytes, bytes of 0x80 and
// above and the backslash are written as escapes (\x01, \xC3, \\); the text is cut after
// `length` characters, escapes included, "..." marking the cut.
std::string Excerpt(std::string_view text, std::size_t length);

}  // namespace base
