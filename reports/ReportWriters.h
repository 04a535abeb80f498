#pragma once
// Writing a Report as an aligned text table (every line at most 80 columns; the screens'
// pixel figures left out), as CSV (the items' table: one header row, one row per item,
// RFC 4180 quoting, every row with the count of reconstructed draws) or as JSON (everything,
// through nlohmann-json); and the report's chance text, which a screen's "Is This Beyond
// Chance?" dialog shows and the text report ends with. Layout only: no figure is computed
// here.
#include <string>
#include <vector>

#include "reports/Report.h"
#include "reports/ReportKind.h"
#include "reports/Wording.h"

namespace reports {

constexpr int kTextWidth = 80;

std::string WriteText(const Report& report);
std::string WriteCsv(const Report& report);
std::string WriteJson(const Report& report);
std::string WriteReport(const Report& report, OutputFormat format);

// The title line: "Frequency Analyzer - the built-in record - Past 2 Years - 208 Draws (...)".
std::string TitleLine(const Report& report);
// The chance text's paragraphs: the title line (when `withTitle`), the verdict, its notes.
std::vector<std::string> ChanceParagraphs(const Report& report, bool withTitle);
// The paragraphs of ChanceParagraphs(report, true), one blank line between them: what a
// screen's "Is This Beyond Chance?" shows, and (past the title line at its top) how the text
// report ends.
std::string ChanceText(const Report& report);
// A real in fixed-point notation with `decimals` places, rounded as the screens round it
// (figures::FixedText: "-0.93"; "-0.00" is written "0.00"); a value that is not finite is a
// missing cell, "-".
std::string FormatFixed(double value, int decimals);

}  // namespace reports
