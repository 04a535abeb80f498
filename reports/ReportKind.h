#pragma once
// The report kinds and output formats, by name, as the command line spells them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace reports {

enum class ReportKind {
    Frequency,
    Regression,
    Conjunction,
    Overdue,
    Patterns,
    Skips,
    Chart,
    Trend,
    Shapes
};
enum class OutputFormat { Text, Csv, Json };

// What each kind takes from the command line.
struct ReportKindInfo {
    ReportKind kind;
    std::string_view name;
    bool takesNumber;
    int highestPeriod;            // 0: no --period; else --period 1..highestPeriod
    std::string_view dateOption;  // "--to", "--from" or empty
    std::string_view summary;     // one line for --help
    bool dateOptional = false;    // the date option may be left out
    int defaultPeriod = 1;        // the period when --period is left out
};

inline constexpr std::array<ReportKindInfo, 9> kReportKinds{{
    {ReportKind::Frequency, "frequency", false, 5, "", "count of each number over the period"},
    {ReportKind::Regression, "regression", true, 0, "",
     "the five periods' regression rows of the number"},
    {ReportKind::Conjunction, "conjunction", true, 5, "",
     "how often each other number was drawn with the number"},
    {ReportKind::Overdue, "overdue", false, 0, "",
     "the 47 ratings before and after the shift, and the bar heights"},
    {ReportKind::Patterns, "patterns", true, 0, "",
     "numbers back in the next draw, and the number's own repeats"},
    {ReportKind::Skips, "skips", true, 6, "", "the number's gap histogram (0..98 and 99+ draws)"},
    {ReportKind::Chart, "chart", false, 0, "--to",
     "counts from the first draw up to the draw DATE"},
    {ReportKind::Trend, "trend", true, 0, "--from",
     "the number's trend points over up to 600 draws from DATE"},
    {ReportKind::Shapes, "shapes", false, 6, "--to",
     "every combination shape's exact shares beside the draws'", true, 6},
}};

constexpr const ReportKindInfo& InfoOf(ReportKind kind) {
    for (const ReportKindInfo& info : kReportKinds) {
        if (info.kind == kind) {
            return info;
        }
    }
    return kReportKinds[0];
}

constexpr std::optional<ReportKind> ReportKindNamed(std::string_view name) {
    for (const ReportKindInfo& info : kReportKinds) {
        if (info.name == name) {
            return info.kind;
        }
    }
    return std::nullopt;
}

// One report as asked for: its kind and the selection its kind takes.
struct ReportRequest {
    ReportKind kind = ReportKind::Frequency;
    int number = 0;    // 1..47 for the kinds that take --number, else 0
    int period = 0;    // 1..5 (1..6 for skips) for the kinds that take --period, else 0
    std::string date;  // --to (chart) or --from (trend): an ISO date or a draw number
};

}  // namespace reports
