/*
 * Reads the record in use, swaps in a simulated one if a seed was given, and writes the result
 * out.
 */
#include "app/ExportCommand.h"

#include "app/Fail.h"
#include "app/FairRecordOption.h"
#include "store/RecordFiles.h"

namespace app {

int RunExportCommand(const CommandLine& options, const std::string& dataDir) {
    const base::Result<store::RecordInUse> inUse = store::ReadRecordInUse(options.history, dataDir);
    if (!inUse)
        return Fail(inUse.error(), base::kExitError);
    // The record in use is read even with a seed, because its size is the default draw count; if
    // it cannot be read, the export fails.
    const store::LoadedRecord exported =
        options.fairRecordSeed
            ? SimulatedFairRecord(*options.fairRecordSeed,
                                  FairRecordDraws(inUse->loaded, options.fairRecordDraws))
            : inUse->loaded;
    if (const base::Status written = store::ExportRecord(exported, *options.exportHistory);
        !written)
        return Fail(written.error(), base::kExitError);
    return base::kExitDone;
}

}  // namespace app
