/*
 * Reads, parses and merges in turn, stopping at the first failure; the record in use is const and
 * stays as it was.
 */
#include "store/ResultsImport.h"

#include "history/ResultsFile.h"
#include "store/FileText.h"

namespace store {

base::Result<history::MergedRecord> PlanResultsImport(const history::DrawRecord& inUse,
                                                      const std::string& resultsPath) {
    const base::Result<std::string> text = ReadFileText(resultsPath);
    if (!text)
        return base::Fail(text.error());
    const base::Result<history::ResultsFile> read = history::ReadResultsFile(*text);
    // The parser is given only text, so the path is added to its reason here.
    if (!read)
        return base::Fail(resultsPath + ": " + read.error());
    base::Result<history::MergedRecord> merged = history::MergeResults(inUse, *read);
    if (!merged)
        return base::Fail(resultsPath + ": " + merged.error());
    return merged;
}

}  // namespace store
