/*
 * Hands a request to the builder of its kind, passing on only the parts of the selection that kind
 * takes. Chart and trend first turn their date into a draw index, and shapes into a range of
 * draws; if that fails, the caller gets the error and no report is built. Number and period are
 * passed on as they come, so the request must already hold valid ones.
 */
#include "reports/Reports.h"

#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/TicketReports.h"

namespace reports {

base::Result<Report> BuildReport(const ReportRequest& request, const history::DrawHistory& stores,
                                 const ReportRecord& record) {
    switch (request.kind) {
        case ReportKind::Frequency:
            return FrequencyReport(stores, request.period, record);
        case ReportKind::Regression:
            return RegressionReport(stores, request.number, record);
        case ReportKind::Conjunction:
            return ConjunctionReport(stores, request.number, request.period, record);
        case ReportKind::Overdue:
            return OverdueReport(stores, record);
        case ReportKind::Patterns:
            return PatternsReport(stores, request.number, record);
        case ReportKind::Skips:
            return SkipsReport(stores, request.number, request.period, record);
        // The braces limit the range to this case, as C++ allows no jump to a later label past its
        // initialization.
        case ReportKind::Shapes: {
            const base::Result<DrawRange> range =
                SelectDrawRange(stores.TotalDraws, request.period, request.date);
            if (!range) {
                return base::Fail(range.error());
            }
            return ShapesReport(stores.DrawArchive, record, *range, request.period);
        }
        case ReportKind::Chart:
        case ReportKind::Trend:
            break;
    }
    // Puts the option in front of the error, so a bad date reads "--to: ..." for chart and
    // "--from: ..." for trend.
    const std::string option(InfoOf(request.kind).dateOption);
    const base::Result<int> index = DrawIndexOf(request.date, stores.TotalDraws);
    if (!index) {
        return base::Fail(option + ": " + index.error());
    }
    if (request.kind == ReportKind::Chart) {
        return ChartReport(stores, *index, record);
    }
    return TrendReport(stores, request.number, *index, record);
}

}  // namespace reports
