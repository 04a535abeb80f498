#pragma once
// Fixed-point texts of figures, one rounding rule for the screens and the reports alike: a
// factor, a correlation or an expected count reads the same wherever it is shown. Text
// only: where it is drawn or which column it fills is the screen's or the report's business.
#include <string>
#include <string_view>

namespace figures {

// The text of a figure that has no value: a correlation where the hits have no spread, or a
// value that is not finite.
inline constexpr std::string_view kNoValueText = "--.---";

// `value` in fixed-point notation rounded to `decimals` places (as printf's "%.*f" rounds
// the double), with a leading "-" when negative and at least one digit before the point
// (0.1234, -0.0689, 12.02). A negative value that rounds to zero is written without its sign
// ("0.00", not "-0.00"); a value that is not finite is written kNoValueText.
std::string FixedText(double value, int decimals);

// FixedText(value, decimals) with leading blanks up to `width` characters and cut to
// `width`: -0.93 in 7 is "  -0.93", 1234.5678 to 2 places in 6 is "1234.5".
std::string FixedField(double value, int decimals, int width);

}  // namespace figures
