#include "app/WindowRun.h"

#include <unistd.h>

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "analyses/AnalysisScreens.h"
#include "app/ChanceText.h"
#include "app/Display.h"
#include "app/Fail.h"
#include "app/FairRecordOption.h"
#include "app/ScriptFile.h"
#include "app/UserNotice.h"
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
#include "shell/RecordCommands.h"
#include "shell/RecordStore.h"
#include "shell/ScriptState.h"
#include "shell/SharedState.h"
#include "shell/SimulatedFairRecord.h"
#include "shell/StartUp.h"
#include "store/RecordFiles.h"
#include "store/RecordSession.h"
#include "store/WindowRecordCommands.h"

namespace app {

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

// The desktop to show the window on, tried quietly before Qt is told to use it (Qt would
// abort on one that cannot start); a script runs headless where there is none. The exit code
// when a window has no desktop to show on.
std::optional<int> ChooseDisplay(const CommandLine& options) {
    // A script's file choosers are Qt's own, with a line edit, which Qt's Wayland input method
    // crashes drawing where the compositor offers no keyboard (a headless compositor); a script
    // types nothing through an input method, and plain key composition serves it.
    if (options.script && std::getenv("QT_IM_MODULE") == nullptr)
        setenv("QT_IM_MODULE", "compose", 1);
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
    // Should Qt's platform fail to start all the same, the run ends with the program's own
    // message, not Qt's abort.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    platform::InstallQtMessageFilter();
    platform::EndRunOnPlatformFailure([](const std::string& qtMessage) {
        Fail(NeedsDesktopMessage("Qt could not start its platform: " + qtMessage),
             base::kExitError);
    });
    return std::nullopt;
}

// The Qt application as the screens were drawn for it: the program's name, its desktop entry
// (so the desktop shows its own name and icon), push buttons and menus in the plain, classic
// look, and the program's icon on every window, the message boxes of a failed start included.
void DressApplication() {
    QApplication::setApplicationName("Tallyra");
    QGuiApplication::setDesktopFileName("org.tallyra.Tallyra");
    QApplication::setStyle("Windows");
    platform::Application::Instance().SetProgramIcon(
        {resources::MakeSmallIcon(), resources::MakeIcon()});
}

// Another copy runs on the data folder or on the record: the run ends at once; on the desktop
// after bringing that copy to the front (found through the data folder, or where the record's
// holder said), but a script's caller must learn that the script never ran.
int LeaveToTheRunningCopy(const store::RecordSession& session, const CommandLine& options,
                          const std::string& dataDir, const std::string& heldBy) {
    if (options.script)
        return Fail(heldBy + "; the script was not run", base::kExitAlreadyRunning);
    const std::string holder = session.WhereTheHolderIs();
    platform::RunningCopy::AskToComeToFront(
        holder.empty() ? platform::RunningCopy::SocketPathOf(dataDir) : holder,
        platform::RunningCopy::LaunchToken());
    return base::kExitDone;
}

// The record's store and the Record menu's commands installed in the shell while they live.
class InstalledRecordCommands {
  public:
    explicit InstalledRecordCommands(store::WindowRecordCommands& commands) {
        shell::SetRecordStore(&commands.Store());
        shell::SetRecordCommands(&commands);
    }
    ~InstalledRecordCommands() {
        shell::SetRecordCommands(nullptr);
        shell::SetRecordStore(nullptr);
    }
    InstalledRecordCommands(const InstalledRecordCommands&) = delete;
    InstalledRecordCommands& operator=(const InstalledRecordCommands&) = delete;
};

}  // namespace

int RunWindow(int& argc, char** argv, const CommandLine& options, store::RecordFileChoice record,
              const std::string& dataDir) {
    int scriptFd = STDIN_FILENO;
    if (options.script && *options.script != "-") {
        const base::Result<int> opened = OpenScriptFile(*options.script);
        if (!opened)
            return Fail(opened.error(), base::kExitUsage);
        scriptFd = *opened;
    }
    if (const std::optional<int> refused = ChooseDisplay(options))
        return *refused;
    QApplication application(argc, argv);
    DressApplication();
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

    store::RecordSession session;
    const base::Result<store::RecordSession::Opened> opened = session.Open(record, dataDir);
    if (!opened)
        return fail(opened.error());
    if (!opened->heldByAnother.empty())
        return LeaveToTheRunningCopy(session, options, dataDir, opened->heldByAnother);
    platform::EndRunOnTerminationSignals();
    // A second start on this data folder, or on this record through another one, brings this
    // copy to the front (without the socket the program runs on, and a second start then ends
    // silently, so its reason is not told).
    platform::RunningCopy runningCopy;
    if (runningCopy.Listen(dataDir, platform::BringProgramToFront))
        session.NameWhereToFindThisCopy(platform::RunningCopy::SocketPathOf(dataDir));
    const store::RecordInUse& inUse = session.Record();
    const bool scripted = options.script.has_value();

    resources::RegisterAll();
    analyses::RegisterScreens();
    entry::RegisterScreens();
    shell::MainWindow* mainWindow = shell::StartUp(history::DrawHistory(inUse.loaded.record.draws));
    // Saves, imports and the Record menu go through the session's record; what became of it
    // is told to the user, and a failure in a script run on standard error too.
    store::WindowRecordCommands recordCommands(
        session, std::move(record.records),
        [scripted](const std::string& message) { TellUser(message, scripted); },
        [scripted](const std::string& message) {
            if (scripted)
                std::cerr << "tallyra: " << message << std::endl;
        });
    const InstalledRecordCommands installed(recordCommands);
    shell::State().RecordName = store::RecordInUseName(inUse, session.History());
    shell::State().ReportName = inUse.loaded.origin;
    mainWindow->ShowRecordInUse();
    InstallChanceText();
    // --fair-record SEED: the run starts on the simulated fair record, its item checked.
    if (options.fairRecordSeed) {
        shell::SetSimulatedSeed(*options.fairRecordSeed);
        shell::UseSimulatedRecord(*options.fairRecordSeed,
                                  FairRecordDraws(inUse.loaded, options.fairRecordDraws));
    }
    // What became of the record at start is told once the window is up, in a message box
    // inside it.
    for (const std::string& told : {record.problem, opened->notice}) {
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

}  // namespace app
