#pragma once
// The Record menu's commands in the program's window (shell/RecordCommands.h), on the run's
// record session: another record opened under its own lock (the old one's let go) and
// remembered in the data folder for the next start, the record exported as --export-history
// exports it, the last save put back as --undo-save does. It owns the record store that saves
// and imports go to, which follows the record in use. A failure is returned for the window to
// show, handed to the program as well (a script run writes it on standard error), and counted:
// a script run in which one failed ends with exit code 1. It knows no screen: the program
// installs the store and the commands in the shell.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/RecordCommands.h"
#include "store/RecordFileStore.h"
#include "store/RecordSession.h"
#include "store/RememberedRecords.h"

namespace store {

class WindowRecordCommands : public shell::RecordCommands {
  public:
    using Reporter = std::function<void(const std::string&)>;

    // `session` is open and outlives this. `remembered` is what the data folder remembered at
    // the start; the record the run started on joins its recent records. `tell` tells the user
    // what became of the record (a save that failed, a damaged record set aside); `failed`
    // hears of every command that failed.
    WindowRecordCommands(RecordSession& session, RememberedRecords remembered, Reporter tell,
                         Reporter failed);

    // The record store of the record in use, for the whole run.
    RecordFileStore& Store() { return store_; }
    // How many saves, imports and commands failed in this run.
    int Failures() const { return failures_ + store_.Failures(); }

    base::Result<shell::RecordInUseShown> OpenRecord(const std::string& path) override;
    base::Result<shell::RecordInUseShown> UseDataFolderRecord() override;
    bool UsesDataFolderRecord() const override;
    std::vector<std::string> RecentRecords() const override;
    std::string RecordFile() const override;
    base::Status ExportRecord(const std::string& path) override;
    base::Result<shell::UndoOffer> OfferUndo() override;
    base::Result<shell::SaveUndone> UndoLastSave(int version) override;

  private:
    // The record that became the one in use: the store follows it; the shell's view of it.
    shell::RecordInUseShown Adopt();
    // Writes what is remembered, when it changed; a failure is told (the record is in use all
    // the same, only not remembered).
    void Remember(RememberedRecords remembered);
    base::Result<shell::RecordInUseShown> Switch(const std::optional<std::string>& history);
    std::string Failed(const std::string& message);

    RecordSession& session_;
    RememberedRecords remembered_;
    Reporter tell_;
    Reporter failed_;
    RecordFileStore store_;
    int failures_ = 0;
};

}  // namespace store
