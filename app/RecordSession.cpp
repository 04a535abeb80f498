#include "app/RecordSession.h"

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
    // The record file is locked wherever it lies: a second copy on the same --history file
    // through another data folder is refused as one on the same folder is.
    const std::string recordPath = RecordFilePath(history, dataDir);
    const base::Result<RecordLock::Outcome> record = recordLock_.Acquire(recordPath);
    if (!record) {
        error = record.error();
        return Result::Failed;
    }
    if (*record == RecordLock::Outcome::HeldByAnother) {
        error = "another copy of Tallyra is using the record " + recordPath;
        return Result::HeldByAnother;
    }
    // Under the locks: no other copy writes the record while it is read.
    base::Result<RecordInUse> chosen = ChooseRecord(history, dataDir, damaged, notice);
    if (!chosen) {
        error = chosen.error();
        return Result::Failed;
    }
    // One record, one name: a save would give a file with hard links apart from its other names.
    if (const base::Status one = CheckOneName(*chosen); !one) {
        error = one.error();
        return Result::Failed;
    }
    // What a run cut short left of the record goes, and an earlier release's FILE.previous
    // becomes a version; one that cannot be carried over stays where it is, and the run goes on.
    if (const base::Status tidy = TidyRecordFiles(chosen->savePath); !tidy)
        notice += (notice.empty() ? "" : "\n") + tidy.error();
    record_ = std::move(*chosen);
    return Result::Open;
}

RecordWriter RecordSession::Writer() const {
    return RecordWriter(record_->savePath, record_->links, record_->loaded.identity);
}
