#pragma once
// What a report says of the draws it covers when some are reconstructed: how many, that its
// figures then describe a reconstruction made to meet the published totals and not the
// official draws, and, from the table of published figures (BuiltInFigures.h), whether they
// rest on published totals (and so describe the real draws) or on the reconstruction (and so
// cannot show anything about them).
#include <string_view>

#include "reports/Report.h"
#include "reports/ReportRecord.h"

namespace reports {

// What a report's figures are made from: its kind and selection, and the DrawIndex span of
// the draws.
struct CoveredDraws {
    std::string_view kind;
    int number = 0;
    int period = 0;
    int firstIndex = 0;
    int lastIndex = 0;
};

// Where draw `drawIndex` of `record` comes from, as the record format words it
// ("published", "reconstructed", "entered", "imported"); empty when not known.
std::string SourceWord(const ReportRecord& record, int drawIndex);

// How many of the draws firstIndex..lastIndex of `record` are reconstructed.
int ReconstructedDraws(const ReportRecord& record, int firstIndex, int lastIndex);

// Sets `report.nature` and, when the covered draws include reconstructed ones, adds the
// note that says so (and what the figures rest on) to `report.notes`.
void DescribeRecordNature(Report& report, const ReportRecord& record, const CoveredDraws& covered);

}  // namespace reports
