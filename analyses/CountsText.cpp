#include "analyses/CountsText.h"

#include <string_view>

namespace analyses {

namespace {

// "17" or "17, 38": the numbers 1..47 whose count is `value`.
std::string NumbersWith(const figures::NumberCounts& counts, int value) {
    std::string text;
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        if (counts[static_cast<std::size_t>(n)] == value)
            text += (text.empty() ? "" : ", ") + std::to_string(n);
    }
    return text;
}

}  // namespace

std::string CountsText(const figures::NumberCounts& counts, int highest, int lowest) {
    const auto part = [&](std::string_view name, int value) {
        const std::string numbers = NumbersWith(counts, value);
        const bool several = numbers.find(',') != std::string::npos;
        return std::string(name) + ": " + std::to_string(value) +
               (numbers.empty() ? "" : (several ? " (numbers " : " (number ") + numbers + ")") +
               ".";
    };
    return part("Highest count", highest) + " " + part("Lowest count", lowest);
}

}  // namespace analyses
