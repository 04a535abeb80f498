#include "shell/SimulatedFairRecord.h"

#include <chrono>
#include <optional>
#include <utility>

#include "history/FairRecord.h"
#include "platform/Application.h"
#include "shell/MainWindow.h"
#include "shell/MessageBox.h"
#include "shell/ScreenIds.h"
#include "shell/SharedState.h"

namespace shell {

namespace {

// The record in use while the simulated one is shown.
struct KeptRecord {
    history::DrawHistory history;
    std::vector<history::DrawSource> sources;
    std::string recordName;
    std::string reportName;
};

std::optional<KeptRecord>& Kept() {
    static std::optional<KeptRecord> kept;
    return kept;
}

std::optional<std::uint64_t>& GivenSeed() {
    static std::optional<std::uint64_t> seed;
    return seed;
}

// A seed of six digits from the clock, short enough to read in the caption.
std::uint64_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
               std::chrono::duration_cast<std::chrono::seconds>(now).count()) %
           1'000'000;
}

void ShowInMainWindow() {
    platform::Window* main = platform::Application::Instance().MainWindow();
    if (main == nullptr)
        return;
    main->CheckMenuItem(command::UseSimulatedFairRecord, SimulatedRecordInUse());
    if (auto* window = dynamic_cast<MainWindow*>(main))
        window->ShowRecordInUse();
}

}  // namespace

bool SimulatedRecordInUse() {
    return Kept().has_value();
}

std::string SimulatedRecordRefusal(const std::string& what) {
    return what +
           " while the simulated fair record is in use: it is not your record, and "
           "nothing of it is saved. Uncheck \"Use a Simulated Fair Record\" in the main "
           "window's Chance menu to return to the record in use.";
}

void TellSimulatedRecordRefusal(platform::Window& owner, const std::string& what) {
    TellMessage(owner, "Simulated Fair Record", {SimulatedRecordRefusal(what)});
}

void UseSimulatedRecord(std::uint64_t seed, int draws) {
    if (SimulatedRecordInUse())
        return;
    SharedState& s = State();
    Kept() = KeptRecord{std::move(s.History), std::move(s.DrawSources), s.RecordName, s.ReportName};
    s.History = history::DrawHistory(history::FairRecord(seed, draws));
    s.DrawSources.clear();
    s.RecordName = history::FairRecordName(seed, draws);
    s.ReportName = s.RecordName;
    ShowInMainWindow();
}

void UseRecordInUse() {
    if (!SimulatedRecordInUse())
        return;
    SharedState& s = State();
    KeptRecord& kept = *Kept();
    s.History = std::move(kept.history);
    s.DrawSources = std::move(kept.sources);
    s.RecordName = std::move(kept.recordName);
    s.ReportName = std::move(kept.reportName);
    Kept().reset();
    ShowInMainWindow();
}

void SetSimulatedSeed(std::uint64_t seed) {
    GivenSeed() = seed;
}

void ToggleSimulatedRecord(platform::Window&, const platform::Message&) {
    if (State().ScreenState != screen::Main)
        return;
    if (SimulatedRecordInUse()) {
        UseRecordInUse();
    } else {
        UseSimulatedRecord(GivenSeed().value_or(ClockSeed()), State().History.TotalDraws);
    }
}

}  // namespace shell
