#pragma once
// Building the report a request asks for, on the record in use: each kind's figures come
// from the figures layer, the same functions the screens draw from, with the tests of a
// fair draw beside them.
#include <string>

#include "base/Result.h"
#include "history/DrawHistory.h"
#include "reports/Report.h"
#include "reports/ReportKind.h"
#include "reports/ReportRecord.h"

namespace reports {

// The report, or why the request does not fit the record (a date on which no draw was
// held).
base::Result<Report> BuildReport(const ReportRequest& request, const history::DrawHistory& stores,
                                 const ReportRecord& record);

}  // namespace reports
