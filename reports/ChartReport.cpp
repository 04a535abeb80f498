#include "figures/FairRange.h"
#include "figures/FrequencyChartFigures.h"
#include "history/DrawCalendar.h"
#include "history/DrawsText.h"
#include "reports/CountsFindings.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/Statistics.h"

namespace reports {

Report ChartReport(const history::DrawHistory& stores, int endIndex, const ReportRecord& record) {
    const figures::FrequencyChartFigures f = figures::ArchiveFrequencyFigures(stores, endIndex);
    const int draws = f.endIndex + 1;
    const figures::CountRange fair = figures::ChartFairRange(f);

    Report report;
    report.kind = "chart";
    report.title = "Frequency Chart";
    report.record = record.name;
    report.scope = DrawSpanText(0, f.endIndex) + " (" + history::DrawsText(draws) + ")";
    const std::string toText = DrawDateText(f.endIndex) + " (" + history::DrawsText(draws) + ")";
    report.facts = {{"from", "From", Cell::Text("Saturday January 12, 1991")},
                    {"to", "To", Cell::Text(toText)},
                    {"draws", "Draws", Cell::Int(draws)},
                    {"highest", "Highest count", Cell::Int(f.highest)},
                    {"lowest", "Lowest count", Cell::Int(f.lowest)},
                    {"fair_range_low", "Fair range (95 of 100 counts) from", Cell::Int(fair.lower)},
                    {"fair_range_high", "Fair range to", Cell::Int(fair.upper)},
                    {"factor", "Factor (pixels per count)", Cell::Real(f.factor, 3), true},
                    {"label_step", "Label step", Cell::Int(f.labelStep), true}};
    const std::string scope =
        draws == 1 ? "the first draw" : "the first " + history::DrawsText(draws);
    SetCountsFindings(report, f.counts, f.bars, draws, scope, fair);
    FinishReport(report, record, {"chart", 0, 0, 0, f.endIndex}, stores.TotalDraws);
    return report;
}

}  // namespace reports
