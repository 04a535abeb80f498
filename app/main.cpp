// main(): the command line, the data folder and the record file a run works on, then one of
// the commands that run without a window, or the window. It only wires them together.
#include <iostream>

#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "app/Fail.h"
#include "app/ImportCommand.h"
#include "app/ReportCommand.h"
#include "app/WindowRun.h"
#include "base/ExitCodes.h"
#include "store/DataFolder.h"
#include "store/RememberedRecords.h"

int main(int argc, char** argv) {
    const base::Result<app::CommandLine> parsed =
        app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed)
        return app::Fail(parsed.error() + " (see tallyra --help)", base::kExitUsage);
    const app::CommandLine& options = *parsed;
    if (options.help) {
        std::cout << app::UsageText();
        return base::kExitDone;
    }
    if (options.version) {
        std::cout << "tallyra " << TALLYRA_VERSION << std::endl;
        return base::kExitDone;
    }
    const base::Result<std::string> dataDir = store::DataFolderInUse(options.dataDir);
    if (!dataDir)
        return app::Fail(dataDir.error(), base::kExitError);
    store::RecordFileChoice record = store::ChooseRecordFile(options.history, *dataDir);
    if (!app::RunsInAWindow(options)) {
        if (!record.problem.empty())
            app::Fail(record.problem, base::kExitDone);
        app::CommandLine resolved = options;
        resolved.history = record.history;
        if (app::RunsAReport(options))
            return app::RunReportCommand(resolved, *dataDir);  // no display, no instance lock
        if (options.importFile)
            return app::RunImportCommand(resolved, *dataDir);  // no display
        if (options.undoSave)
            return app::RunUndoSaveCommand(resolved, *dataDir);
        if (options.listVersions)
            return app::RunListVersionsCommand(resolved, *dataDir);
        return app::RunExportCommand(resolved, *dataDir);
    }
    return app::RunWindow(argc, argv, options, std::move(record), *dataDir);
}
