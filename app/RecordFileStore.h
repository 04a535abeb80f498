#pragma once
// The record store of a running program: every saved draw rewrites the whole record file in
// use (--history FILE or DATA_DIR/draws.csv) through ReplaceFileContent, so the file is
// always the record before a save or the one after it. A saved draw's source is "entered";
// the other draws keep the source they were loaded with. It knows no screen.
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
    void ReportFailure(const std::string& message) override;

  private:
    std::string path_;
    std::vector<history::DrawSource> sources_;  // in step with the draws last written
    Reporter report_;
};
