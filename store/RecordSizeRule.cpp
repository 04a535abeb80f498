#include "store/RecordSizeRule.h"

namespace store {

namespace {

// 1000000 as "1,000,000".
std::string WithThousands(std::size_t value) {
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace

std::string RecordSizeRuleText() {
    return "at most " + WithThousands(kMaximumRecordDraws) + " draws";
}

std::string RecordSizeProblem(std::size_t draws) {
    if (draws <= kMaximumRecordDraws)
        return "";
    return "it would hold " + WithThousands(draws) + " draws, and a draw record holds " +
           RecordSizeRuleText();
}

}  // namespace store
