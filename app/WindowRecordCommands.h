#pragma once
// The Record menu's commands in the program's window (shell/RecordCommands.h), on the run's
// record session: another record opened under its own lock (the old one's let go) and
// remembered in the data folder for the next start, the record exported as --export-history
// exports it, the last save put back as --undo-save does. It owns the record store that saves
// and imports go to, made anew for each record in use, and keeps the shell's stores' names in
// step. A failure is returned for the window to show; in a script run it is written on
// standard error as well, and counted: a script run in which one failed ends with exit code 1.
#include <memory>
#include <string>
#include <vector>

#include "app/RecordSession.h"
#include "shell/RecordCommands.h"
#include "store/RecordFileStore.h"
#include "store/RememberedRecords.h"

class WindowRecordCommands : public shell::RecordCommands {
  public:
    // `session` is open and outlives this. `remembered` is what the data folder remembered at
    // the start; the record the run started on joins its recent records.
    WindowRecordCommands(RecordSession& session, RememberedRecords remembered, bool scripted);
    ~WindowRecordCommands() override;

    // The record store of the record in use, and these commands, installed in the shell.
    void Install();
    // How many saves, imports and commands failed in this run.
    int Failures() const;

    base::Result<shell::RecordInUseShown> OpenRecord(const std::string& path) override;
    base::Result<shell::RecordInUseShown> UseDataFolderRecord() override;
    bool UsesDataFolderRecord() const override;
    std::vector<std::string> RecentRecords() const override;
    std::string RecordFile() const override;
    base::Status ExportRecord(const std::string& path) override;
    base::Result<shell::UndoOffer> OfferUndo() override;
    base::Result<shell::SaveUndone> UndoLastSave(int version) override;

  private:
    // The record that became the one in use: a store for it, the shell's view of it.
    shell::RecordInUseShown Adopt();
    // Writes what is remembered, when it changed; a failure is told (the record is in use all
    // the same, only not remembered).
    void Remember(RememberedRecords remembered);
    base::Result<shell::RecordInUseShown> Switch(const std::optional<std::string>& history);
    std::string Failed(const std::string& message) const;

    RecordSession& session_;
    RememberedRecords remembered_;
    bool scripted_;
    std::unique_ptr<RecordFileStore> store_;
    mutable int failures_ = 0;
    int retiredStoreFailures_ = 0;  // of the stores of records no longer in use
};
