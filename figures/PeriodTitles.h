#pragma once
// The five time periods by name, as the period charts title them ("Past 2 Years - 208
// Draws") and as the regression rows and the reports name them ("Past 2 Years"). Texts only;
// which rows a period covers is the draw stores' business (history::PeriodStartRow).
#include <string_view>

namespace figures {

// The title of TimePeriod 1..5, "Past 6 Weeks - 12 Draws"; empty for any other period.
std::string_view PeriodTitle(int timePeriod);

// The period's name, its title before " - ": "Past 6 Weeks"; empty for any other period.
std::string_view PeriodName(int timePeriod);

}  // namespace figures
