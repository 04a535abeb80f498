#include "app/ReportCommand.h"

#include <iostream>

#include "app/Fail.h"
#include "app/FairRecordOption.h"
#include "app/TicketCommand.h"
#include "history/DrawHistory.h"
#include "reports/ReportWriters.h"
#include "reports/Reports.h"
#include "store/RecordFiles.h"

int RunReportCommand(const CommandLine& options, const std::string& dataDir) {
    // The record in use, as an export reads it: a damaged saved record is left alone.
    const base::Result<RecordInUse> inUse = ReadRecordInUse(options.history, dataDir);
    if (!inUse)
        return Fail(inUse.error(), base::kExitError);
    const LoadedRecord* loaded = &inUse->loaded;
    LoadedRecord simulated;
    if (options.fairRecordSeed) {
        simulated = SimulatedFairRecord(*options.fairRecordSeed,
                                        FairRecordDraws(*loaded, options.fairRecordDraws));
        loaded = &simulated;
    }
    reports::Report report;
    if (options.ticket || options.filterShare || options.backtest) {
        base::Result<reports::Report> built = BuildTicketCommandReport(
            options, loaded->record, {loaded->origin, loaded->record.sources});
        if (!built) {
            return Fail(built.error(), base::kExitUsage);
        }
        report = std::move(*built);
    } else {
        const history::DrawHistory stores(loaded->record.draws);
        base::Result<reports::Report> built =
            reports::BuildReport(*options.report, stores, {loaded->origin, loaded->record.sources});
        if (!built) {
            return Fail(built.error(), base::kExitUsage);
        }
        report = std::move(*built);
    }
    std::cout << reports::WriteReport(report, options.format) << std::flush;
    if (!std::cout) {
        return Fail("cannot write the report to standard output", base::kExitError);
    }
    return base::kExitDone;
}
