#pragma once
// Where saved draws go beyond the run. The data-entry save asks the store in use to write
// the record with one draw changed or added, and changes the stores in memory only when the
// store says the record is written; a failed write is reported to the user and changes
// nothing. Without a store (tests, and runs that keep nothing) a save changes the stores for
// the run only. The shell knows no file: the program installs a store at start-up.
#include <string>

#include "history/DrawHistory.h"
#include "history/DrawRecord.h"

namespace shell {

class RecordStore {
  public:
    virtual ~RecordStore() = default;

    // Writes the record `history` holds with draw `drawNumber` (1-based) set to `numbers`:
    // a draw it holds is replaced, draw TotalDraws + 1 is added. True when the written
    // record holds the change; false with `error` saying why, nothing written or changed.
    // A draw given the numbers it holds already (in any order) is no change: nothing is
    // written and the draw keeps its source.
    virtual bool SaveDraw(const history::DrawHistory& history, int drawNumber,
                          const history::Draw& numbers, std::string& error) = 0;

    // Tells the user why a save failed.
    virtual void ReportFailure(const std::string& message) = 0;

    // Where draw `drawNumber` (1-based) came from, as the record holds it: a published draw
    // is replaced only when the user confirms it. Unknown when the store does not know.
    virtual history::DrawSource SourceOf(int drawNumber) const {
        static_cast<void>(drawNumber);
        return history::DrawSource::Unknown;
    }
};

// The store saves go to; null (the default) keeps saved draws for the run only. The store
// is the caller's and must outlive its use.
void SetRecordStore(RecordStore* store);
RecordStore* CurrentRecordStore();

}  // namespace shell
