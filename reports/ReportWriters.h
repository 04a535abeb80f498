#pragma once
// Writing a Report as an aligned text table (every line at most 80 columns), as CSV (the
// first table: one header row, one row per item, RFC 4180 quoting) or as JSON (everything,
// through nlohmann-json). Layout only: no figure is computed here.
#include <string>

#include "reports/Report.h"
#include "reports/ReportKind.h"

namespace reports {

constexpr int kTextWidth = 80;

std::string WriteText(const Report& report);
std::string WriteCsv(const Report& report);
std::string WriteJson(const Report& report);
std::string WriteReport(const Report& report, OutputFormat format);

// "p = 0.67", "p = 0.014", "p < 0.001": a p-value as the text report and the closing
// sentence show it.
std::string FormatP(double p);
// A real in fixed-point notation with `decimals` places, rounded as the screens round it
// (figures::FixedText: "-0.93"; "-0.00" is written "0.00"); a value that is not finite is a
// missing cell, "-".
std::string FormatFixed(double value, int decimals);

}  // namespace reports
