#include "figures/FixedText.h"

#include <cmath>
#include <cstdio>

namespace figures {

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value))
        return std::string(kNoValueText);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result = text;
    if (result.front() == '-' && result.find_first_not_of("-0.") == std::string::npos)
        result.erase(0, 1);
    return result;
}

std::string FixedField(double value, int decimals, int width) {
    std::string text = FixedText(value, decimals);
    const auto size = static_cast<std::size_t>(width < 0 ? 0 : width);
    if (text.size() < size)
        text.insert(0, size - text.size(), ' ');
    text.resize(size);
    return text;
}

}  // namespace figures
