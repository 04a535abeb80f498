#include "figures/FairRange.h"
#include "figures/FrequencyFigures.h"
#include "history/DrawsText.h"
#include "reports/CountsFindings.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/Statistics.h"

namespace reports {

Report FrequencyReport(const history::DrawHistory& stores, int period, const ReportRecord& record) {
    const figures::FrequencyFigures f = figures::FrequencyAnalyzerFigures(stores, period);
    const int draws = history::PeriodLength[static_cast<std::size_t>(period)];
    const figures::CountRange fair = figures::FrequencyFairRange(f);

    Report report;
    report.kind = "frequency";
    report.title = "Frequency Analyzer";
    report.record = record.name;
    report.scope = PeriodTitle(period) + " (" + NewestDrawsText(stores, draws) + ")";
    report.facts = {{"period", "Period", Cell::Int(period)},
                    {"draws", "Draws", Cell::Int(draws)},
                    {"highest", "Highest count", Cell::Int(f.highest)},
                    {"lowest", "Lowest count", Cell::Int(f.lowest)},
                    {"fair_range_low", "Fair range (95 of 100 counts) from", Cell::Int(fair.lower)},
                    {"fair_range_high", "Fair range to", Cell::Int(fair.upper)},
                    {"scale", "Scale (pixels per count)", Cell::Int(f.scale), true},
                    {"label_step", "Label step", Cell::Int(f.labelStep), true}};
    SetCountsFindings(report, f.counts, f.bars, draws,
                      "the " + history::DrawsText(draws) + " of the " + PeriodInWords(period),
                      fair);
    FinishReport(report, record,
                 {"frequency", 0, period, stores.TotalDraws - draws, stores.TotalDraws - 1},
                 stores.TotalDraws);
    return report;
}

}  // namespace reports
