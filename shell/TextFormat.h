#pragma once
// Number texts as the screens draw them: right-aligned in fixed-width fields of blanks,
// fixed-point decimals, and the two-character labels written downwards under a chart's
// columns. Plain text only: what is drawn where is the screens' business.
#include <cmath>
#include <cstdio>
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

// `value` in fixed-point notation rounded to `decimals` places, with a leading "-" when
// negative and at least one digit before the point (0.1234, -0.0689, 12.02). A negative value
// that rounds to zero is written without its sign ("0.00", not "-0.00"); a value that is not
// finite is written as "--.---".
inline std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value))
        return "--.---";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result = text;
    if (result.front() == '-' && result.find_first_not_of("-0.") == std::string::npos)
        result.erase(0, 1);
    return result;
}

// Fixed(value, decimals) padded with leading blanks to `width` and cut to `width`:
// -0.93 in 7 is "  -0.93".
inline std::string FixedField(double value, int decimals, int width) {
    return CutTo(PadLeft(Fixed(value, decimals), width), width);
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
