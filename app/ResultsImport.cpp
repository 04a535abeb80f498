#include "app/ResultsImport.h"

#include "app/FileText.h"
#include "history/ResultsFile.h"
#include "history/ResultsMerge.h"

bool PlanResultsImport(const history::DrawRecord& inUse, const std::string& resultsPath,
                       shell::ImportPlan& plan, std::string& error) {
    const base::Result<std::string> text = ReadFileText(resultsPath);
    if (!text) {
        error = text.error();
        return false;
    }
    const base::Result<history::ResultsFile> read = history::ReadResultsFile(*text);
    if (!read) {
        error = resultsPath + ": " + read.error();
        return false;
    }
    base::Result<history::MergedRecord> merged = history::MergeResults(inUse, *read);
    if (!merged) {
        error = resultsPath + ": " + merged.error();
        return false;
    }
    plan.summary = history::SummaryLines(merged->summary);
    plan.merged = std::move(merged->record);
    plan.changesRecord = merged->summary.ChangesRecord();
    return true;
}
