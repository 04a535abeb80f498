#include "app/ReportCommand.h"

#include <iostream>

#include "history/DrawHistory.h"
#include "reports/ReportWriters.h"
#include "reports/Reports.h"
#include "reports/TicketCheck.h"
#include "store/DataFolder.h"
#include "store/RecordFiles.h"

namespace {

constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

int Fail(const std::string& message, int code) {
    std::cerr << "tallyra: " << message << std::endl;
    return code;
}

}  // namespace

int RunReportCommand(const CommandLine& options) {
    // The record in use, as an export reads it: a damaged saved record is left alone.
    std::string error, notice;
    std::string dataDir;
    if (options.dataDir)
        dataDir = *options.dataDir;
    else if (!DefaultDataFolder(dataDir, error))
        return Fail(error, kExitError);
    if (!options.history && !CheckDataFolder(dataDir, error))
        return Fail(error, kExitError);
    const std::optional<RecordInUse> inUse =
        ChooseRecord(options.history, dataDir, DamagedRecord::Refuse, notice, error);
    if (!inUse) {
        return Fail(error, kExitError);
    }
    const LoadedRecord* loaded = &inUse->loaded;
    reports::Report report;
    if (options.ticket) {
        report = reports::CheckTicket(loaded->record.draws, *options.ticket, loaded->origin);
    } else {
        const history::DrawHistory stores(loaded->record.draws);
        std::optional<reports::Report> built =
            reports::BuildReport(*options.report, stores, loaded->origin, error);
        if (!built) {
            return Fail(error, kExitUsage);
        }
        report = std::move(*built);
    }
    std::cout << reports::WriteReport(report, options.format) << std::flush;
    if (!std::cout) {
        return Fail("cannot write the report to standard output", kExitError);
    }
    return 0;
}
