#pragma once
// Where saved draws go beyond the run. The data-entry save asks the store in use to write
// the record with one draw changed or added, and changes the stores in memory only when the
// store says the record is written; a failed write is reported to the user and changes
// nothing. A results file dropped on the main window is planned (read and merged, nothing
// written), shown to the user, and saved by the store only when the user says so. Without a
// store (tests, and runs that keep nothing) a save changes the stores for the run only and
// nothing can be imported. The shell knows no file: the program installs a store at start-up.
#include <string>
#include <vector>

#include "base/Result.h"
#include "history/DrawHistory.h"
#include "history/DrawRecord.h"

namespace shell {

// An import read and merged but not yet written.
struct ImportPlan {
    std::vector<std::string> summary;  // the lines the user is shown
    history::DrawRecord merged;        // the record after the import
    bool changesRecord = false;        // false when the file holds only draws already held
};

class RecordStore {
  public:
    virtual ~RecordStore() = default;

    // Writes the record `history` holds with draw `drawNumber` (1-based) set to `numbers`:
    // a draw it holds is replaced, draw TotalDraws + 1 is added. Success when the written
    // record holds the change; otherwise the reason says why, and nothing is written or
    // changed. A draw given the numbers it holds already (in any order) is no change: nothing
    // is written and the draw keeps its source.
    virtual base::Status SaveDraw(const history::DrawHistory& history, int drawNumber,
                                  const history::Draw& numbers) = 0;

    // Reads results file `resultsPath` and merges it into `inUse`, writing nothing: the
    // plan, or the reason naming the file and the line when the file is refused.
    virtual base::Result<ImportPlan> PlanImport(const history::DrawRecord& inUse,
                                                const std::string& resultsPath) {
        (void)inUse, (void)resultsPath;
        return base::Fail("results files cannot be imported in this run");
    }
    // Writes a planned import's merged record; on failure the reason says why, and nothing
    // is written.
    virtual base::Status SaveImport(const ImportPlan& plan) {
        (void)plan;
        return base::Fail("results files cannot be imported in this run");
    }

    // What the main window's caption calls the record once the store has written it ("data
    // folder's record", a file's name); empty when the store does not say.
    virtual std::string SavedRecordName() const { return {}; }
    // What the reports call it then (the file's path); empty when the store does not say.
    virtual std::string SavedRecordOrigin() const { return {}; }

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
