// main(): the command line, the display, the Qt application object, the system font, the
// instance lock, the draw record, the termination signals, and start-up. It only wires the
// layers together.
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "analyses/AnalysisScreens.h"
#include "app/CommandLine.h"
#include "app/Display.h"
#include "app/RecordFileStore.h"
#include "app/RecordFiles.h"
#include "app/ReportCommand.h"
#include "app/UserNotice.h"
#include "entry/EnterNewData.h"
#include "platform/Application.h"
#include "platform/InstanceLock.h"
#include "platform/QtMessages.h"
#include "platform/ScriptRunner.h"
#include "platform/SystemFont.h"
#include "platform/TerminationSignals.h"
#include "resources/RegisterResources.h"
#include "shell/RecordStore.h"
#include "shell/ScriptState.h"
#include "shell/StartUp.h"

namespace {

constexpr int kExitError = 1;
constexpr int kExitUsage = 2;
constexpr int kExitAlreadyRunning = 3;  // a second copy's script never ran

int Fail(const std::string& message, int code) {
    std::cerr << "tallyra: " << message << std::endl;
    return code;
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
    const ParsedCommandLine parsed =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options)
        return Fail(parsed.error + " (see tallyra --help)", kExitUsage);
    const CommandLine& options = *parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << "tallyra " << TALLYRA_VERSION << std::endl;
        return 0;
    }
    if (options.report || options.ticket)
        return RunReportCommand(options);  // no display, no instance lock

    std::string error;
    std::string notice;
    QCoreApplication::setApplicationName("Tallyra");
    const std::string dataDir =
        options.dataDir
            ? *options.dataDir
            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    if (options.exportHistory) {
        const std::optional<RecordInUse> inUse =
            ChooseRecord(options.history, dataDir, DamagedRecord::Refuse, notice, error);
        if (!inUse || !ExportRecord(inUse->loaded, *options.exportHistory, error))
            return Fail(error, kExitError);
        return 0;
    }

    std::ifstream scriptFile;
    if (options.script && *options.script != "-") {
        std::error_code ec;
        if (std::filesystem::is_regular_file(*options.script, ec))
            scriptFile.open(*options.script);
        if (!scriptFile.is_open() || !scriptFile) {
            return Fail("cannot read the script " + *options.script, kExitUsage);
        }
    }
    // In a Wayland session the program runs on Wayland itself, not through the X server a
    // session may offer beside it (Qt alone would take X on some desktops); X where Qt has no
    // Wayland platform.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("WAYLAND_DISPLAY") != nullptr &&
        *std::getenv("WAYLAND_DISPLAY") != '\0')
        setenv("QT_QPA_PLATFORM", "wayland;xcb", 1);
    std::string displayName;
    const DisplayKind display = FindDisplay(displayName);
    if (display == DisplayKind::Missing || display == DisplayKind::Unreachable) {
        if (!options.script) {
            return Fail(display == DisplayKind::Missing
                            ? "Tallyra needs a desktop session (no display was found); "
                              "use --script FILE for headless use"
                            : "Tallyra needs a desktop session (the display " + displayName +
                                  " cannot be opened); use --script FILE for headless use",
                        kExitError);
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    platform::InstallQtMessageFilter();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallyra");
    // The installed desktop entry, so the desktop shows the program's own name and icon.
    QGuiApplication::setDesktopFileName("org.tallyra.Tallyra");
    // Push buttons and menus in the plain, classic look the screens were drawn for.
    QApplication::setStyle("Windows");
    // From here on a person may have started the program from a desktop menu.
    const QString platformName = QGuiApplication::platformName();
    const bool onDesktop =
        !options.script && platformName != "offscreen" && platformName != "minimal";
    const auto fail = [onDesktop](const std::string& message) {
        return onDesktop ? FailOnDesktop(message, kExitError) : Fail(message, kExitError);
    };
    if (!platform::SystemFont::Load(error))
        return fail(error);
    QFont font(QString::fromStdString(platform::SystemFont::FamilyName()));
    font.setPixelSize(platform::SystemFont::PixelSize());
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(font);

    platform::InstanceLock lock;
    switch (lock.Acquire(dataDir, error)) {
        case platform::InstanceLock::Result::Acquired:
            break;
        case platform::InstanceLock::Result::HeldByAnother:
            // Another copy runs: end at once; silently on the desktop, but a script's caller
            // must learn that the script never ran.
            if (!options.script)
                return 0;
            return Fail("another copy of Tallyra is running on the data folder " + dataDir +
                            "; the script was not run",
                        kExitAlreadyRunning);
        case platform::InstanceLock::Result::Failed:
            return fail(error);
    }
    platform::EndRunOnTerminationSignals();

    // Under the lock: no other copy writes the saved draws while they are read.
    std::optional<RecordInUse> record =
        ChooseRecord(options.history, dataDir, DamagedRecord::SetAside, notice, error);
    if (!record)
        return fail(error);
    const bool scripted = options.script.has_value();
    if (!notice.empty())
        TellUser(notice, scripted);

    resources::RegisterAll();
    analyses::RegisterScreens();
    entry::RegisterScreens();
    shell::StartUp(history::DrawHistory(record->loaded.record.draws));
    RecordFileStore store(record->savePath, record->loaded.record.sources,
                          [scripted](const std::string& message) { TellUser(message, scripted); });
    shell::SetRecordStore(&store);

    std::unique_ptr<platform::ScriptRunner> runner;
    if (options.script) {
        std::istream& input = *options.script == "-" ? std::cin : scriptFile;
        runner = std::make_unique<platform::ScriptRunner>(input, shell::ScriptStateLines, std::cout,
                                                          std::cerr);
        runner->Start();
    }
    const int code = platform::Application::Instance().Run();
    if (const int signal = platform::TerminationSignal())
        return 128 + signal;
    return code;
}
