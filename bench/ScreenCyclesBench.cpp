// Memory over many screen cycles: the built-in record started as the program starts it, then
// the Frequency Chart - Select Date screen (eight buttons) opened and closed 10,000 times
// through the buttons, with every deferred deletion run in between as the message loop would.
// A second run also walks the accessibility tree of the frame on every cycle, as a screen
// reader does. Reports the peak resident memory after a warm-up (`peak_before_kb`), after the
// cycles (`peak_after_kb`) and the growth between them (`growth_kb`).
#include <sys/resource.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "analyses/AnalysisScreens.h"
#include "entry/EnterNewData.h"
#include "history/DrawRecord.h"
#include "platform/Application.h"
#include "platform/WindowHost.h"
#include "resources/RegisterResources.h"
#include "shell/StartUp.h"

namespace {

constexpr int kWarmUpCycles = 200;
constexpr int kCycles = 10000;
constexpr int kOpenDateScreen = 1004;  // "Frequency Chart": its date screen has eight buttons
constexpr int kExit = 1013;

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::Application::Instance().FlushPaints();
}

void Press(int id) {
    platform::Application& app = platform::Application::Instance();
    const auto open = app.OpenWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (platform::Window* button = (*it)->FindButton(id)) {
            app.NotifyParent(button);
            return;
        }
    }
}

// Every accessible object under `object`, as a screen reader reads the window.
void Walk(QAccessibleInterface* object) {
    if (object == nullptr)
        return;
    benchmark::DoNotOptimize(object->text(QAccessible::Name));
    for (int i = 0; i < object->childCount(); ++i)
        Walk(object->child(i));
}

void Cycle(platform::Window* main, bool reader) {
    Press(kOpenDateScreen);
    Settle();
    if (reader)
        Walk(QAccessible::queryAccessibleInterface(main->Host()->TopLevel()));
    Press(kExit);
    Settle();
}

void BM_ScreenCycles(benchmark::State& state) {
    const bool reader = state.range(0) != 0;
    resources::RegisterAll();
    analyses::RegisterScreens();
    entry::RegisterScreens();
    platform::Window* main = shell::StartUp(
        history::DrawHistory(history::ParseDrawRecord(history::BuiltInRecordText())->draws));
    Settle();
    long before = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWarmUpCycles; ++i)
            Cycle(main, reader);
        before = PeakKilobytes();
        for (int i = 0; i < kCycles; ++i)
            Cycle(main, reader);
    }
    const long after = PeakKilobytes();
    state.counters["peak_before_kb"] = static_cast<double>(before);
    state.counters["peak_after_kb"] = static_cast<double>(after);
    state.counters["growth_kb"] = static_cast<double>(after - before);
    platform::Application::Instance().Reset();
}

}  // namespace

BENCHMARK(BM_ScreenCycles)
    ->ArgName("reader")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
