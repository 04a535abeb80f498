#include "shell/ImportOffer.h"

#include <filesystem>
#include <vector>

#include "platform/Application.h"
#include "platform/Resources.h"
#include "shell/MainWindow.h"
#include "shell/RecordStore.h"
#include "shell/ScreenIds.h"
#include "shell/SharedState.h"

namespace shell {

namespace {

using platform::ControlKind;
using platform::DialogControl;
using platform::DialogResource;

constexpr const char* kCaption = "Import Results";
// Dialog units: a line of text is 8 high; a line longer than kLineChars may wrap in two.
constexpr int kWidth = 300;
constexpr int kMargin = 8;
constexpr int kLineHeight = 8;
constexpr std::size_t kLineChars = 60;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 16;
// A long list of contradicted draws is cut in the dialog; the summary names the rest.
constexpr std::size_t kMostLines = 14;

struct Button {
    int id;
    const char* text;
};

// The dialog: one static text per line, then the buttons in a row at the bottom right.
DialogResource SummaryDialog(std::vector<std::string> lines, const std::vector<Button>& buttons,
                             int defaultButton) {
    if (lines.size() > kMostLines) {
        const std::size_t cut = lines.size() - (kMostLines - 1);
        lines.resize(kMostLines - 1);
        lines.push_back("  ... and " + std::to_string(cut) + " more");
    }
    DialogResource dialog;
    dialog.name = kImportDialogName;
    dialog.caption = kCaption;
    dialog.x = 4;
    dialog.y = 20;
    dialog.width = kWidth;
    dialog.defaultButtonId = defaultButton;
    int y = kMargin;
    for (const std::string& line : lines) {
        const int height = line.size() > kLineChars ? 2 * kLineHeight : kLineHeight;
        dialog.controls.push_back(
            {ControlKind::StaticText, line, -1, kMargin, y, kWidth - 2 * kMargin, height});
        y += height + 2;
    }
    y += kMargin;
    int x =
        kWidth - kMargin - static_cast<int>(buttons.size()) * (kButtonWidth + kMargin) + kMargin;
    for (const Button& button : buttons) {
        dialog.controls.push_back(
            {ControlKind::PushButton, button.text, button.id, x, y, kButtonWidth, kButtonHeight});
        x += kButtonWidth + kMargin;
    }
    dialog.height = y + kButtonHeight + kMargin;
    return dialog;
}

int Show(MainWindow& main, DialogResource dialog) {
    platform::ResourceRegistry::AddDialog(std::move(dialog));
    return platform::Application::Instance().DialogBox(&main, kImportDialogName);
}

void Tell(MainWindow& main, std::vector<std::string> lines) {
    Show(main, SummaryDialog(std::move(lines), {{kImportButton, "OK"}}, kImportButton));
}

}  // namespace

void OfferImport(MainWindow& main, const std::string& path) {
    SharedState& s = State();
    if (s.ScreenState != screen::Main)
        return;
    const std::string name = std::filesystem::path(path).filename().string();
    RecordStore* store = CurrentRecordStore();
    history::DrawRecord inUse{s.History.DrawArchive, s.DrawSources};
    inUse.sources.resize(inUse.draws.size(), history::DrawSource::Unknown);

    ImportPlan plan;
    std::string error;
    if (store == nullptr || !store->PlanImport(inUse, path, plan, error)) {
        Tell(main, {name + " cannot be imported, and nothing was changed:",
                    store == nullptr ? "results files cannot be imported in this run" : error});
        return;
    }
    std::vector<std::string> lines = {"Results file " + name + ":"};
    lines.insert(lines.end(), plan.summary.begin(), plan.summary.end());
    if (!plan.changesRecord) {
        lines.push_back("The record already holds every draw of the file: nothing to import.");
        Tell(main, lines);
        return;
    }
    lines.push_back("Import these draws into the record in use and save it?");
    if (Show(main, SummaryDialog(lines, {{kImportButton, "Import"}, {kCancelButton, "Cancel"}},
                                 kCancelButton)) != kImportButton)
        return;
    if (!store->SaveImport(plan, error)) {
        store->ReportFailure("The results of " + name +
                             " were not imported, and nothing was changed: " + error);
        return;
    }
    s.History = history::DrawHistory(plan.merged.draws);
    s.DrawSources = plan.merged.sources;
    ShowSavedRecordInCaption();
}

}  // namespace shell
