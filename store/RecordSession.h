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
#include "store/InstanceLock.h"
#include "store/RecordFiles.h"
#include "store/RecordLock.h"
#include "store/RecordWriter.h"
#include "store/RememberedRecords.h"

namespace store {

class RecordSession {
  public:
    // What opening the record found.
    struct Opened {
        // Another copy of Tallyra holds the data folder or the record file: which, and what
        // ("another copy of Tallyra is running on the data folder DIR"); nothing was read.
        // Empty when the record is open.
        std::string heldByAnother;
        // What became of the record on the way (a damaged DATA_DIR/draws.csv set aside, an
        // earlier release's FILE.previous that could not be carried over); empty for nothing.
        std::string notice;
    };

    // Opens the record in use (`history`, else DATA_DIR/draws.csv, else the built-in record).
    // A damaged DATA_DIR/draws.csv is set aside or, with DamagedRecord::Refuse, refused. The
    // reason when it cannot be opened.
    base::Result<Opened> Open(const std::optional<std::string>& history, const std::string& dataDir,
                              DamagedRecord damaged = DamagedRecord::SetAside);

    // Opens the record file `choice` names, as Open does. A record the data folder remembers
    // that can no longer be opened is said so in the notice, and the data folder's record is
    // opened instead (it stays remembered until another is chosen).
    base::Result<Opened> Open(const RecordFileChoice& choice, const std::string& dataDir);

    // After Open: makes `history` (a record file; nothing: the data folder's record) the
    // record in use, chosen as a start chooses it, under its own lock, taken before the lock
    // of the record in use is let go. What became of the record on the way (as Open's
    // notice); otherwise the reason (another copy holding the record among them), and the
    // record in use stays, with its lock.
    base::Result<std::string> Switch(const std::optional<std::string>& history);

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
    // After Open found the record held by another: where the copy holding it can be found, as
    // the holder of the record named it; empty when the data folder was held (or the holder
    // named nothing).
    const std::string& WhereTheHolderIs() const { return holderNote_; }

  private:
    // Takes the lock of the record `history` names into `lock` and chooses the record under
    // it (and the data folder's instance lock) into `chosen`.
    base::Result<Opened> Choose(const std::optional<std::string>& history, DamagedRecord damaged,
                                RecordLock& lock, std::optional<RecordInUse>& chosen);

    InstanceLock instanceLock_;
    RecordLock recordLock_;
    std::optional<RecordInUse> record_;
    std::optional<std::string> history_;
    std::string dataDir_;
    std::string holderNote_;           // what the holder of a refused record named
    std::string whereToFindThisCopy_;  // what this copy names in its record's lock file
};

}  // namespace store
