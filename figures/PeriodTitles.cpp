#include "figures/PeriodTitles.h"

#include <array>

namespace figures {
namespace {

// Indexed by TimePeriod 1..5 (index 0 unused).
constexpr std::array<std::string_view, 6> kPeriodTitles{
    "",
    "Past 2 Years - 208 Draws",
    "Past Year - 104 Draws",
    "Past 6 Months - 52 Draws",
    "Past 3 Months - 26 Draws",
    "Past 6 Weeks - 12 Draws",
};

}  // namespace

std::string_view PeriodTitle(int timePeriod) {
    return timePeriod >= 1 && timePeriod <= 5 ? kPeriodTitles[static_cast<std::size_t>(timePeriod)]
                                              : std::string_view();
}

std::string_view PeriodName(int timePeriod) {
    const std::string_view title = PeriodTitle(timePeriod);
    return title.substr(0, title.find(" - "));
}

}  // namespace figures
