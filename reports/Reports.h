#pragma once
// Building the report a request asks for, on the record in use: each kind's figures come
// from the figures layer, the same functions the screens draw from, with the tests of a
// fair draw beside them.
#include <optional>
#include <string>

#include "history/DrawHistory.h"
#include "reports/Report.h"
#include "reports/ReportKind.h"

namespace reports {

// The report, or empty with `error` set when the request does not fit the record (a date
// on which no draw was held).
std::optional<Report> BuildReport(const ReportRequest& request, const history::DrawHistory& stores,
                                  const std::string& record, std::string& error);

}  // namespace reports
