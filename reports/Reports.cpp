#include "reports/Reports.h"

#include "reports/DrawSelection.h"
#include "reports/KindReports.h"

namespace reports {

std::optional<Report> BuildReport(const ReportRequest& request, const history::DrawHistory& stores,
                                  const std::string& record, std::string& error) {
    switch (request.kind) {
        case ReportKind::Frequency:
            return FrequencyReport(stores, request.period, record);
        case ReportKind::Regression:
            return RegressionReport(stores, request.number, record);
        case ReportKind::Conjunction:
            return ConjunctionReport(stores, request.number, request.period, record);
        case ReportKind::Overdue:
            return OverdueReport(stores, record);
        case ReportKind::Skips:
            return SkipsReport(stores, request.number, request.period, record);
        case ReportKind::Chart:
        case ReportKind::Trend:
            break;
    }
    const std::string option(InfoOf(request.kind).dateOption);
    const std::optional<int> index = DrawIndexOf(request.date, stores.TotalDraws, error);
    if (!index) {
        error = option + ": " + error;
        return std::nullopt;
    }
    if (request.kind == ReportKind::Chart) {
        return ChartReport(stores, *index, record);
    }
    return TrendReport(stores, request.number, *index, record);
}

}  // namespace reports
