#include "reports/FairColdestRatings.h"

#include <algorithm>
#include <map>

#include "figures/OverdueFigures.h"
#include "history/DrawHistory.h"
#include "history/FairRecord.h"
#include "reports/KindReports.h"

namespace reports {

std::vector<ColdestRatingCount> SimulateColdestRatings(int fairRecords, std::uint64_t seed) {
    history::FairDrawGenerator fair(seed);
    std::map<std::int64_t, int> counts;
    std::vector<history::Draw> record(history::kRecentSlots);
    for (int i = 0; i < fairRecords; ++i) {
        for (history::Draw& draw : record) {
            draw = fair.NextDraw();
        }
        const history::DrawHistory simulated(record);
        const figures::OverdueFigures f = figures::OverdueChartFigures(simulated);
        ++counts[*std::max_element(f.rawUnits.begin() + 1, f.rawUnits.end())];
    }
    std::vector<ColdestRatingCount> ratings;
    for (const auto& [units, records] : counts) {
        ratings.push_back({units, records});
    }
    return ratings;
}

int FairRecordsAsCold(int fairRecords, std::uint64_t seed, std::int64_t units) {
    std::vector<ColdestRatingCount> simulated;
    std::span<const ColdestRatingCount> ratings = ShippedColdestRatings();
    if (fairRecords != kOverdueFairRecords || seed != kOverdueSeed) {
        simulated = SimulateColdestRatings(fairRecords, seed);
        ratings = simulated;
    }
    int asCold = 0;
    for (const ColdestRatingCount& rating : ratings) {
        if (rating.units >= units) {
            asCold += rating.records;
        }
    }
    return asCold;
}

}  // namespace reports
