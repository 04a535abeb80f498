#pragma once
// The record in use, held for a run that may change it (the program's window or script run,
// and any other run that writes the record): the data folder checked, the instance lock of the
// data folder and the lock of the record file taken, the record chosen under both (a damaged
// DATA_DIR/draws.csv set aside), what a run cut short left of the record removed, and the
// RecordWriter through which every change is written.
// While a session is open no other copy of Tallyra writes the record. In the window another
// record may take the place of the one in use (the Record menu): its lock is taken before the
// old one is let go. It knows no screen.
#include <optional>
#include <string>

#include "base/Result.h"
#include "platform/InstanceLock.h"
#include "store/RecordFiles.h"
#include "store/RecordLock.h"
#include "store/RecordWriter.h"

class RecordSession {
  public:
    enum class Result {
        Open,
        // Another copy runs on the data folder or on the record file: `error` says which.
        HeldByAnother,
        Failed,
    };

    // Opens the record in use (`history`, else DATA_DIR/draws.csv, else the built-in record).
    // A damaged DATA_DIR/draws.csv is set aside or, with DamagedRecord::Refuse, refused.
    // `notice` tells of a record set aside; `error` says why on the other results.
    Result Open(const std::optional<std::string>& history, const std::string& dataDir,
                std::string& notice, std::string& error,
                DamagedRecord damaged = DamagedRecord::SetAside);

    // After Open: makes `history` (a record file; nothing: the data folder's record) the
    // record in use, chosen as a start chooses it, under its own lock, taken before the lock
    // of the record in use is let go. On any other result than Open, `error` says why and the
    // record in use stays, with its lock.
    Result Switch(const std::optional<std::string>& history, std::string& notice,
                  std::string& error);

    // Reads the record in use again from its file, under the locks held (after an undo put
    // another record in its place). On failure the reason, and the record as it was.
    base::Status Reload();

    // After Open: the record loaded, and a writer to the file it came from.
    const RecordInUse& Record() const { return *record_; }
    RecordWriter Writer() const;
    // The record file chosen (a --history file, one opened in the window), or nothing for the
    // data folder's record; and the data folder.
    const std::optional<std::string>& History() const { return history_; }
    const std::string& DataFolder() const { return dataDir_; }

    // After Open: says, in the record's lock file, where a second copy on the record finds
    // this one (its socket), whatever data folder that copy comes through.
    void NameWhereToFindThisCopy(const std::string& where);
    // After Open gave HeldByAnother: where the copy holding what was refused can be found:
    // what the holder of the record named, empty when the data folder was refused (or the
    // holder named nothing).
    const std::string& WhereTheHolderIs() const { return holderNote_; }

  private:
    // Takes the lock of the record `history` names into `lock` and chooses the record under
    // it (and the data folder's instance lock).
    Result Choose(const std::optional<std::string>& history, DamagedRecord damaged,
                  RecordLock& lock, std::optional<RecordInUse>& chosen, std::string& notice,
                  std::string& error);

    platform::InstanceLock instanceLock_;
    RecordLock recordLock_;
    std::optional<RecordInUse> record_;
    std::optional<std::string> history_;
    std::string dataDir_;
    std::string holderNote_;           // what the holder of a refused record named
    std::string whereToFindThisCopy_;  // what this copy names in its record's lock file
};
