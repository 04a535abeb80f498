#include "app/ImportCommand.h"

#include <cstddef>
#include <ctime>
#include <iostream>
#include <optional>

#include "app/Fail.h"
#include "app/RecordSession.h"
#include "app/UndoWords.h"
#include "store/DataFolder.h"
#include "store/RecordFileStore.h"
#include "store/RecordFiles.h"
#include "store/RecordUndo.h"
#include "store/RecordVersions.h"
#include "store/RecordWriter.h"
#include "store/ResultsImport.h"
#include "store/VersionList.h"

namespace {

// Opens the record in use for a change, under the data folder's lock and the record's, so
// that no running copy saves an older record over the change. A damaged record is refused,
// not set aside: the change is not made on another record than the one the user has.
base::Status OpenForChange(RecordSession& session, const CommandLine& options,
                           const std::string& dataDir,
                           DamagedRecord damaged = DamagedRecord::Refuse) {
    std::string notice;
    std::string error;
    switch (session.Open(options.history, dataDir, notice, error, damaged)) {
        case RecordSession::Result::Open:
            if (!notice.empty())
                std::cerr << "tallyra: " << notice << std::endl;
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
              << ". The record it replaced is kept as a version in "
              << VersionsFolderFor(inUse.savePath) << "; tallyra --undo-save puts it back."
              << std::endl;
    return base::kExitDone;
}

int RunUndoSaveCommand(const CommandLine& options, const std::string& dataDir) {
    RecordSession session;
    if (const base::Status opened = OpenForChange(session, options, dataDir, DamagedRecord::Keep);
        !opened)
        return Fail(opened.error(), base::kExitError);
    RecordWriter writer = session.Writer();
    const UndoResult undone = UndoSave(writer, options.undoVersion);
    if (!undone.done)
        return Fail(undone.failure.reason, base::kExitError);
    std::cout << UndoneText(*undone.done, session.Record().savePath, "a second tallyra --undo-save")
              << std::endl;
    return base::kExitDone;
}

int RunListVersionsCommand(const CommandLine& options, const std::string& dataDir) {
    // Under the locks, what a run cut short left is tidied first; while another copy holds
    // them the versions are only read.
    RecordSession session;
    std::string path = RecordFilePath(options.history, dataDir);
    LinkRule links = options.history ? LinkRule::Follow : LinkRule::Refuse;
    std::string notice;
    std::string error;
    switch (session.Open(options.history, dataDir, notice, error, DamagedRecord::Keep)) {
        case RecordSession::Result::Open:
            path = session.Record().savePath;
            links = session.Record().links;
            break;
        case RecordSession::Result::HeldByAnother:
            if (!options.history) {
                if (const base::Status fit = CheckDataFolder(dataDir); !fit)
                    return Fail(fit.error(), base::kExitError);
            }
            break;
        case RecordSession::Result::Failed:
            return Fail(error, base::kExitError);
    }
    if (!notice.empty())
        std::cerr << "tallyra: " << notice << std::endl;
    const base::Result<std::vector<VersionEntry>> versions = ListVersions(path, links);
    if (!versions)
        return Fail(versions.error(), base::kExitError);
    if (versions->empty()) {
        std::cout << "No versions of " << path << " yet: every save, import and undo keeps the "
                  << "record it replaces as one, in " << VersionsFolderFor(path) << "."
                  << std::endl;
        return base::kExitDone;
    }
    std::cout << "Versions of " << path << " in " << VersionsFolderFor(path)
              << ", newest first (the last " << kKeptVersions
              << " are kept; tallyra --undo-save N puts back version N):\n";
    for (const VersionEntry& entry : *versions) {
        std::cout << "  " << entry.number << "  " << LocalTime(entry.kept) << "  " << entry.content
                  << (entry.change.empty() ? "" : "; " + entry.change) << '\n';
    }
    std::cout << std::flush;
    return base::kExitDone;
}
