#pragma once
// Holm's step-down adjustment of p-values for having made several comparisons at once:
// valid whatever the comparisons' dependence (the shapes of a combination are not
// independent of one another). The smallest of m p-values is multiplied by m, the next by
// m - 1, and so on, each adjusted p at least the one before it and at most 1.
#include <algorithm>
#include <numeric>
#include <vector>

namespace reports {

inline std::vector<double> HolmAdjusted(const std::vector<double>& p) {
    const std::size_t m = p.size();
    std::vector<std::size_t> order(m);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return p[a] < p[b]; });
    std::vector<double> adjusted(m);
    double highest = 0.0;
    for (std::size_t rank = 0; rank < m; ++rank) {
        highest = std::max(highest, std::min(1.0, static_cast<double>(m - rank) * p[order[rank]]));
        adjusted[order[rank]] = highest;
    }
    return adjusted;
}

}  // namespace reports
