#include "reports/FairDraws.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace reports {

int FairDraws::Below(int bound) {
    const std::uint64_t range = static_cast<std::uint64_t>(bound);
    const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % range;
    std::uint64_t value = engine_();
    while (value >= limit) {
        value = engine_();
    }
    return static_cast<int>(value % range);
}

history::Draw FairDraws::Next() {
    std::array<std::uint8_t, history::kHighestNumber> pool{};
    std::iota(pool.begin(), pool.end(), static_cast<std::uint8_t>(history::kLowestNumber));
    history::Draw draw{};
    // The first six steps of a Fisher-Yates shuffle.
    for (int i = 0; i < history::kNumbersPerDraw; ++i) {
        const int pick = i + Below(history::kHighestNumber - i);
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(pick)]);
        draw[static_cast<std::size_t>(i)] = pool[static_cast<std::size_t>(i)];
    }
    std::sort(draw.begin(), draw.end());
    return draw;
}

std::vector<history::Draw> FairDraws::Record(int count) {
    std::vector<history::Draw> record;
    record.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        record.push_back(Next());
    }
    return record;
}

}  // namespace reports
