#pragma once
// The record store of a running program: every saved draw, and every import, rewrites the
// whole record file in use (--history FILE or DATA_DIR/draws.csv) through WriteRecord, so
// the file is always the record before a save or the one after it. A saved draw's source is
// "entered"; the other draws keep the source they were loaded with. Each write first keeps
// the record it replaces as FILE.previous (one version), which tallyra --undo-save puts
// back. It knows no screen.
#include <functional>
#include <string>
#include <vector>

#include "history/DrawRecord.h"
#include "shell/RecordStore.h"

class RecordFileStore : public shell::RecordStore {
  public:
    using Reporter = std::function<void(const std::string&)>;

    // `sources` are those of the record the stores were built from, one per draw.
    RecordFileStore(std::string path, std::vector<history::DrawSource> sources, Reporter report);

    bool SaveDraw(const history::DrawHistory& history, int drawNumber, const history::Draw& numbers,
                  std::string& error) override;
    bool PlanImport(const history::DrawRecord& inUse, const std::string& resultsPath,
                    shell::ImportPlan& plan, std::string& error) override;
    // The one way an import (--import or a dropped file) writes the record.
    bool SaveImport(const shell::ImportPlan& plan, std::string& error) override;
    void ReportFailure(const std::string& message) override;
    std::string SavedRecordName() const override { return savedName_; }
    void SetSavedRecordName(std::string name) { savedName_ = std::move(name); }

    const std::string& Path() const { return path_; }

  private:
    // Writes `record` as the whole record file: the one place every save (SaveDraw) and
    // import (SaveImport) writes it. The file's content before (the built-in record's text
    // when there is no file yet) is first kept as PreviousPath(). False with `error` saying
    // why, nothing changed.
    bool WriteRecord(const history::DrawRecord& record, std::string& error);

    std::string path_;
    std::vector<history::DrawSource> sources_;  // in step with the draws last written
    Reporter report_;
    std::string savedName_;
};

// FILE.previous: the record the last save or import of FILE replaced.
std::string PreviousPath(const std::string& recordPath);
