#include "figures/FrequencyFigures.h"
#include "reports/CountsTable.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/Statistics.h"

namespace reports {

Report FrequencyReport(const history::DrawHistory& stores, int period, const std::string& record) {
    const figures::FrequencyFigures f = figures::FrequencyAnalyzerFigures(stores, period);
    const int draws = history::PeriodLength[static_cast<std::size_t>(period)];

    Report report;
    report.kind = "frequency";
    report.title = "Frequency Analyzer";
    report.record = record;
    report.scope = PeriodTitle(period) + " (" + NewestDrawsText(stores, draws) + ")";
    report.facts = {{"period", "Period", Cell::Int(period)},
                    {"draws", "Draws", Cell::Int(draws)},
                    {"highest", "Highest count", Cell::Int(f.highest)},
                    {"lowest", "Lowest count", Cell::Int(f.lowest)},
                    {"scale", "Scale (pixels per count)", Cell::Int(f.scale)},
                    {"label_step", "Label step", Cell::Int(f.labelStep)}};
    SetCountsFindings(report, f.counts, f.bars, draws);
    return report;
}

}  // namespace reports
