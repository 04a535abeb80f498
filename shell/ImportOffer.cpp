#include "shell/ImportOffer.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "shell/MessageBox.h"
#include "shell/RecordStore.h"
#include "shell/ScreenIds.h"
#include "shell/SharedState.h"
#include "shell/SimulatedFairRecord.h"

namespace shell {

namespace {

constexpr const char* kCaption = "Import Results";
// A long list of contradicted draws is cut in the dialog; the last line counts the rest.
constexpr std::size_t kMostSummaryLines = 11;

// The summary as the dialog shows it: a long list of contradicted draws is cut short.
std::vector<std::string> Shortened(std::vector<std::string> summary) {
    if (summary.size() > kMostSummaryLines) {
        const std::size_t cut = summary.size() - (kMostSummaryLines - 1);
        summary.resize(kMostSummaryLines - 1);
        summary.push_back("  ... and " + std::to_string(cut) + " more lines");
    }
    return summary;
}

void Tell(platform::Window& owner, const std::vector<std::string>& lines) {
    ShowMessage(owner, kImportDialogName, kCaption, lines, {{kImportButton, "OK"}}, kImportButton);
}

}  // namespace

bool OfferImport(platform::Window& owner, const std::string& path) {
    SharedState& s = State();
    if (s.ScreenState != screen::Main)
        return false;
    const std::string name = std::filesystem::path(path).filename().string();
    if (SimulatedRecordInUse()) {
        Tell(owner, {name + " cannot be imported, and nothing was changed:",
                     SimulatedRecordRefusal("No results file can be imported")});
        return false;
    }
    RecordStore* store = CurrentRecordStore();
    history::DrawRecord inUse{s.History.DrawArchive, s.DrawSources};
    inUse.sources.resize(inUse.draws.size(), history::DrawSource::Unknown);

    if (store == nullptr) {
        Tell(owner, {name + " cannot be imported, and nothing was changed:",
                     "results files cannot be imported in this run"});
        return false;
    }
    const base::Result<ImportPlan> planned = store->PlanImport(inUse, path);
    if (!planned) {
        Tell(owner, {name + " cannot be imported, and nothing was changed:", planned.error()});
        return false;
    }
    const ImportPlan& plan = *planned;
    std::vector<std::string> lines = {"Results file " + name + ":"};
    const std::vector<std::string> summary = Shortened(plan.summary);
    lines.insert(lines.end(), summary.begin(), summary.end());
    if (!plan.changesRecord) {
        lines.push_back("The record already holds every draw of the file: nothing to import.");
        Tell(owner, lines);
        return false;
    }
    lines.push_back("Import these draws into the record in use and save it?");
    if (ShowMessage(owner, kImportDialogName, kCaption, lines,
                    {{kImportButton, "Import"}, {kCancelButton, "Cancel"}},
                    kCancelButton) != kImportButton)
        return false;
    if (const base::Status saved = store->SaveImport(plan); !saved) {
        store->ReportFailure("The results of " + name +
                             " were not imported, and nothing was changed: " + saved.error());
        return false;
    }
    s.History = history::DrawHistory(plan.merged.draws);
    s.DrawSources = plan.merged.sources;
    return true;
}

}  // namespace shell
