#pragma once
// Number texts as the screens draw them: right-aligned in fixed-width fields of blanks.
#include <string>

namespace shell {

// `value` right-aligned in `width` characters; a longer number is kept whole.
inline std::string RightAligned(int value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace shell
