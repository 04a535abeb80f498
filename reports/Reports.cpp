#include "reports/Reports.h"

namespace reports {

std::optional<Report> BuildReport(const ReportRequest& request, const history::DrawHistory& stores,
                                  const std::string& record, std::string& error) {
    (void)stores;
    (void)record;
    error = "--report " + std::string(InfoOf(request.kind).name) + " is not available yet";
    return std::nullopt;
}

}  // namespace reports
