/*
 * Runs the Record menu's commands on the session and the record store, and turns each outcome into
 * what the window shows. A change of record goes through Switch, which moves the session first and
 * then has Adopt point the store at the new record; only after that is the choice remembered.
 * Export reads the record's file again, while undo works through the store. Failed commands pass
 * through Failed, except an undo with nothing to put back.
 */
#include "store/WindowRecordCommands.h"

#include <utility>

#include "store/RecordFiles.h"
#include "store/UndoWords.h"

namespace store {

namespace {

// What undoes an undo made in the window.
constexpr const char* kUndoAgain = "a second Undo Last Save";

}  // namespace

// store_ is built from the members session_ and tell_, since the parameter tell is already moved
// from; both must stay declared before store_.
WindowRecordCommands::WindowRecordCommands(RecordSession& session, RememberedRecords remembered,
                                           Reporter tell, Reporter failed)
    : session_(session),
      remembered_(std::move(remembered)),
      tell_(std::move(tell)),
      failed_(std::move(failed)),
      store_(session_.Writer(), session_.Record().loaded.record.sources, tell_) {
    Adopt();  // the store's names of the record
    if (const std::optional<std::string>& history = session_.History())
        Remember(WithRecordInUse(remembered_, *history, /*open=*/false));
}

// Must follow every change of the session's record, so that the store's writer, sources and names
// belong to the same record.
shell::RecordInUseShown WindowRecordCommands::Adopt() {
    const RecordInUse& record = session_.Record();
    store_.UseRecord(session_.Writer(), record.loaded.record.sources);
    store_.SetSavedRecordName(SavedRecordName(session_.History()));
    store_.SetSavedRecordOrigin(record.savePath);
    return {record.loaded.record, RecordInUseName(record, session_.History()),
            record.loaded.origin};
}

void WindowRecordCommands::Remember(RememberedRecords remembered) {
    if (remembered.open == remembered_.open && remembered.recent == remembered_.recent)
        return;
    // Memory changes before the file is written, so RecentRecords is current even when the write
    // fails. That failure is told but not counted.
    remembered_ = std::move(remembered);
    if (const base::Status written = WriteRememberedRecords(session_.DataFolder(), remembered_);
        !written)
        tell_("The record in use will not be remembered for the next start: " + written.error());
}

// Returns its message so that a caller can count, report and wrap a failure in one expression.
std::string WindowRecordCommands::Failed(const std::string& message) {
    ++failures_;
    if (failed_)
        failed_(message);
    return message;
}

base::Result<shell::RecordInUseShown> WindowRecordCommands::Switch(
    const std::optional<std::string>& history) {
    const base::Result<std::string> notice = session_.Switch(history);
    // A refused switch returns before Adopt, so the store and the remembered records stay as they
    // were.
    if (!notice)
        return base::Fail(Failed(notice.error()));
    if (!notice->empty())
        tell_(*notice);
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
    // Clears the remembered open record but keeps the recent list.
    if (used)
        Remember(RememberedRecords{std::nullopt, remembered_.recent});
    return used;
}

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
    // The qualifier is needed: inside the class the plain name finds this member function, not the
    // free one.
    if (const base::Status exported = store::ExportRecord(inUse->loaded, path); !exported)
        return base::Fail(Failed(exported.error()));
    return base::Ok();
}

base::Result<shell::UndoOffer> WindowRecordCommands::OfferUndo() {
    const PlannedUndo planned = store_.PlanUndoLastSave();
    // Having nothing to put back is an ordinary answer, so its reason is returned without being
    // counted as a failure.
    if (!planned.plan)
        return base::Fail(planned.failure.nothingToPutBack ? planned.failure.reason
                                                           : Failed(planned.failure.reason));
    // The draws in use: those loaded and every save since, one source each.
    return shell::UndoOffer{UndoQuestionText(*planned.plan, session_.Record().savePath,
                                             store_.DrawSources().size(), kUndoAgain),
                            planned.plan->number};
}

// Takes a version number such as OfferUndo puts in its offer. Here every failure counts.
base::Result<shell::SaveUndone> WindowRecordCommands::UndoLastSave(int version) {
    const UndoResult undone = store_.UndoLastSave(version);
    if (!undone.done)
        return base::Fail(Failed(undone.failure.reason));
    return shell::SaveUndone{
        {undone.done->record, store_.SavedRecordName(), session_.Record().savePath},
        UndoneText(*undone.done, session_.Record().savePath, kUndoAgain)};
}

}  // namespace store
