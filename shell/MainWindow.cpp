#include "shell/MainWindow.h"

#include <algorithm>
#include <array>

#include "history/DrawCalendar.h"
#include "platform/Application.h"
#include "shell/DrawingHelpers.h"
#include "shell/ImportOffer.h"
#include "shell/RandomSet.h"
#include "shell/RecordMenu.h"
#include "shell/RecordStore.h"
#include "shell/ScreenIds.h"
#include "shell/SharedState.h"

namespace shell {

namespace {

constexpr const char* kCaption = "Tallyra";
constexpr std::uint32_t kMainStyle = 0x90CA0000;  // popup, visible, caption, sysmenu, minimize
constexpr int kPictureX = 180;
constexpr int kPictureY = 20;

constexpr std::array<ButtonSpec, 11> kButtons{{
    {child::FrequencyAnalyses, "Frequency Analyses", 10, 260, 229, 35},
    {child::RegressionAnalyses, "Regression Analyses", 30, 295, 229, 35},
    {child::ConjunctionAnalyses, "Conjunction Analyses", 50, 330, 229, 35},
    {child::OverdueChart, "'OVERDUE' Chart", 70, 365, 229, 35},
    {child::FrequencyChart, "Frequency Chart", 90, 400, 229, 35},
    {child::Patterns, "Patterns", 399, 260, 229, 35},
    {child::SkippingHabitTable, "Skipping Habit Table", 379, 295, 229, 35},
    {child::ArchivesAndTrend, "Archives and Trend Analyses", 359, 330, 229, 35},
    {child::EnterData, "Enter New or Change Old Data", 339, 365, 229, 35},
    {child::RandomGenerator, "Random Generator", 319, 400, 229, 35},
    {child::ExitProgram, "Exit Program", 259, 260, 120, 70},
}};

}  // namespace

std::string RecordInUseText() {
    const SharedState& s = State();
    if (s.RecordName.empty())
        return {};
    std::string text = s.RecordName;
    const std::vector<history::DrawSource>& sources = ShownDrawSources();
    const auto reconstructed =
        std::count(sources.begin(), sources.end(), history::DrawSource::Reconstructed);
    if (reconstructed > 0) {
        text += ", " + std::to_string(reconstructed) + " of " + std::to_string(sources.size()) +
                " draws reconstructed";
    }
    return text;
}

std::string MainWindowCaption() {
    const std::string record = RecordInUseText();
    return record.empty() ? std::string(kCaption) : std::string(kCaption) + " - " + record;
}

MainWindow::MainWindow() : AnalyzerWindow(nullptr, MainWindowCaption()) {
    AddButtons(kButtons);
    Attr.style = kMainStyle;
    Attr.menuName = "menum";
    Attr.x = 0;
    Attr.y = 0;
    Attr.width = 640;
    Attr.height = 480;

    SharedState& s = State();
    s.ScreenState = screen::Main;
    s.History.BuildTwoYearTable();  // TotalDraws and TwoYearTable rows 1..208
    DrawRandomSet();
    s.History.TwoYearTable[history::kNextDrawRow] = {};
    s.TestedNumber = 1;
}

void MainWindow::ShowRecordInUse() {
    SetCaption(MainWindowCaption());
    RefreshRecordMenu(*this);
}

void ShowSavedRecordInCaption() {
    if (const RecordStore* store = CurrentRecordStore()) {
        if (std::string saved = store->SavedRecordName(); !saved.empty())
            State().RecordName = std::move(saved);
        if (std::string origin = store->SavedRecordOrigin(); !origin.empty())
            State().ReportName = std::move(origin);
    }
    if (auto* main = dynamic_cast<MainWindow*>(platform::Application::Instance().MainWindow()))
        main->ShowRecordInUse();
}

bool MainWindow::AcceptsFileDrops() const {
    return State().ScreenState == screen::Main;
}

void MainWindow::FileDropped(const std::string& path) {
    // OfferImport refuses a results file while the simulated fair record is shown.
    if (OfferImport(*this, path))
        ShowSavedRecordInCaption();
}

void MainWindow::Paint(platform::HDC dc, bool, const platform::Rect&) {
    if (Picture != nullptr)
        DrawBitmap(dc, kPictureX, kPictureY, Picture);
}

std::string MainWindowDescription() {
    const SharedState& s = State();
    std::string text =
        "The Ohio 'Super Lotto' picture and eleven buttons: ten open the analysis and data "
        "screens, \"Exit Program\" ends the program.";
    if (s.History.TotalDraws > 0) {
        text += " The record holds " + std::to_string(s.History.TotalDraws) +
                " draws, the newest of " +
                history::FormatDrawDate(history::DateOfDraw(s.History.TotalDraws - 1)) + ".";
    }
    return text;
}

}  // namespace shell
