#pragma once
// Importing a results file: reading it from disk and merging it into the record in use,
// with the summary a person is shown. What tallyra --import and a file dropped on the main
// window share; writing the merged record is the record store's job.
#include <string>

#include "base/Result.h"
#include "history/DrawRecord.h"
#include "history/ResultsMerge.h"

namespace store {

// Reads `resultsPath` and merges it into `inUse`, writing nothing: the plan (the merged
// record and the summary a person is shown, history::SummaryLines), or the reason naming the
// file and the line when the file is refused.
base::Result<history::MergedRecord> PlanResultsImport(const history::DrawRecord& inUse,
                                                      const std::string& resultsPath);

}  // namespace store
