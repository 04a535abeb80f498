#include "shell/ImportOffer.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/SystemFont.h"
#include "shell/RecordStore.h"
#include "shell/ScreenIds.h"
#include "shell/SharedState.h"

namespace shell {

namespace {

using platform::ControlKind;
using platform::DialogControl;
using platform::DialogResource;

constexpr const char* kCaption = "Import Results";
// Dialog units (a quarter of the average character width across, an eighth of a text
// line down): a line of text is 8 high.
constexpr int kWidth = 300;
constexpr int kMargin = 8;
constexpr int kLineHeight = 8;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 16;
// A long list of contradicted draws is cut in the dialog; the last line counts the rest.
constexpr std::size_t kMostSummaryLines = 11;

struct Button {
    int id;
    const char* text;
};

// The summary as the dialog shows it: a long list of contradicted draws is cut short.
std::vector<std::string> Shortened(std::vector<std::string> summary) {
    if (summary.size() > kMostSummaryLines) {
        const std::size_t cut = summary.size() - (kMostSummaryLines - 1);
        summary.resize(kMostSummaryLines - 1);
        summary.push_back("  ... and " + std::to_string(cut) + " more lines");
    }
    return summary;
}

// How many text lines `text` takes in a static text `width` dialog units wide (it is
// wrapped at blanks).
int LinesOf(const std::string& text, int width) {
    const int pixels = width * platform::SystemFont::AverageCharWidth() / 4;
    // Wrapping at blanks leaves part of a line empty: a wrapped text gets a line to spare.
    return platform::SystemFont::TextWidth(text) / std::max(pixels, 1) + 1;
}

// The dialog: one static text per line, then the buttons in a row at the bottom right.
DialogResource SummaryDialog(const std::vector<std::string>& lines,
                             const std::vector<Button>& buttons, int defaultButton) {
    DialogResource dialog;
    dialog.name = kImportDialogName;
    dialog.caption = kCaption;
    dialog.x = 4;
    dialog.y = 20;
    dialog.width = kWidth;
    dialog.defaultButton = defaultButton;
    int y = kMargin;
    for (const std::string& line : lines) {
        const int height = LinesOf(line, kWidth - 2 * kMargin) * kLineHeight;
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

int Show(platform::Window& owner, DialogResource dialog) {
    platform::ResourceRegistry::AddDialog(std::move(dialog));
    return platform::Application::Instance().DialogBox(&owner, kImportDialogName);
}

void Tell(platform::Window& owner, const std::vector<std::string>& lines) {
    Show(owner, SummaryDialog(lines, {{kImportButton, "OK"}}, kImportButton));
}

}  // namespace

bool OfferImport(platform::Window& owner, const std::string& path) {
    SharedState& s = State();
    if (s.ScreenState != screen::Main)
        return false;
    const std::string name = std::filesystem::path(path).filename().string();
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
    if (Show(owner, SummaryDialog(lines, {{kImportButton, "Import"}, {kCancelButton, "Cancel"}},
                                  kCancelButton)) != kImportButton)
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
