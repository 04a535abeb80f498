#include "figures/SkipFigures.h"

#include <algorithm>

#include "history/Draw.h"
#include "history/DrawHistory.h"

namespace figures {

namespace {

constexpr int kAllDraws = 6;

// Indexed by TimePeriod 1..6 (index 0 unused).
constexpr std::array<std::string_view, 7> kPeriodLabels{
    "",
    "  Past 2 Years - 208 Draws        ",
    "     Past Year - 104 Draws          ",
    "  Past 6 Months - 52 Draws        ",
    "  Past 3 Months - 26 Draws        ",
    "  Past 6 Weeks - 12 Draws         ",
    "  Draws since January 12, 1991",
};

void CountGap(SkipHistogram& histogram, int gap) {
    ++histogram[static_cast<std::size_t>(std::min(gap, kPooledSkip))];
}

}  // namespace

int SkipWindowLength(int timePeriod, int totalDraws) {
    if (timePeriod == kAllDraws)
        return totalDraws;
    if (timePeriod < 1 || timePeriod > kAllDraws)
        return 0;
    return history::PeriodLength[static_cast<std::size_t>(timePeriod)];
}

SkipHistogram CountSkips(std::span<const history::Draw> archive, int number, int windowLength) {
    SkipHistogram histogram{};
    const int total = static_cast<int>(archive.size());
    const int firstInWindow = total - windowLength + 1;  // draw numbers from 1
    int last = 0;                                        // draw of the previous appearance
    for (int d = 1; d <= total; ++d) {
        if (!history::Holds(archive[static_cast<std::size_t>(d - 1)], number))
            continue;
        const int gap = d - last - 1;
        last = d;
        if (d >= firstInWindow)
            CountGap(histogram, gap);
    }
    if (last < total)
        CountGap(histogram, total - last);
    return histogram;
}

std::string_view SkipPeriodLabel(int timePeriod) {
    if (timePeriod < 1 || timePeriod > kAllDraws)
        return {};
    return kPeriodLabels[static_cast<std::size_t>(timePeriod)];
}

}  // namespace figures
