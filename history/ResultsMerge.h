#pragma once
// Merging the draws of a results file into a record: a dated draw the record holds is
// replaced when the file's six numbers differ (as a set) and left as it is when they are
// the same; a draw after the record's last one is appended. What changes is counted for the
// summary an import prints, and published draws the file contradicts are listed, since the
// file then disagrees with the record's own official draws. Taken or added draws get the
// source Imported and are held in ascending order. The merge is refused whole, naming the
// line, for two different draws of one date and for appended dates that leave a gap. It
// reads and writes no file.
#include <string>
#include <vector>

#include "base/Result.h"
#include "history/DrawRecord.h"
#include "history/ResultsFile.h"

namespace history {

struct ContradictedDraw {
    int drawIndex = 0;
    Draw held{};      // the published numbers
    Draw imported{};  // the file's
};

struct MergeSummary {
    int replaced = 0;  // all replaced draws; the counts below split them by their old source
    int replacedReconstructed = 0;
    int replacedEntered = 0;
    int replacedPublished = 0;
    int replacedImported = 0;
    int replacedUnknown = 0;  // draws of a file without a source column
    int appended = 0;
    int unchanged = 0;  // rows whose draw the record already holds, repeats counted once
    std::vector<std::string> ignoredColumns;
    std::vector<int> commentLines;  // rows starting with '#' after the header, passed over
    std::vector<ContradictedDraw> contradicted;  // by draw, oldest first

    bool ChangesRecord() const { return replaced + appended > 0; }
};

struct MergedRecord {
    DrawRecord record;
    MergeSummary summary;  // what the merge changed
};

// The merged record and its summary, or why the merge is refused: "line N: what is wrong"
// ("lines N and M: ..." for two different draws of one date). `record` is left as it is.
base::Result<MergedRecord> MergeResults(const DrawRecord& record, const ResultsFile& results);

// The summary as lines for a person: replaced (split by source), appended, unchanged,
// ignored columns, and each contradicted published draw by number and date.
std::vector<std::string> SummaryLines(const MergeSummary& summary);

}  // namespace history
