#include "reports/Wording.h"

#include <cmath>

#include "figures/FixedText.h"

namespace reports {

Tier TierOf(double p) {
    if (p >= kOftenLevel)
        return Tier::Often;
    if (p >= kFairLevel)
        return Tier::LessCommon;
    return Tier::Unusual;
}

std::string TierWords(Tier tier, std::string_view compared) {
    switch (tier) {
        case Tier::Often:
            return "within what a fair draw often gives";
        case Tier::LessCommon:
            return "less common than usual for a fair draw, but not below the 1-in-100 level: "
                   "among many " +
                   std::string(compared) + " such figures turn up by chance";
        case Tier::Unusual:
            break;
    }
    return "unusual for a fair draw";
}

bool WithinChance(double p) {
    return p >= kFairLevel;
}

namespace {

// `p` to `decimals` places, cut instead of rounded where rounding would reach a threshold
// that p is below.
std::string ThresholdSafe(double p, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double shown = std::round(p * scale) / scale;
    for (const double threshold : {kFairLevel, kOftenLevel}) {
        if (p < threshold && shown >= threshold * (1.0 - 1e-12))
            shown = std::floor(p * scale) / scale;
    }
    return figures::FixedText(shown, decimals);
}

}  // namespace

std::string PValueText(double p) {
    if (p < 0.001)
        return "< 0.001";
    if (p >= 0.1)
        return ThresholdSafe(p, 2);
    if (p >= 0.005 && p < 0.02)
        return ThresholdSafe(p, 4);
    return ThresholdSafe(p, 3);
}

std::string FormatP(double p) {
    const std::string text = PValueText(p);
    return text.front() == '<' ? "p " + text : "p = " + text;
}

std::string WithThousands(std::int64_t value) {
    // The magnitude as unsigned, so that the least int64 has one too.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = std::to_string(magnitude);
    for (int i = static_cast<int>(text.size()) - 3; i > 0; i -= 3)
        text.insert(static_cast<std::size_t>(i), ",");
    return value < 0 ? "-" + text : text;
}

std::string OneInText(double chance) {
    if (!(chance > 0.0))
        return "never";
    // Beyond a million million the figure says no more than "less than".
    constexpr double kLargest = 1e12;
    if (chance < 1.0 / kLargest)
        return "less than 1 in " + WithThousands(static_cast<std::int64_t>(kLargest));
    double n = 1.0 / chance;
    if (n < 100.0 && std::fabs(n - std::round(n)) > 1e-9 * n)
        return "1 in " + figures::FixedText(n, 1);
    // Three significant figures for large N (an exact whole N, as 1 / 10,737,573, stays).
    if (n >= 100000.0 && std::fabs(n - std::round(n)) > 1e-6 * n) {
        const double step = std::pow(10.0, std::floor(std::log10(n)) - 2);
        n = std::round(n / step) * step;
    }
    return "1 in " + WithThousands(std::llround(n));
}

std::string PercentText(double share, int decimals) {
    const double percent = 100.0 * share;
    if (percent > 0.0 && percent < 0.01) {
        const int shown = 1 - static_cast<int>(std::floor(std::log10(percent)));
        return figures::FixedText(percent, shown) + "%";
    }
    std::string text = figures::FixedText(percent, decimals);
    if (share < 1.0 && text.starts_with("100")) {  // not quite certain
        text = "more than 99" + (decimals > 0 ? "." + std::string(decimals, '9') : "");
    }
    return text + "%";
}

std::string HowOftenText(double p, bool upperBound, int simulated) {
    const std::string about = upperBound ? "at most " : "about ";
    const auto times = [&](long count, const char* in) {
        return about + (count == 1 ? std::string("once") : std::to_string(count) + " times") +
               " in " + in;
    };
    if (simulated > 0 && p <= 1.0 / (simulated + 1.0) + 1e-12)
        return "less than once in " + WithThousands(simulated);
    if (p >= 0.995)
        return upperBound ? "often" : "almost always";
    if (p >= 0.0095)
        return times(std::lround(100.0 * p), "100");
    if (p >= 0.00095)
        return times(std::lround(1000.0 * p), "1,000");
    const std::string oneIn = OneInText(p);
    return oneIn.starts_with("less") ? oneIn : about + oneIn;
}

std::string TimesText(int count) {
    if (count == 1)
        return "once";
    if (count == 2)
        return "twice";
    return std::to_string(count) + " times";
}

std::string ListText(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

std::string NumbersText(const std::vector<int>& numbers) {
    std::vector<std::string> items;
    for (const int n : numbers)
        items.push_back(std::to_string(n));
    return (numbers.size() == 1 ? "number " : "numbers ") + ListText(items);
}

int SignificantDecimals(double value, int least) {
    if (!(value > 0.0) || value >= 0.01)
        return least;
    return std::max(least, 2 - static_cast<int>(std::floor(std::log10(value))));
}

std::string ExpectedText(double expected) {
    return figures::FixedText(expected, SignificantDecimals(expected, 2));
}

}  // namespace reports
