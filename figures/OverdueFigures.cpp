#include "figures/OverdueFigures.h"

#include <algorithm>

namespace figures {
namespace {

constexpr int kBands = 5;
constexpr std::int64_t kExpectedUnits =  // 6/47 in rating units
    history::kNumbersPerDraw * kRatingUnit / history::kHighestNumber;
constexpr std::int64_t kHighestStart = -200;  // the highest rating's starting value
constexpr int kBarQuantum = 4;                // bar heights are multiples of this

static_assert(kRatingUnit % 104 == 0 && kRatingUnit % 52 == 0 && kRatingUnit % 26 == 0 &&
              kRatingUnit % 13 == 0 && kRatingUnit % 6 == 0 &&
              kRatingUnit % history::kHighestNumber == 0);

}  // namespace

OverdueFigures OverdueChartFigures(const history::DrawHistory& history) {
    RatingUnits raw{};
    for (int band = 1; band <= kBands; ++band) {
        NumberCounts counts{};
        for (int row = history::PeriodStartRow[band]; row < history::PeriodStartRow[band + 1];
             ++row)
            for (int n : history.TwoYearTable[row])
                ++counts[n];
        const std::int64_t perDraw = kRatingUnit / history::PeriodHalf[band];
        for (int n = 1; n <= history::kHighestNumber; ++n)
            raw[n] -= band * (counts[n] * perDraw - kExpectedUnits);
    }
    return OverdueFiguresOfRatings(raw);
}

OverdueFigures OverdueFiguresOfRatings(const RatingUnits& rawUnits) {
    OverdueFigures f;
    f.rawUnits = rawUnits;

    std::int64_t lowest = 0, highest = kHighestStart * kRatingUnit;
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        lowest = std::min(lowest, f.rawUnits[n]);
        highest = std::max(highest, f.rawUnits[n]);
    }
    const std::int64_t shift = std::min<std::int64_t>(lowest, 0);
    highest -= shift;
    lowest -= shift;

    const std::int64_t range = highest - lowest;
    f.scale = range > 0 ? static_cast<int>(kBarSpan * kRatingUnit / range) : 1;
    f.scale = std::max(f.scale, 1);

    f.shift = static_cast<double>(shift) / kRatingUnit;
    f.lowest = static_cast<double>(lowest) / kRatingUnit;
    f.highest = static_cast<double>(highest) / kRatingUnit;
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        const std::int64_t units = f.rawUnits[n] - shift;
        f.rawRating[n] = static_cast<double>(f.rawUnits[n]) / kRatingUnit;
        f.rating[n] = static_cast<double>(units) / kRatingUnit;
        const std::int64_t quanta = units * f.scale / (kBarQuantum * kRatingUnit);
        f.barHeight[n] = static_cast<int>(quanta) * kBarQuantum;
        f.bars[n] = BarOfHeight(f.barHeight[n], f.barHeight[n] != 0);
    }
    return f;
}

}  // namespace figures
