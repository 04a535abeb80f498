#pragma once
// One builder per report kind. Each takes its figures from the figures function its screen
// draws from, adds the tests of a fair draw and names the record and the draws it covers.
// The selections are those the command line has checked (number 1..47, period in range).
#include <cstdint>
#include <string>

#include "history/DrawHistory.h"
#include "reports/Report.h"

namespace reports {

// The Monte-Carlo of the 'overdue' report: how many fair records, from which seed.
constexpr int kOverdueFairRecords = 10000;
constexpr std::uint64_t kOverdueSeed = 19910112;

Report FrequencyReport(const history::DrawHistory& stores, int period, const std::string& record);
Report RegressionReport(const history::DrawHistory& stores, int number, const std::string& record);
Report ConjunctionReport(const history::DrawHistory& stores, int number, int period,
                         const std::string& record);
Report OverdueReport(const history::DrawHistory& stores, const std::string& record,
                     int fairRecords = kOverdueFairRecords, std::uint64_t seed = kOverdueSeed);
Report SkipsReport(const history::DrawHistory& stores, int number, int period,
                   const std::string& record);
// `endIndex` and `startIndex` are DrawIndex values of draws the stores hold.
Report ChartReport(const history::DrawHistory& stores, int endIndex, const std::string& record);
Report TrendReport(const history::DrawHistory& stores, int number, int startIndex,
                   const std::string& record);

// "Past 2 Years - 208 Draws", as the screens title the periods 1..5.
std::string PeriodTitle(int period);
// "past 2 years", "past 6 weeks": a period 1..5 in a sentence.
std::string PeriodInWords(int period);
// The DrawIndex span of the newest `draws` draws of the stores, as DrawSpanText writes it.
std::string NewestDrawsText(const history::DrawHistory& stores, int draws);

}  // namespace reports
