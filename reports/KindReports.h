#pragma once
// One builder per report kind. Each takes its figures from the figures function its screen
// draws from, adds the tests of a fair draw, the verdict and its notes, and names the record
// and the draws it covers (and how many of them are reconstructed). The selections are those
// the command line or the screen has checked (number 1..47, period in range).
#include <cstdint>
#include <string>

#include "history/DrawHistory.h"
#include "reports/RecordNature.h"
#include "reports/Report.h"
#include "reports/ReportRecord.h"

namespace reports {

// The Monte-Carlo of the 'overdue' report: how many fair records, from which seed.
constexpr int kOverdueFairRecords = 10000;
constexpr std::uint64_t kOverdueSeed = 19910112;

Report FrequencyReport(const history::DrawHistory& stores, int period, const ReportRecord& record);
Report RegressionReport(const history::DrawHistory& stores, int number, const ReportRecord& record);
Report ConjunctionReport(const history::DrawHistory& stores, int number, int period,
                         const ReportRecord& record);
Report OverdueReport(const history::DrawHistory& stores, const ReportRecord& record,
                     int fairRecords = kOverdueFairRecords, std::uint64_t seed = kOverdueSeed);
Report PatternsReport(const history::DrawHistory& stores, int number, const ReportRecord& record);
Report SkipsReport(const history::DrawHistory& stores, int number, int period,
                   const ReportRecord& record);
// `endIndex` and `startIndex` are DrawIndex values of draws the stores hold.
Report ChartReport(const history::DrawHistory& stores, int endIndex, const ReportRecord& record);
Report TrendReport(const history::DrawHistory& stores, int number, int startIndex,
                   const ReportRecord& record);

// "Past 2 Years - 208 Draws", as the screens title the periods 1..5.
std::string PeriodTitle(int period);
// "past 2 years", "past 6 weeks": a period 1..5 in a sentence.
std::string PeriodInWords(int period);
// The DrawIndex span of the newest `draws` draws of the stores, as DrawSpanText writes it.
std::string NewestDrawsText(const history::DrawHistory& stores, int draws);

// What every report ends with: the note on looking at many screens (for a record of
// `recordDraws` draws) and, where the covered draws are reconstructed, what they are.
void FinishReport(Report& report, const ReportRecord& record, const CoveredDraws& covered,
                  int recordDraws);

}  // namespace reports
