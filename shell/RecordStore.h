#pragma once
// Where saved draws go beyond the run, and the one keeper of where each draw comes from. The
// data-entry save asks the store in use to write the record with one draw changed or added,
// and changes the stores in memory only when the store says the record is written; a failed
// write is reported to the user and changes nothing. A results file dropped on the main
// window is planned (read and merged, nothing written), shown to the user, and saved by the
// store only when the user says so. The draws' sources (published, reconstructed, entered,
// imported) are the store's: it has them from the record it loaded and keeps them with every
// record it writes, and the screens read them through it. Without a store (tests, and runs
// that keep nothing) a save changes the stores for the run only, nothing can be imported and
// no draw's source is known. The shell knows no file: the program installs a store at
// start-up.
#include <string>
#include <vector>

#include "base/Result.h"
#include "history/DrawHistory.h"
#include "history/DrawRecord.h"
#include "history/ResultsMerge.h"

namespace shell {

class RecordStore {
  public:
    virtual ~RecordStore() = default;

    // Where each draw of the record in use comes from, one per draw, as the store loaded or
    // last wrote it; empty when the store does not know.
    virtual const std::vector<history::DrawSource>& DrawSources() const {
        static const std::vector<history::DrawSource> none;
        return none;
    }

    // Writes the record `history` holds with draw `drawNumber` (1-based) set to `numbers`:
    // a draw it holds is replaced, draw TotalDraws + 1 is added; the draw's source becomes
    // Entered. Success when the written record holds the change; otherwise the reason says
    // why, and nothing is written or changed. The numbers are a change: the entry grid writes
    // nothing for a draw given the numbers it holds already (in any order), which keeps its
    // source and its order.
    virtual base::Status SaveDraw(const history::DrawHistory& history, int drawNumber,
                                  const history::Draw& numbers) = 0;

    // Reads results file `resultsPath` and merges it into the record in use, `draws` with
    // the store's sources, writing nothing: the merged record and its summary, or the reason
    // naming the file and the line when the file is refused.
    virtual base::Result<history::MergedRecord> PlanImport(const std::vector<history::Draw>& draws,
                                                           const std::string& resultsPath) {
        static_cast<void>(draws), static_cast<void>(resultsPath);
        return base::Fail("results files cannot be imported in this run");
    }
    // Writes a planned import's merged record; on failure the reason says why, and nothing
    // is written.
    virtual base::Status SaveImport(const history::MergedRecord& plan) {
        static_cast<void>(plan);
        return base::Fail("results files cannot be imported in this run");
    }

    // What the main window's caption calls the record once the store has written it ("data
    // folder's record", a file's name); empty when the store does not say.
    virtual std::string SavedRecordName() const { return {}; }
    // What the reports call it then (the file's path); empty when the store does not say.
    virtual std::string SavedRecordOrigin() const { return {}; }

    // Tells the user why a save failed.
    virtual void ReportFailure(const std::string& message) = 0;
};

// The interface is whole in this header: the store implements it without linking the shell.

// The store saves go to; null (the default) keeps saved draws for the run only. The store
// is the caller's and must outlive its use.
void SetRecordStore(RecordStore* store);
RecordStore* CurrentRecordStore();

// Where each draw the screens show comes from, read through the store in use: its sources,
// or none without a store or while the simulated fair record is shown in its place.
const std::vector<history::DrawSource>& ShownDrawSources();
// Where draw `drawIndex` (0-based) of them comes from; Unknown when not known.
history::DrawSource ShownDrawSource(int drawIndex);

}  // namespace shell
