#include "store/RecordSession.h"

#include <filesystem>

#include "store/DataFolder.h"

namespace store {

base::Result<RecordSession::Opened> RecordSession::Open(const std::optional<std::string>& history,
                                                        const std::string& dataDir,
                                                        DamagedRecord damaged) {
    // The data folder is checked before anything in it is read or written.
    if (const base::Status fit = CheckDataFolder(dataDir); !fit)
        return base::Fail(fit.error());
    const base::Result<InstanceLock::Outcome> instance = instanceLock_.Acquire(dataDir);
    if (!instance)
        return base::Fail(instance.error());
    if (*instance == InstanceLock::Outcome::HeldByAnother)
        return Opened{"another copy of Tallyra is running on the data folder " + dataDir, {}};
    // The lock made the folder when it was missing: it is checked again as made.
    if (const base::Status fit = CheckDataFolder(dataDir); !fit)
        return base::Fail(fit.error());
    dataDir_ = dataDir;
    base::Result<Opened> chosen = Choose(history, damaged, recordLock_, record_);
    if (chosen && chosen->heldByAnother.empty())
        history_ = history;
    return chosen;
}

base::Result<RecordSession::Opened> RecordSession::Open(const RecordFileChoice& choice,
                                                        const std::string& dataDir) {
    base::Result<Opened> opened = Open(choice.history, dataDir);
    if (opened || !choice.remembered)
        return opened;
    const std::string why =
        "The record Tallyra worked on, " + *choice.history + ", cannot be opened (" +
        opened.error() +
        "). Tallyra starts with the data folder's record; Record > Open Record... opens another, "
        "and Record > Use the Data Folder's Record keeps to this one.";
    opened = Open(std::nullopt, dataDir);
    if (opened)
        opened->notice = why + (opened->notice.empty() ? "" : "\n" + opened->notice);
    return opened;
}

base::Result<RecordSession::Opened> RecordSession::Choose(const std::optional<std::string>& history,
                                                          DamagedRecord damaged, RecordLock& lock,
                                                          std::optional<RecordInUse>& chosen) {
    // The record file is locked wherever it lies: a second copy on the same --history file
    // through another data folder is refused as one on the same folder is.
    const std::string recordPath = RecordFilePath(history, dataDir_);
    const base::Result<RecordLock::Outcome> record = lock.Acquire(recordPath);
    if (!record)
        return base::Fail(record.error());
    if (*record == RecordLock::Outcome::HeldByAnother) {
        holderNote_ = RecordLock::ReadHolderNote(recordPath);
        return Opened{"another copy of Tallyra is using the record " + recordPath, {}};
    }
    // Under the locks: no other copy writes the record while it is read.
    Opened opened;
    base::Result<RecordInUse> read = ChooseRecord(history, dataDir_, damaged, opened.notice);
    if (!read)
        return base::Fail(read.error());
    // One record, one name: a save would give a file with hard links apart from its other names.
    if (const base::Status one = CheckOneName(*read); !one)
        return base::Fail(one.error());
    // What a run cut short left of the record goes, and an earlier release's FILE.previous
    // becomes a version; one that cannot be carried over stays where it is, and the run goes on.
    if (const base::Status tidy = TidyRecordFiles(read->savePath); !tidy)
        opened.notice += (opened.notice.empty() ? "" : "\n") + tidy.error();
    chosen = std::move(*read);
    return opened;
}

void RecordSession::NameWhereToFindThisCopy(const std::string& where) {
    whereToFindThisCopy_ = where;
    static_cast<void>(recordLock_.WriteHolderNote(where));
}

base::Result<std::string> RecordSession::Switch(const std::optional<std::string>& history) {
    const std::string path = RecordFilePath(history, dataDir_);
    std::optional<RecordInUse> chosen;
    std::string notice;
    // The record in use named another way (a link to it, the same path): its lock is held
    // already, and this run cannot take it twice.
    std::error_code ec;
    if (std::filesystem::equivalent(RecordLock::LockPathFor(path),
                                    RecordLock::LockPathFor(record_->savePath), ec)) {
        base::Result<RecordInUse> read =
            ChooseRecord(history, dataDir_, DamagedRecord::SetAside, notice);
        if (!read)
            return base::Fail(read.error());
        chosen = std::move(*read);
    } else {
        RecordLock lock;
        const base::Result<Opened> taken = Choose(history, DamagedRecord::SetAside, lock, chosen);
        if (!taken)
            return base::Fail(taken.error());
        if (!taken->heldByAnother.empty())
            return base::Fail(taken->heldByAnother);
        notice = taken->notice;
        recordLock_ = std::move(lock);  // the old record's lock goes
        // A second start on the new record finds this copy too.
        if (!whereToFindThisCopy_.empty())
            static_cast<void>(recordLock_.WriteHolderNote(whereToFindThisCopy_));
    }
    record_ = std::move(chosen);
    history_ = history;
    return notice;
}

base::Status RecordSession::Reload() {
    std::string notice;
    base::Result<RecordInUse> read =
        ChooseRecord(history_, dataDir_, DamagedRecord::Refuse, notice);
    if (!read)
        return base::Fail(read.error());
    record_ = std::move(*read);
    return base::Ok();
}

RecordWriter RecordSession::Writer() const {
    return RecordWriter(record_->savePath, record_->links, record_->loaded.identity);
}

}  // namespace store
