#include "app/RecordSession.h"

#include <filesystem>

#include "store/DataFolder.h"

RecordSession::Result RecordSession::Open(const std::optional<std::string>& history,
                                          const std::string& dataDir, std::string& notice,
                                          std::string& error, DamagedRecord damaged) {
    // The data folder is checked before anything in it is read or written.
    if (const base::Status fit = CheckDataFolder(dataDir); !fit) {
        error = fit.error();
        return Result::Failed;
    }
    const base::Result<platform::InstanceLock::Outcome> instance = instanceLock_.Acquire(dataDir);
    if (!instance) {
        error = instance.error();
        return Result::Failed;
    }
    if (*instance == platform::InstanceLock::Outcome::HeldByAnother) {
        error = "another copy of Tallyra is running on the data folder " + dataDir;
        return Result::HeldByAnother;
    }
    // The lock made the folder when it was missing: it is checked again as made.
    if (const base::Status fit = CheckDataFolder(dataDir); !fit) {
        error = fit.error();
        return Result::Failed;
    }
    dataDir_ = dataDir;
    const Result chosen = Choose(history, damaged, recordLock_, record_, notice, error);
    if (chosen == Result::Open)
        history_ = history;
    return chosen;
}

RecordSession::Result RecordSession::Choose(const std::optional<std::string>& history,
                                            DamagedRecord damaged, RecordLock& lock,
                                            std::optional<RecordInUse>& chosen, std::string& notice,
                                            std::string& error) {
    // The record file is locked wherever it lies: a second copy on the same --history file
    // through another data folder is refused as one on the same folder is.
    const std::string recordPath = RecordFilePath(history, dataDir_);
    const base::Result<RecordLock::Outcome> record = lock.Acquire(recordPath);
    if (!record) {
        error = record.error();
        return Result::Failed;
    }
    if (*record == RecordLock::Outcome::HeldByAnother) {
        holderNote_ = RecordLock::ReadHolderNote(recordPath);
        error = "another copy of Tallyra is using the record " + recordPath;
        return Result::HeldByAnother;
    }
    // Under the locks: no other copy writes the record while it is read.
    base::Result<RecordInUse> read = ChooseRecord(history, dataDir_, damaged, notice);
    if (!read) {
        error = read.error();
        return Result::Failed;
    }
    // One record, one name: a save would give a file with hard links apart from its other names.
    if (const base::Status one = CheckOneName(*read); !one) {
        error = one.error();
        return Result::Failed;
    }
    // What a run cut short left of the record goes, and an earlier release's FILE.previous
    // becomes a version; one that cannot be carried over stays where it is, and the run goes on.
    if (const base::Status tidy = TidyRecordFiles(read->savePath); !tidy)
        notice += (notice.empty() ? "" : "\n") + tidy.error();
    chosen = std::move(*read);
    return Result::Open;
}

void RecordSession::NameWhereToFindThisCopy(const std::string& where) {
    whereToFindThisCopy_ = where;
    static_cast<void>(recordLock_.WriteHolderNote(where));
}

RecordSession::Result RecordSession::Switch(const std::optional<std::string>& history,
                                            std::string& notice, std::string& error) {
    const std::string path = RecordFilePath(history, dataDir_);
    std::optional<RecordInUse> chosen;
    // The record in use named another way (a link to it, the same path): its lock is held
    // already, and this run cannot take it twice.
    std::error_code ec;
    if (std::filesystem::equivalent(RecordLock::LockPathFor(path),
                                    RecordLock::LockPathFor(record_->savePath), ec)) {
        base::Result<RecordInUse> read =
            ChooseRecord(history, dataDir_, DamagedRecord::SetAside, notice);
        if (!read) {
            error = read.error();
            return Result::Failed;
        }
        chosen = std::move(*read);
    } else {
        RecordLock lock;
        if (const Result taken =
                Choose(history, DamagedRecord::SetAside, lock, chosen, notice, error);
            taken != Result::Open)
            return taken;
        recordLock_ = std::move(lock);  // the old record's lock goes
        // A second start on the new record finds this copy too.
        if (!whereToFindThisCopy_.empty())
            static_cast<void>(recordLock_.WriteHolderNote(whereToFindThisCopy_));
    }
    record_ = std::move(chosen);
    history_ = history;
    return Result::Open;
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
