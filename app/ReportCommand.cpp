#include "app/ReportCommand.h"

#include <iostream>

#include "app/DataFolder.h"
#include "app/RecordFiles.h"
#include "history/DrawHistory.h"
#include "reports/ReportWriters.h"
#include "reports/Reports.h"
#include "reports/TicketCheck.h"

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
    std::string notice;
    std::string dataDir;
    if (options.dataDir)
        dataDir = *options.dataDir;
    else if (const base::Result<std::string> folder = DefaultDataFolder(); folder)
        dataDir = *folder;
    else
        return Fail(folder.error(), kExitError);
    if (!options.history) {
        if (const base::Status fit = CheckDataFolder(dataDir); !fit)
            return Fail(fit.error(), kExitError);
    }
    const base::Result<RecordInUse> inUse =
        ChooseRecord(options.history, dataDir, DamagedRecord::Refuse, notice);
    if (!inUse) {
        return Fail(inUse.error(), kExitError);
    }
    const LoadedRecord* loaded = &inUse->loaded;
    reports::Report report;
    if (options.ticket) {
        report = reports::CheckTicket(loaded->record.draws, *options.ticket, loaded->origin);
    } else {
        const history::DrawHistory stores(loaded->record.draws);
        base::Result<reports::Report> built =
            reports::BuildReport(*options.report, stores, loaded->origin);
        if (!built) {
            return Fail(built.error(), kExitUsage);
        }
        report = std::move(*built);
    }
    std::cout << reports::WriteReport(report, options.format) << std::flush;
    if (!std::cout) {
        return Fail("cannot write the report to standard output", kExitError);
    }
    return 0;
}
