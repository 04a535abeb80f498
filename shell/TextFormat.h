#pragma once
// Number texts as the screens draw them: right-aligned in fixed-width fields of blanks and
// the two-character labels written downwards under a chart's columns. Plain text only: what
// is drawn where is the screens' business; fixed-point decimals are figures::FixedText's.
#include <string>

namespace shell {

// `text` with leading blanks up to `width` characters; a longer text is kept whole.
inline std::string PadLeft(std::string text, int width) {
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// `text` cut to its first `width` characters.
inline std::string CutTo(std::string text, int width) {
    if (width >= 0 && static_cast<int>(text.size()) > width)
        text.resize(static_cast<std::size_t>(width));
    return text;
}

// `value` right-aligned in `width` characters; a longer number is kept whole.
inline std::string RightAligned(int value, int width) {
    return PadLeft(std::to_string(value), width);
}

// The two one-character texts of a number label written downwards: `number` right-aligned in
// two characters, the tens (a blank below 10) above the units.
struct VerticalLabel {
    std::string upper;
    std::string lower;
};
inline VerticalLabel VerticalNumberLabel(int number) {
    const std::string text = RightAligned(number, 2);
    return {text.substr(0, 1), text.substr(text.size() - 1, 1)};
}

}  // namespace shell
