#pragma once
// The record in use, held for a run that may change it (the program's window or script run,
// and any other run that writes the record): the data folder checked, the instance lock of the
// data folder and the lock of the record file taken, the record chosen under both (a damaged
// DATA_DIR/draws.csv set aside), what a run cut short left of the record removed, and the
// RecordWriter through which every change is written.
// While a session is open no other copy of Tallyra writes the record. It knows no screen.
#include <optional>
#include <string>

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

    // After Open: the record loaded, and a writer to the file it came from.
    const RecordInUse& Record() const { return *record_; }
    RecordWriter Writer() const;

  private:
    platform::InstanceLock instanceLock_;
    RecordLock recordLock_;
    std::optional<RecordInUse> record_;
};
