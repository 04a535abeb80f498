#include <array>
#include <string_view>

#include "reports/CountsTable.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/Statistics.h"

namespace reports {

namespace {

constexpr std::array<std::string_view, 6> kPeriodTitles = {
    "",
    "Past 2 Years - 208 Draws",
    "Past Year - 104 Draws",
    "Past 6 Months - 52 Draws",
    "Past 3 Months - 26 Draws",
    "Past 6 Weeks - 12 Draws",
};

}  // namespace

std::string PeriodTitle(int period) {
    return period >= 1 && period <= 5 ? std::string(kPeriodTitles[static_cast<std::size_t>(period)])
                                      : std::string();
}

std::string NewestDrawsText(const history::DrawHistory& stores, int draws) {
    return DrawSpanText(stores.TotalDraws - draws, stores.TotalDraws - 1);
}

Table CountsTable(const figures::NumberCounts& counts, const figures::NumberBars& bars, int draws) {
    const double expected = draws * kShareOfNumber;
    Table table{"counts",
                "",
                {{"number", "Number"},
                 {"count", "Count"},
                 {"expected", "Expected"},
                 {"deviation", "Deviation"},
                 {"bar_top", "Bar top"}},
                {}};
    for (int n = 1; n <= figures::kNumbers; ++n) {
        const int count = counts[static_cast<std::size_t>(n)];
        table.rows.push_back({Cell::Int(n), Cell::Int(count), Cell::Real(expected, 2),
                              Cell::Real(count - expected, 2),
                              Cell::Int(bars[static_cast<std::size_t>(n)].top)});
    }
    return table;
}

}  // namespace reports
