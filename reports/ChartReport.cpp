#include "figures/FrequencyChartFigures.h"
#include "history/DrawCalendar.h"
#include "reports/CountsTable.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/Statistics.h"

namespace reports {

Report ChartReport(const history::DrawHistory& stores, int endIndex, const std::string& record) {
    const figures::FrequencyChartFigures f = figures::ArchiveFrequencyFigures(stores, endIndex);
    const int draws = f.endIndex + 1;

    Report report;
    report.kind = "chart";
    report.title = "Frequency Chart";
    report.record = record;
    report.scope = DrawSpanText(0, f.endIndex) + " (" + DrawCountText(draws) + ")";
    const std::string toText =
        history::FormatDrawCount(history::FormatDrawDate(history::DateOfDraw(f.endIndex)), draws);
    report.facts = {{"from", "From", Cell::Text("Saturday January 12, 1991")},
                    {"to", "To", Cell::Text(toText)},
                    {"draws", "Draws", Cell::Int(draws)},
                    {"highest", "Highest count", Cell::Int(f.highest)},
                    {"lowest", "Lowest count", Cell::Int(f.lowest)},
                    {"factor", "Factor (pixels per count)", Cell::Real(f.factor, 3)},
                    {"label_step", "Label step", Cell::Int(f.labelStep)}};
    SetCountsFindings(report, f.counts, f.bars, draws);
    return report;
}

}  // namespace reports
