#pragma once
// The record store of a running program: every saved draw, and every import, becomes a whole
// new record, written to the file in use (--history FILE or DATA_DIR/draws.csv) by
// RecordWriter, with all its checks (and the record it replaces kept as a version). A
// saved draw's source is "entered", an imported one's "imported"; the other draws keep the
// source they were loaded with. A draw saved with the numbers it already holds writes nothing
// and keeps its source. It knows no screen.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/DrawRecord.h"
#include "shell/RecordStore.h"
#include "store/RecordUndo.h"
#include "store/RecordWriter.h"

class RecordFileStore : public shell::RecordStore {
  public:
    using Reporter = std::function<void(const std::string&)>;

    // `sources` are those of the record the stores were built from, one per draw.
    RecordFileStore(RecordWriter writer, std::vector<history::DrawSource> sources, Reporter report);

    base::Status SaveDraw(const history::DrawHistory& history, int drawNumber,
                          const history::Draw& numbers) override;
    base::Result<shell::ImportPlan> PlanImport(const history::DrawRecord& inUse,
                                               const std::string& resultsPath) override;
    // The one way an import (--import or a dropped file) writes the record.
    base::Status SaveImport(const shell::ImportPlan& plan) override;
    void ReportFailure(const std::string& message) override;
    history::DrawSource SourceOf(int drawNumber) const override;
    std::string SavedRecordName() const override { return savedName_; }
    void SetSavedRecordName(std::string name) { savedName_ = std::move(name); }
    std::string SavedRecordOrigin() const override { return savedOrigin_; }
    void SetSavedRecordOrigin(std::string origin) { savedOrigin_ = std::move(origin); }

    // The version an undo would put back (RecordUndo.h), nothing written: what the desktop's
    // undo asks about first.
    PlannedUndo PlanUndoLastSave(std::optional<int> number = std::nullopt) const;
    // Puts a version of the record back (RecordUndo.h), as --undo-save does; on success the
    // draws' sources follow the record put back, which the caller shows.
    UndoResult UndoLastSave(std::optional<int> number = std::nullopt);

    // How many saves and imports failed in this run (a script run that had any fails).
    int Failures() const { return failures_; }

  private:
    // Writes `record` as the whole record file: the one place every save (SaveDraw) and
    // import (SaveImport) writes it. On failure the reason says why, and nothing is changed.
    base::Status WriteRecord(const history::DrawRecord& record);

    RecordWriter writer_;
    std::vector<history::DrawSource> sources_;  // in step with the draws last written
    Reporter report_;
    std::string savedName_;
    std::string savedOrigin_;
    int failures_ = 0;
};
