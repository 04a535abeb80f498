#pragma once
// Building the report a request asks for, on the record in use: each kind's figures come
// from the figures layer, the same functions the screens draw from, with the tests of a
// fair draw beside them.
#include <span>
#include <string>

#include "base/Result.h"
#include "history/DrawHistory.h"
#include "history/DrawRecord.h"
#include "reports/Report.h"
#include "reports/ReportKind.h"

namespace reports {

// The report, or why the request does not fit the record (a date on which no draw was
// held). `sources` are the draws' sources, for the reports that say how many of their draws
// are reconstructed.
base::Result<Report> BuildReport(const ReportRequest& request, const history::DrawHistory& stores,
                                 const std::string& record,
                                 std::span<const history::DrawSource> sources = {});

}  // namespace reports
