#include "app/RecordSession.h"

#include "store/DataFolder.h"

RecordSession::Result RecordSession::Open(const std::optional<std::string>& history,
                                          const std::string& dataDir, std::string& notice,
                                          std::string& error, DamagedRecord damaged) {
    // The data folder is checked before anything in it is read or written.
    if (!CheckDataFolder(dataDir, error))
        return Result::Failed;
    switch (instanceLock_.Acquire(dataDir, error)) {
        case platform::InstanceLock::Result::Acquired:
            break;
        case platform::InstanceLock::Result::HeldByAnother:
            error = "another copy of Tallyra is running on the data folder " + dataDir;
            return Result::HeldByAnother;
        case platform::InstanceLock::Result::Failed:
            return Result::Failed;
    }
    // The lock made the folder when it was missing: it is checked again as made.
    if (!CheckDataFolder(dataDir, error))
        return Result::Failed;
    // The record file is locked wherever it lies: a second copy on the same --history file
    // through another data folder is refused as one on the same folder is.
    const std::string recordPath = RecordFilePath(history, dataDir);
    switch (recordLock_.Acquire(recordPath, error)) {
        case RecordLock::Result::Acquired:
        case RecordLock::Result::NotLockable:
            break;
        case RecordLock::Result::HeldByAnother:
            error = "another copy of Tallyra is using the record " + recordPath;
            return Result::HeldByAnother;
        case RecordLock::Result::Failed:
            return Result::Failed;
    }
    // Under the locks: no other copy writes the record while it is read.
    record_ = ChooseRecord(history, dataDir, damaged, notice, error);
    return record_ ? Result::Open : Result::Failed;
}

RecordWriter RecordSession::Writer() const {
    return RecordWriter(record_->savePath, record_->links, record_->loaded.identity);
}
