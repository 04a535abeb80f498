#include "shell/RecordMenu.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/FileChooser.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "shell/ImportOffer.h"
#include "shell/MainWindow.h"
#include "shell/MessageBox.h"
#include "shell/RecordCommands.h"
#include "shell/ScreenIds.h"
#include "shell/SharedState.h"
#include "shell/SimulatedFairRecord.h"

namespace shell {

namespace {

constexpr const char* kRecordFilter = "Draw records (*.csv);;All files (*)";
constexpr const char* kResultsFilter = "Results files (*.csv *.txt *.tsv);;All files (*)";
constexpr const char* kExportName = "tallyra-record.csv";
// A recent record's item shows its path cut in the middle beyond this many characters.
constexpr std::size_t kLongestRecentText = 60;
constexpr std::size_t kMostRecentItems = command::LastRecentRecord - command::FirstRecentRecord + 1;

constexpr const char* kCannotInThisRun = "records cannot be opened or written in this run";

// The commands, while the main window shows: the items act then only.
RecordCommands* CommandsForMainWindow() {
    return State().ScreenState == screen::Main ? CurrentRecordCommands() : nullptr;
}

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string() : folder.string();
}

// A record that became the one in use: the stores, the caption and the menu follow it, so
// every screen opened afterwards shows it.
void UseRecord(const RecordInUseShown& shown) {
    SharedState& s = State();
    s.History = history::DrawHistory(shown.record.draws);
    s.DrawSources = shown.record.sources;
    s.RecordName = shown.name;
    if (!shown.origin.empty())
        s.ReportName = shown.origin;
    if (auto* main = dynamic_cast<MainWindow*>(platform::Application::Instance().MainWindow()))
        main->ShowRecordInUse();
}

// Opens `path` as the record in use, or tells why not.
void Open(platform::Window& self, RecordCommands& commands, const std::string& path) {
    const base::Result<RecordInUseShown> opened = commands.OpenRecord(path);
    if (!opened) {
        TellMessage(self, "Open Record",
                    {NameOf(path) + " was not opened, and the record in use is unchanged:",
                     opened.error()});
        return;
    }
    UseRecord(*opened);
}

// While the simulated fair record is shown the record in use is not changed: told; true when
// refused.
bool RefusedWhileSimulated(platform::Window& self, const std::string& caption) {
    if (!SimulatedRecordInUse())
        return false;
    TellMessage(self, caption, {SimulatedRecordRefusal("The record in use cannot be changed")});
    return true;
}

// A refusal while the record in use may not be changed, told; true when refused.
bool Refused(platform::Window& self, const RecordCommands& commands, const std::string& caption) {
    if (RefusedWhileSimulated(self, caption))
        return true;
    const std::string refusal = commands.ChangeRefusal();
    if (!refusal.empty())
        TellMessage(self, caption, {refusal});
    return !refusal.empty();
}

// A recent record's item text: its number and its path, cut in the middle when long.
std::string RecentText(std::size_t index, const std::string& path) {
    std::string shown = path;
    if (shown.size() > kLongestRecentText) {
        const std::size_t keep = (kLongestRecentText - 3) / 2;
        shown = shown.substr(0, keep) + "..." + shown.substr(shown.size() - keep);
    }
    return std::to_string(index + 1) + " " + shown;
}

}  // namespace

void OpenRecordItem(platform::Window& self, const platform::Message&) {
    if (State().ScreenState != screen::Main)
        return;
    RecordCommands* commands = CommandsForMainWindow();
    if (commands == nullptr) {
        TellMessage(self, "Open Record", {kCannotInThisRun});
        return;
    }
    if (RefusedWhileSimulated(self, "Open Record"))
        return;
    platform::FileChoice choice;
    choice.caption = "Open Record";
    choice.filter = kRecordFilter;
    // Beside the record file in use; the data folder is the program's own, so not there.
    if (!commands->UsesDataFolderRecord())
        choice.suggested = FolderOf(commands->RecordFile());
    if (const std::optional<std::string> path = platform::ChooseFile(&self, choice))
        Open(self, *commands, *path);
}

void RecentRecordItem(platform::Window& self, const platform::Message& msg) {
    RecordCommands* commands = CommandsForMainWindow();
    if (commands == nullptr || RefusedWhileSimulated(self, "Open Record"))
        return;
    const std::vector<std::string> recent = commands->RecentRecords();
    const auto index = static_cast<std::size_t>(msg.id - command::FirstRecentRecord);
    if (index < recent.size())
        Open(self, *commands, recent[index]);
}

void UseDataFolderRecordItem(platform::Window& self, const platform::Message&) {
    RecordCommands* commands = CommandsForMainWindow();
    if (commands == nullptr || RefusedWhileSimulated(self, "Use the Data Folder's Record"))
        return;
    const base::Result<RecordInUseShown> used = commands->UseDataFolderRecord();
    if (!used) {
        TellMessage(self, "Use the Data Folder's Record",
                    {"The data folder's record was not opened, and the record in use is "
                     "unchanged:",
                     used.error()});
        return;
    }
    UseRecord(*used);
}

void ImportResultsFileItem(platform::Window& self, const platform::Message&) {
    if (State().ScreenState != screen::Main)
        return;
    if (const RecordCommands* commands = CommandsForMainWindow();
        commands != nullptr && Refused(self, *commands, "Import Results"))
        return;
    platform::FileChoice choice;
    choice.caption = "Import Results File";
    choice.filter = kResultsFilter;
    choice.fromDownloads = true;
    if (const std::optional<std::string> path = platform::ChooseFile(&self, choice)) {
        if (OfferImport(self, *path))
            ShowSavedRecordInCaption();
    }
}

void ExportRecordItem(platform::Window& self, const platform::Message&) {
    if (State().ScreenState != screen::Main)
        return;
    RecordCommands* commands = CommandsForMainWindow();
    if (commands == nullptr) {
        TellMessage(self, "Export Record", {kCannotInThisRun});
        return;
    }
    platform::FileChoice choice;
    choice.purpose = platform::ChooserPurpose::Save;
    choice.caption = "Export Record";
    choice.filter = kRecordFilter;
    choice.suggested = kExportName;
    choice.defaultSuffix = "csv";
    const std::optional<std::string> path = platform::ChooseFile(&self, choice);
    if (!path)
        return;
    if (const base::Status exported = commands->ExportRecord(*path); !exported)
        TellMessage(self, "Export Record", {"The record was not exported:", exported.error()});
}

void UndoLastSaveItem(platform::Window& self, const platform::Message&) {
    if (State().ScreenState != screen::Main)
        return;
    constexpr const char* kCaption = "Undo Last Save";
    RecordCommands* commands = CommandsForMainWindow();
    if (commands == nullptr) {
        TellMessage(self, kCaption, {kCannotInThisRun});
        return;
    }
    if (Refused(self, *commands, kCaption))
        return;
    const base::Result<UndoOffer> offer = commands->OfferUndo();
    if (!offer) {
        TellMessage(self, kCaption, {offer.error()});
        return;
    }
    constexpr int kPutBack = kMessageOk;
    if (ShowMessage(self, "UNDO_SAVE", kCaption, {offer->question},
                    {{kPutBack, "Put Back"}, {kMessageCancel, "Cancel"}},
                    kMessageCancel) != kPutBack)
        return;
    const base::Result<SaveUndone> undone = commands->UndoLastSave(offer->version);
    if (!undone) {
        TellMessage(self, kCaption, {undone.error()});
        return;
    }
    UseRecord(undone->shown);
    TellMessage(self, kCaption, {undone->told});
}

void PrintItem(platform::Window& self, const platform::Message&) {
    platform::PrintWindow(self);
}

void RefreshRecordMenu(platform::Window& main) {
    const RecordCommands* commands = CurrentRecordCommands();
    const std::vector<std::string> recent =
        commands != nullptr ? commands->RecentRecords() : std::vector<std::string>{};
    for (std::size_t k = 0; k < kMostRecentItems; ++k) {
        const int id = command::FirstRecentRecord + static_cast<int>(k);
        if (k < recent.size())
            main.SetMenuItemText(id, RecentText(k, recent[k]));
        main.ShowMenuItem(id, k < recent.size());
    }
    const bool changes = commands != nullptr && !commands->UsesDataFolderRecord();
    main.EnableMenuItem(command::UseDataFolderRecord,
                        changes ? platform::MF_ENABLED : platform::MF_GRAYED);
}

}  // namespace shell
