/*
 * Carries out the Record menu's commands by passing each to the session or to the record store,
 * and returns what the shell should show. A switch changes the session's record first, then Adopt
 * puts a new store in the shell, and only then is the choice remembered. Install must run before
 * the undo commands, which use the store without testing for one. Failures are counted here and in
 * each store, and added up for the run.
 */
#include "app/WindowRecordCommands.h"

#include <iostream>
#include <utility>

#include "app/UndoWords.h"
#include "app/UserNotice.h"
#include "shell/RecordStore.h"
#include "shell/SharedState.h"
#include "store/RecordFiles.h"

namespace {

// What undoes an undo made in the window.
constexpr const char* kUndoAgain = "a second Undo Last Save";

}  // namespace

WindowRecordCommands::WindowRecordCommands(RecordSession& session, RememberedRecords remembered,
                                           bool scripted)
    : session_(session), remembered_(std::move(remembered)), scripted_(scripted) {
    // With open false the record only joins the recent ones; a file given for one run is not made
    // the next start's record.
    if (const std::optional<std::string>& history = session_.History())
        Remember(WithRecordInUse(remembered_, *history, /*open=*/false));
}

WindowRecordCommands::~WindowRecordCommands() {
    // Each pointer is cleared only if it is still this object's, so commands or a store installed
    // later by another stay in place. The store is destroyed after this body, and the shell must
    // not point at it by then.
    if (shell::CurrentRecordCommands() == this)
        shell::SetRecordCommands(nullptr);
    if (store_ != nullptr && shell::CurrentRecordStore() == store_.get())
        shell::SetRecordStore(nullptr);
}

void WindowRecordCommands::Install() {
    Adopt();
    shell::SetRecordCommands(this);
}

shell::RecordInUseShown WindowRecordCommands::Adopt() {
    const RecordInUse& record = session_.Record();
    const bool scripted = scripted_;
    // The callback holds its own copy of the flag rather than `this`, so it does not depend on
    // this object.
    auto store = std::make_unique<RecordFileStore>(
        session_.Writer(), record.loaded.record.sources,
        [scripted](const std::string& message) { TellUser(message, scripted); });
    store->SetSavedRecordName(SavedRecordName(session_.History()));
    store->SetSavedRecordOrigin(record.savePath);
    // The shell's store changes before the old one goes.
    shell::SetRecordStore(store.get());
    // The old store's count is taken before the store goes. After 2 failures there and 1 in the
    // new store, the stores still add 3 to the run's total.
    if (store_ != nullptr)
        retiredStoreFailures_ += store_->Failures();
    store_ = std::move(store);
    return {record.loaded.record, RecordInUseName(record, session_.History()),
            record.loaded.origin};
}

void WindowRecordCommands::Remember(RememberedRecords remembered) {
    // Nothing is written when nothing changed, as when the same record is opened again.
    if (remembered.open == remembered_.open && remembered.recent == remembered_.recent)
        return;
    // Changed before the write, so a failed write still leaves the choice in force for this run.
    // That failure is told but not counted, and does not change a script's exit code.
    remembered_ = std::move(remembered);
    if (const base::Status written = WriteRememberedRecords(session_.DataFolder(), remembered_);
        !written)
        TellUser("The record in use will not be remembered for the next start: " + written.error(),
                 scripted_);
}

int WindowRecordCommands::Failures() const {
    return failures_ + retiredStoreFailures_ + (store_ != nullptr ? store_->Failures() : 0);
}

// Counts a failure and returns the message unchanged, so that a caller can wrap it straight into
// its result.
std::string WindowRecordCommands::Failed(const std::string& message) const {
    ++failures_;
    if (scripted_)
        std::cerr << "tallyra: " << message << std::endl;
    return message;
}

base::Result<shell::RecordInUseShown> WindowRecordCommands::Switch(
    const std::optional<std::string>& history) {
    std::string notice;
    std::string error;
    // Being held by another copy counts as a failure here like the rest. The session then keeps
    // its record, so the present store stays in use.
    if (session_.Switch(history, notice, error) != RecordSession::Result::Open)
        return base::Fail(Failed(error));
    if (!notice.empty())
        TellUser(notice, scripted_);
    return Adopt();
}

base::Result<shell::RecordInUseShown> WindowRecordCommands::OpenRecord(const std::string& path) {
    base::Result<shell::RecordInUseShown> opened = Switch(path);
    if (opened)
        Remember(WithRecordInUse(remembered_, path, /*open=*/true));
    return opened;
}

base::Result<shell::RecordInUseShown> WindowRecordCommands::UseDataFolderRecord() {
    base::Result<shell::RecordInUseShown> used = Switch(std::nullopt);
    // Clears the record to open at the next start but keeps the recent ones.
    if (used)
        Remember(RememberedRecords{std::nullopt, remembered_.recent});
    return used;
}

// A record still remembered as open makes this false, even while the session is on the data
// folder's record.
bool WindowRecordCommands::UsesDataFolderRecord() const {
    return !session_.History() && !remembered_.open;
}

std::vector<std::string> WindowRecordCommands::RecentRecords() const {
    return remembered_.recent;
}

std::string WindowRecordCommands::RecordFile() const {
    return session_.Record().savePath;
}

base::Status WindowRecordCommands::ExportRecord(const std::string& path) {
    // As --export-history reads and writes it: the record in use as its file holds it.
    const base::Result<RecordInUse> inUse =
        ReadRecordInUse(session_.History(), session_.DataFolder());
    if (!inUse)
        return base::Fail(Failed(inUse.error()));
    // The leading :: picks the free function; without it the name would find this method.
    if (const base::Status exported = ::ExportRecord(inUse->loaded, path); !exported)
        return base::Fail(Failed(exported.error()));
    return base::Ok();
}

base::Result<shell::UndoOffer> WindowRecordCommands::OfferUndo() {
    const PlannedUndo planned = store_->PlanUndoLastSave();
    // Having nothing to put back is an ordinary answer: its reason is returned without being
    // counted, so it does not fail a script run. Other reasons go through Failed.
    if (!planned.plan)
        return base::Fail(planned.failure.nothingToPutBack ? planned.failure.reason
                                                           : Failed(planned.failure.reason));
    // The draws in use: those loaded and every save since, as the stores hold them.
    return shell::UndoOffer{UndoQuestionText(*planned.plan, session_.Record().savePath,
                                             shell::State().History.DrawArchive.size(), kUndoAgain),
                            planned.plan->number};
}

// `version` is the number OfferUndo gave with its question, so the store is asked for the version
// the user agreed to.
base::Result<shell::SaveUndone> WindowRecordCommands::UndoLastSave(int version) {
    const UndoResult undone = store_->UndoLastSave(version);
    if (!undone.done)
        return base::Fail(Failed(undone.failure.reason));
    return shell::SaveUndone{
        {undone.done->record, store_->SavedRecordName(), session_.Record().savePath},
        UndoneText(*undone.done, session_.Record().savePath, kUndoAgain)};
}
