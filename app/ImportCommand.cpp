#include "app/ImportCommand.h"

#include <cstddef>
#include <ctime>
#include <iostream>
#include <optional>

#include "app/Fail.h"
#include "history/DrawsText.h"
#include "store/DataFolder.h"
#include "store/RecordFileStore.h"
#include "store/RecordFiles.h"
#include "store/RecordSession.h"
#include "store/RecordUndo.h"
#include "store/RecordVersions.h"
#include "store/RecordWriter.h"
#include "store/ResultsImport.h"
#include "store/UndoWords.h"
#include "store/VersionList.h"

namespace app {

namespace {

// Opens the record in use for a change, under the data folder's lock and the record's, so
// that no running copy saves an older record over the change. A damaged record is refused,
// not set aside: the change is not made on another record than the one the user has.
base::Status OpenForChange(store::RecordSession& session, const CommandLine& options,
                           const std::string& dataDir,
                           store::DamagedRecord damaged = store::DamagedRecord::Refuse) {
    const base::Result<store::RecordSession::Opened> opened =
        session.Open(options.history, dataDir, damaged);
    if (!opened)
        return base::Fail(opened.error());
    if (!opened->heldByAnother.empty()) {
        return base::Fail(
            opened->heldByAnother +
            "; close it first, so that it does not save its own record over the change");
    }
    if (!opened->notice.empty())
        std::cerr << "tallyra: " << opened->notice << std::endl;
    return base::Ok();
}

std::string RecordInUseText(const CommandLine& options, const store::RecordInUse& inUse) {
    if (options.history)
        return "the --history file " + inUse.savePath;
    if (inUse.loaded.origin == "the built-in record")
        return "the built-in record (saved as " + inUse.savePath + ")";
    return "the data folder's saved record " + inUse.savePath;
}

}  // namespace

int RunImportCommand(const CommandLine& options, const std::string& dataDir) {
    // A dry run takes no lock and makes nothing, not even the data folder.
    store::RecordSession session;
    std::optional<store::RecordInUse> dryRunRecord;
    if (options.dryRun) {
        base::Result<store::RecordInUse> chosen = store::ReadRecordInUse(options.history, dataDir);
        if (!chosen)
            return Fail(chosen.error(), base::kExitError);
        dryRunRecord = std::move(*chosen);
    } else if (const base::Status opened = OpenForChange(session, options, dataDir); !opened) {
        return Fail(opened.error(), base::kExitError);
    }
    const store::RecordInUse& inUse = options.dryRun ? *dryRunRecord : session.Record();

    const base::Result<history::MergedRecord> planned =
        store::PlanResultsImport(inUse.loaded.record, *options.importFile);
    if (!planned)
        return Fail(planned.error() + "; nothing was imported", base::kExitError);
    const history::MergedRecord& plan = *planned;
    std::cout << "Import of " << *options.importFile << " into " << RecordInUseText(options, inUse)
              << ":\n";
    for (const std::string& line : history::SummaryLines(plan.summary))
        std::cout << line << '\n';
    if (options.dryRun) {
        std::cout << "Dry run: nothing was written." << std::endl;
        return base::kExitDone;
    }
    if (!plan.summary.ChangesRecord()) {
        std::cout << "Nothing to save: the record already holds every draw of the file."
                  << std::endl;
        return base::kExitDone;
    }
    store::RecordFileStore store(session.Writer(), inUse.loaded.record.sources, {});
    if (const base::Status saved = store.SaveImport(plan); !saved)
        return Fail(saved.error() + "; nothing was imported", base::kExitError);
    std::cout << "Saved " << inUse.savePath << ": " << history::DrawsText(plan.record.draws.size())
              << ". The record it replaced is kept as a version in "
              << store::VersionsFolderFor(inUse.savePath) << "; tallyra --undo-save puts it back."
              << std::endl;
    return base::kExitDone;
}

int RunUndoSaveCommand(const CommandLine& options, const std::string& dataDir) {
    store::RecordSession session;
    if (const base::Status opened =
            OpenForChange(session, options, dataDir, store::DamagedRecord::Keep);
        !opened)
        return Fail(opened.error(), base::kExitError);
    store::RecordWriter writer = session.Writer();
    const store::UndoResult undone = store::UndoSave(writer, options.undoVersion);
    if (!undone.done)
        return Fail(undone.failure.reason, base::kExitError);
    std::cout << store::UndoneText(*undone.done, session.Record().savePath,
                                   "a second tallyra --undo-save")
              << std::endl;
    return base::kExitDone;
}

int RunListVersionsCommand(const CommandLine& options, const std::string& dataDir) {
    // Under the locks, what a run cut short left is tidied first; while another copy holds
    // them the versions are only read.
    store::RecordSession session;
    std::string path = store::RecordFilePath(options.history, dataDir);
    store::LinkRule links = options.history ? store::LinkRule::Follow : store::LinkRule::Refuse;
    const base::Result<store::RecordSession::Opened> opened =
        session.Open(options.history, dataDir, store::DamagedRecord::Keep);
    if (!opened)
        return Fail(opened.error(), base::kExitError);
    if (opened->heldByAnother.empty()) {
        path = session.Record().savePath;
        links = session.Record().links;
    } else if (!options.history) {
        if (const base::Status fit = store::CheckDataFolder(dataDir); !fit)
            return Fail(fit.error(), base::kExitError);
    }
    if (!opened->notice.empty())
        std::cerr << "tallyra: " << opened->notice << std::endl;
    const base::Result<std::vector<store::VersionEntry>> versions =
        store::ListVersions(path, links);
    if (!versions)
        return Fail(versions.error(), base::kExitError);
    if (versions->empty()) {
        std::cout << "No versions of " << path << " yet: every save, import and undo keeps the "
                  << "record it replaces as one, in " << store::VersionsFolderFor(path) << "."
                  << std::endl;
        return base::kExitDone;
    }
    std::cout << "Versions of " << path << " in " << store::VersionsFolderFor(path)
              << ", newest first (the last " << store::kKeptVersions
              << " are kept; tallyra --undo-save N puts back version N):\n";
    for (const store::VersionEntry& entry : *versions) {
        std::cout << "  " << entry.number << "  " << store::LocalTime(entry.kept) << "  "
                  << entry.content << (entry.change.empty() ? "" : "; " + entry.change) << '\n';
    }
    std::cout << std::flush;
    return base::kExitDone;
}

}  // namespace app
