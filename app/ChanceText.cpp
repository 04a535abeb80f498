/*
 * Turns a screen's current selection into the chance text of the matching report. ChanceTextFor
 * handles the random set and the ticket itself and sends other screens through RequestFor, then
 * BuildReport, then reports::ChanceText. InstallChanceText hands this function to the shell, and a
 * second source to the ticket screen; both read the shared history at each call.
 */
#include "app/ChanceText.h"

#include <algorithm>

#include "analyses/CheckTicketScreen.h"
#include "reports/ReportWriters.h"
#include "reports/Reports.h"
#include "reports/TicketReports.h"
#include "reports/TicketScreen.h"
#include "shell/ScreenIds.h"
#include "shell/SharedState.h"

namespace {

using reports::ReportKind;

// The report kind each screen asks for, and what of the selection it takes.
std::optional<reports::ReportRequest> RequestFor(const shell::ChanceSelection& selection) {
    namespace screen = shell::screen;
    reports::ReportRequest request;
    switch (selection.screen) {
        case screen::FrequencyAnalyzer:
            // The fields are kind, tested number, period and draw text; what a report does not use
            // stays 0 or empty.
            request = {ReportKind::Frequency, 0, selection.timePeriod, {}};
            break;
        case screen::RegressionAnalyzer:
            request = {ReportKind::Regression, selection.testedNumber, 0, {}};
            break;
        case screen::ConjunctionAnalyzer:
            request = {ReportKind::Conjunction, selection.testedNumber, selection.timePeriod, {}};
            break;
        case screen::OverdueChart:
            request = {ReportKind::Overdue, 0, 0, {}};
            break;
        case screen::Patterns:
            request = {ReportKind::Patterns, selection.testedNumber, 0, {}};
            break;
        case screen::SkippingHabitTable:
            request = {ReportKind::Skips, selection.testedNumber, selection.timePeriod, {}};
            break;
        case screen::FrequencyChart:
            // Reports take the draw as a number counted from 1, while the selection holds an index
            // from 0: index 207 becomes "208".
            request = {ReportKind::Chart, 0, 0, std::to_string(selection.drawIndex + 1)};
            break;
        case screen::TrendGraph:
            request = {ReportKind::Trend, selection.testedNumber, 0,
                       std::to_string(selection.drawIndex + 1)};
            break;
        default:
            // Distinguishes a screen without a report from a valid request, so the caller can stop
            // before building one.
            return std::nullopt;
    }
    return request;
}

}  // namespace

std::string ChanceTextFor(const shell::ChanceSelection& selection) {
    const shell::SharedState& s = shell::State();
    const reports::ReportRecord record{s.ReportName, s.DrawSources};
    // This screen and CheckTicket must be dealt with before RequestFor, which has no case for them
    // and would leave their text empty.
    if (selection.screen == shell::screen::RandomGenerator) {
        // What tallyra --check-ticket prints of the set over every draw.
        figures::Combination ticket{};
        std::copy(selection.randomSet.begin(), selection.randomSet.end(), ticket.begin());
        // The last index is included, hence TotalDraws - 1.
        const reports::DrawRange everyDraw{0, s.History.TotalDraws - 1};
        return reports::ChanceText(reports::TicketReport(s.History.DrawArchive, record, everyDraw,
                                                         reports::kEveryDraw, ticket, std::nullopt,
                                                         std::nullopt));
    }
    if (selection.screen == shell::screen::CheckTicket)
        return reports::TicketScreenFigures(s.History.DrawArchive, record, selection.ticket)
            .fullText;
    const std::optional<reports::ReportRequest> request = RequestFor(selection);
    if (!request)
        return {};
    const base::Result<reports::Report> report = reports::BuildReport(*request, s.History, record);
    // A report that fails to build gives an empty string, the same as a screen without one; the
    // error itself is dropped.
    return report ? reports::ChanceText(*report) : std::string();
}

void InstallChanceText() {
    shell::SetChanceTextSource(ChanceTextFor);
    // Captures nothing and looks up the state on each call, so figures follow a history that
    // changes after installation.
    analyses::SetTicketFiguresSource([](const std::vector<int>& ticket) {
        const shell::SharedState& s = shell::State();
        return reports::TicketScreenFigures(s.History.DrawArchive, {s.ReportName, s.DrawSources},
                                            ticket);
    });
}
