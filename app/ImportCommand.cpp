#include "app/ImportCommand.h"

#include <cstddef>
#include <iostream>
#include <optional>

#include "app/Fail.h"
#include "app/RecordSession.h"
#include "app/SaveUndo.h"
#include "store/RecordFileStore.h"
#include "store/RecordFiles.h"
#include "store/RecordWriter.h"
#include "store/ResultsImport.h"

namespace {

// Opens the record in use for a change, under the data folder's lock and the record's, so
// that no running copy saves an older record over the change. A damaged record is refused,
// not set aside: the change is not made on another record than the one the user has.
base::Status OpenForChange(RecordSession& session, const CommandLine& options,
                           const std::string& dataDir) {
    std::string notice;
    std::string error;
    switch (session.Open(options.history, dataDir, notice, error, DamagedRecord::Refuse)) {
        case RecordSession::Result::Open:
            return base::Ok();
        case RecordSession::Result::HeldByAnother:
            return base::Fail(
                error +
                "; close it first, so that it does not save its own record over the change");
        case RecordSession::Result::Failed:
            break;
    }
    return base::Fail(error);
}

std::string RecordInUseText(const CommandLine& options, const RecordInUse& inUse) {
    if (options.history)
        return "the --history file " + inUse.savePath;
    if (inUse.loaded.origin == "the built-in record")
        return "the built-in record (saved as " + inUse.savePath + ")";
    return "the data folder's saved record " + inUse.savePath;
}

std::string DrawsText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " draw" : " draws");
}

}  // namespace

int RunImportCommand(const CommandLine& options, const std::string& dataDir) {
    // A dry run takes no lock and makes nothing, not even the data folder.
    RecordSession session;
    std::optional<RecordInUse> dryRunRecord;
    if (options.dryRun) {
        base::Result<RecordInUse> chosen = ReadRecordInUse(options.history, dataDir);
        if (!chosen)
            return Fail(chosen.error(), base::kExitError);
        dryRunRecord = std::move(*chosen);
    } else if (const base::Status opened = OpenForChange(session, options, dataDir); !opened) {
        return Fail(opened.error(), base::kExitError);
    }
    const RecordInUse& inUse = options.dryRun ? *dryRunRecord : session.Record();

    const base::Result<shell::ImportPlan> planned =
        PlanResultsImport(inUse.loaded.record, *options.importFile);
    if (!planned)
        return Fail(planned.error() + "; nothing was imported", base::kExitError);
    const shell::ImportPlan& plan = *planned;
    std::cout << "Import of " << *options.importFile << " into " << RecordInUseText(options, inUse)
              << ":\n";
    for (const std::string& line : plan.summary)
        std::cout << line << '\n';
    if (options.dryRun) {
        std::cout << "Dry run: nothing was written." << std::endl;
        return base::kExitDone;
    }
    if (!plan.changesRecord) {
        std::cout << "Nothing to save: the record already holds every draw of the file."
                  << std::endl;
        return base::kExitDone;
    }
    RecordFileStore store(session.Writer(), inUse.loaded.record.sources, {});
    if (const base::Status saved = store.SaveImport(plan); !saved)
        return Fail(saved.error() + "; nothing was imported", base::kExitError);
    std::cout << "Saved " << inUse.savePath << ": " << DrawsText(plan.merged.draws.size())
              << ". The record it replaced is kept as " << PreviousPath(inUse.savePath)
              << "; tallyra --undo-save puts it back." << std::endl;
    return base::kExitDone;
}

int RunUndoSaveCommand(const CommandLine& options, const std::string& dataDir) {
    RecordSession session;
    if (const base::Status opened = OpenForChange(session, options, dataDir); !opened)
        return Fail(opened.error(), base::kExitError);
    const base::Result<std::string> undone =
        UndoSave(session.Record().savePath, "a second tallyra --undo-save");
    if (!undone)
        return Fail(undone.error(), base::kExitError);
    std::cout << *undone << std::endl;
    return base::kExitDone;
}
