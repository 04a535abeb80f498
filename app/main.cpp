// main(): the command line, the display, the Qt application object, the system font, the
// record session (the locks and the draw record), the termination signals, and start-up. It only
// wires the layers together.
#include <unistd.h>

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <iostream>

#include "analyses/AnalysisScreens.h"
#include "app/ChanceText.h"
#include "app/CommandLine.h"
#include "app/Display.h"
#include "app/Fail.h"
#include "app/FairRecordOption.h"
#include "app/ImportCommand.h"
#include "app/RecordSession.h"
#include "app/ReportCommand.h"
#include "app/ScriptFile.h"
#include "app/UserNotice.h"
#include "app/WindowRecordCommands.h"
#include "entry/EnterNewData.h"
#include "platform/Application.h"
#include "platform/QtMessages.h"
#include "platform/RunningCopy.h"
#include "platform/ScriptRunner.h"
#include "platform/SystemFont.h"
#include "platform/TerminationSignals.h"
#include "platform/WidgetFont.h"
#include "resources/Icon.h"
#include "resources/RegisterResources.h"
#include "shell/RecordStore.h"
#include "shell/ScriptState.h"
#include "shell/SharedState.h"
#include "shell/SimulatedFairRecord.h"
#include "shell/StartUp.h"
#include "store/DataFolder.h"
#include "store/RecordFileStore.h"
#include "store/RecordFiles.h"
#include "store/RememberedRecords.h"

namespace {

std::string NeedsDesktopMessage(const std::string& why) {
    return "Tallyra needs a desktop session (" + why + "); use --script FILE for headless use";
}

// A failure at start-up in a desktop session: also in a message box, since a person who
// started the program from a menu sees no standard error.
int FailOnDesktop(const std::string& message, int code) {
    Fail(message, code);
    QMessageBox box(QMessageBox::Critical, "Tallyra", QString::fromStdString(message),
                    QMessageBox::Ok);
    box.exec();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    const base::Result<CommandLine> parsed =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed)
        return Fail(parsed.error() + " (see tallyra --help)", base::kExitUsage);
    const CommandLine& options = *parsed;
    if (options.help) {
        std::cout << UsageText();
        return base::kExitDone;
    }
    if (options.version) {
        std::cout << "tallyra " << TALLYRA_VERSION << std::endl;
        return base::kExitDone;
    }
    std::string error;
    std::string notice;
    std::string dataDir;
    if (const base::Result<std::string> folder = DataFolderInUse(options.dataDir); folder)
        dataDir = *folder;
    else
        return Fail(folder.error(), base::kExitError);
    // The record file the run works on: --history FILE, else the one "Open Record..." chose in
    // the window, which the data folder remembers, else the data folder's record.
    RememberedRecords remembered;
    std::string rememberedProblem;
    if (base::Result<RememberedRecords> read = ReadRememberedRecords(dataDir); read)
        remembered = std::move(*read);
    else
        rememberedProblem = read.error() + "; no record file opened in the window is remembered";
    CommandLine resolved = options;
    if (!options.history && remembered.open)
        resolved.history = remembered.open;
    const bool reportRun =
        options.report || options.ticket || options.filterShare || options.backtest;
    const bool windowRun = !(reportRun || options.importFile || options.undoSave ||
                             options.listVersions || options.exportHistory);
    if (!windowRun && !rememberedProblem.empty())
        Fail(rememberedProblem, base::kExitDone);

    if (reportRun)
        return RunReportCommand(resolved, dataDir);  // no display, no instance lock
    if (options.importFile)
        return RunImportCommand(resolved, dataDir);  // no display
    if (options.undoSave)
        return RunUndoSaveCommand(resolved, dataDir);
    if (options.listVersions)
        return RunListVersionsCommand(resolved, dataDir);
    if (options.exportHistory) {
        const base::Result<RecordInUse> inUse = ReadRecordInUse(resolved.history, dataDir);
        if (!inUse)
            return Fail(inUse.error(), base::kExitError);
        const LoadedRecord exported =
            options.fairRecordSeed
                ? SimulatedFairRecord(*options.fairRecordSeed,
                                      FairRecordDraws(inUse->loaded, options.fairRecordDraws))
                : inUse->loaded;
        if (const base::Status written = ExportRecord(exported, *options.exportHistory); !written)
            return Fail(written.error(), base::kExitError);
        return base::kExitDone;
    }

    int scriptFd = STDIN_FILENO;
    if (options.script && *options.script != "-") {
        const base::Result<int> opened = OpenScriptFile(*options.script);
        if (!opened)
            return Fail(opened.error(), base::kExitUsage);
        scriptFd = *opened;
    }
    // A script's file choosers are Qt's own, with a line edit, which Qt's Wayland input method
    // crashes drawing where the compositor offers no keyboard (a headless compositor); a script
    // types nothing through an input method, and plain key composition serves it.
    if (options.script && std::getenv("QT_IM_MODULE") == nullptr)
        setenv("QT_IM_MODULE", "compose", 1);
    // The desktop to show the window on, tried quietly before Qt is told to use it (Qt would
    // abort on one that cannot start). A script runs headless where there is none.
    const DesktopDisplay display = FindDisplay();
    switch (display.kind) {
        case DesktopDisplay::Kind::Found:
            setenv("QT_QPA_PLATFORM", display.platform.c_str(), 1);
            break;
        case DesktopDisplay::Kind::Chosen:
            break;
        case DesktopDisplay::Kind::Missing:
            if (!options.script)
                return Fail(NeedsDesktopMessage(display.why), base::kExitError);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            break;
    }

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    platform::InstallQtMessageFilter();
    // Should Qt's platform fail to start all the same, the run ends with the program's own
    // message, not Qt's abort.
    platform::EndRunOnPlatformFailure([](const std::string& qtMessage) {
        Fail(NeedsDesktopMessage("Qt could not start its platform: " + qtMessage),
             base::kExitError);
    });
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallyra");
    // The installed desktop entry, so the desktop shows the program's own name and icon.
    QGuiApplication::setDesktopFileName("org.tallyra.Tallyra");
    // Push buttons and menus in the plain, classic look the screens were drawn for.
    QApplication::setStyle("Windows");
    // The program's own icon on every window, the message boxes of a failed start included.
    platform::Application::Instance().SetProgramIcon(
        {resources::MakeSmallIcon(), resources::MakeIcon()});
    // From here on a person may have started the program from a desktop menu.
    const QString platformName = QGuiApplication::platformName();
    const bool onDesktop =
        !options.script && platformName != "offscreen" && platformName != "minimal";
    const auto fail = [onDesktop](const std::string& message) {
        return onDesktop ? FailOnDesktop(message, base::kExitError)
                         : Fail(message, base::kExitError);
    };
    if (const base::Status loaded = platform::SystemFont::Load(); !loaded)
        return fail(loaded.error());
    QApplication::setFont(platform::SystemWidgetFont());

    RecordSession session;
    RecordSession::Result opened = session.Open(resolved.history, dataDir, notice, error);
    if (opened == RecordSession::Result::Failed && !options.history && remembered.open) {
        // The record opened in the window last time no longer loads: it is said so, and the
        // data folder's record is used (it stays remembered until another is chosen).
        notice = "The record Tallyra worked on, " + *remembered.open + ", cannot be opened (" +
                 error +
                 "). Tallyra starts with the data folder's record; Record > Open Record... "
                 "opens another, and Record > Use the Data Folder's Record keeps to this one.";
        error.clear();
        std::string setAside;
        opened = session.Open(std::nullopt, dataDir, setAside, error);
        if (!setAside.empty())
            notice += "\n" + setAside;
    }
    switch (opened) {
        case RecordSession::Result::Open:
            break;
        case RecordSession::Result::HeldByAnother:
            // Another copy runs: end at once; on the desktop after bringing that copy to the
            // front (found through the data folder, or where the record's holder said), but a
            // script's caller must learn that the script never ran.
            if (!options.script) {
                const std::string holder = session.WhereTheHolderIs();
                platform::RunningCopy::AskToComeToFront(
                    holder.empty() ? platform::RunningCopy::SocketPathOf(dataDir) : holder,
                    platform::RunningCopy::LaunchToken());
                return base::kExitDone;
            }
            return Fail(error + "; the script was not run", base::kExitAlreadyRunning);
        case RecordSession::Result::Failed:
            return fail(error);
    }
    platform::EndRunOnTerminationSignals();
    // A second start on this data folder, or on this record through another one, brings this
    // copy to the front (without the socket the program runs on, and a second start then ends
    // silently, so its reason is not told).
    platform::RunningCopy runningCopy;
    if (runningCopy.Listen(dataDir, platform::BringProgramToFront))
        session.NameWhereToFindThisCopy(platform::RunningCopy::SocketPathOf(dataDir));
    const RecordInUse& record = session.Record();
    const bool scripted = options.script.has_value();

    resources::RegisterAll();
    analyses::RegisterScreens();
    entry::RegisterScreens();
    shell::MainWindow* mainWindow =
        shell::StartUp(history::DrawHistory(record.loaded.record.draws));
    // Saves, imports and the Record menu go through the session's record.
    WindowRecordCommands recordCommands(session, std::move(remembered), scripted);
    recordCommands.Install();
    shell::State().DrawSources = record.loaded.record.sources;
    shell::State().RecordName = RecordInUseName(record, session.History());
    shell::State().ReportName = record.loaded.origin;
    mainWindow->ShowRecordInUse();
    InstallChanceText();
    // --fair-record SEED: the run starts on the simulated fair record, its item checked.
    if (options.fairRecordSeed) {
        shell::SetSimulatedSeed(*options.fairRecordSeed);
        shell::UseSimulatedRecord(*options.fairRecordSeed,
                                  FairRecordDraws(record.loaded, options.fairRecordDraws));
    }
    // What became of the record at start is told once the window is up, in a message box
    // inside it.
    for (const std::string& told : {rememberedProblem, notice}) {
        if (!told.empty())
            QTimer::singleShot(0, [told, scripted] { TellUser(told, scripted); });
    }

    std::unique_ptr<platform::ScriptRunner> runner;
    if (options.script) {
        runner = std::make_unique<platform::ScriptRunner>(scriptFd, shell::ScriptStateLines,
                                                          std::cout, std::cerr);
        runner->Start();
    }
    const int code = platform::Application::Instance().Run();
    if (const int signal = platform::TerminationSignal())
        return base::kExitAfterSignal + signal;
    // A script in which a save, an import or an item of the Record menu failed has failed,
    // whatever came after (its message was given when it failed).
    if (scripted && code == base::kExitDone && recordCommands.Failures() > 0)
        return base::kExitError;
    return code;
}
