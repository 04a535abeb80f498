#include "store/ResultsImport.h"

#include "history/ResultsFile.h"
#include "history/ResultsMerge.h"
#include "store/FileText.h"

bool PlanResultsImport(const history::DrawRecord& inUse, const std::string& resultsPath,
                       shell::ImportPlan& plan, std::string& error) {
    const std::optional<std::string> text = ReadFileText(resultsPath, error);
    if (!text)
        return false;
    const history::ResultsReadResult read = history::ReadResultsFile(*text);
    if (!read.file) {
        error = resultsPath + ": " + read.error;
        return false;
    }
    history::MergeResult merged = history::MergeResults(inUse, *read.file);
    if (!merged.record) {
        error = resultsPath + ": " + merged.error;
        return false;
    }
    plan.summary = history::SummaryLines(merged.summary);
    plan.merged = std::move(*merged.record);
    plan.changesRecord = merged.summary.ChangesRecord();
    return true;
}
