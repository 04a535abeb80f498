// Every screen's whole repaint, as a user waits for it: the window's background cleared, the
// screen's paint, and the picture presented by the client area's widget (its paint event, into
// an image of the window system's pixel format, as into a window's backing store; the push
// buttons over it are Qt's own widgets and left out), opened with the
// built-in record from the main window's buttons. Beside each, in the same iterations, memset of
// the surface's own pixels (638 x 440 x 4 bytes); medians of both, and "x_yardstick", the repaint
// over the memset. The Frequency Chart, the Trend Graph and the Skipping Habit Table (over every
// draw) are also measured on a generated record of 10,000 draws.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <random>
#include <vector>

#include "analyses/AnalysisScreens.h"
#include "bench/BesideYardstick.h"
#include "entry/EnterNewData.h"
#include "history/DrawRecord.h"
#include "platform/Application.h"
#include "platform/Window.h"
#include "platform/WindowHost.h"
#include "resources/RegisterResources.h"
#include "shell/StartUp.h"

namespace {

history::DrawHistory BuiltInHistory() {
    const base::Result<history::DrawRecord> parsed =
        history::ParseDrawRecord(history::BuiltInRecordText());
    return history::DrawHistory(parsed->draws);
}

// A valid record of `count` draws: six distinct numbers each, from a fixed seed.
history::DrawHistory GeneratedHistory(int count) {
    std::mt19937 random(20261222);
    std::vector<history::Draw> draws;
    std::vector<int> numbers(47);
    for (int i = 0; i < 47; ++i)
        numbers[i] = i + 1;
    for (int d = 0; d < count; ++d) {
        std::shuffle(numbers.begin(), numbers.end(), random);
        history::Draw draw{};
        for (int i = 0; i < 6; ++i)
            draw[i] = static_cast<std::uint8_t>(numbers[i]);
        std::sort(draw.begin(), draw.end());
        draws.push_back(draw);
    }
    return history::DrawHistory(draws);
}

// The program started with `history`, the main window made; every later start replaces it.
void Start(history::DrawHistory history) {
    static bool registered = false;
    if (!registered) {
        resources::RegisterAll();
        analyses::RegisterScreens();
        entry::RegisterScreens();
        registered = true;
    }
    platform::Application::Instance().Reset();
    shell::StartUp(std::move(history));
    platform::Application::Instance().FlushPaints();
}

// Presses button `id` of the topmost open window that has one; with no such button, chooses
// menu command `id` of the active window.
void Press(int id) {
    auto& app = platform::Application::Instance();
    const auto open = app.OpenWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (platform::Window* button = (*it)->FindButton(id)) {
            app.NotifyParent(button);
            app.FlushPaints();
            return;
        }
    }
    if (platform::Window* active = app.ActiveWindow()) {
        app.SendCommand(active, id);
        app.FlushPaints();
    }
}

// Opens a screen by pressing `buttons` in turn from the main window, then times its whole
// repaint beside memset of its surface.
void BM_Repaint(benchmark::State& state, std::initializer_list<int> buttons, int draws) {
    Start(draws == 0 ? BuiltInHistory() : GeneratedHistory(draws));
    for (int id : buttons)
        Press(id);
    platform::Window* screen = platform::Application::Instance().ActiveWindow();
    if (screen == nullptr || screen->Host() == nullptr) {
        state.SkipWithError("the screen did not open");
        return;
    }
    QWidget* client = screen->Host()->Client();
    auto& surface = const_cast<platform::Surface&>(screen->ClientSurface());
    void* pixels = surface.Row(0);
    const std::size_t bytes = std::size_t(surface.Width()) * std::size_t(surface.Height()) * 4;
    // The backing store a window's widgets paint into, in the window system's pixel format.
    QImage window(client->size(), QImage::Format_RGB32);
    const auto repaint = [&] {
        screen->InvalidateRect(nullptr, true);
        client->render(&window, {}, {}, QWidget::DrawWindowBackground);
    };
    bench::TimeBeside(state, "repaint", repaint, bench::Memset(pixels, bytes));
    // A surface blanked by memset must be drawn again by the repaint.
    std::memset(pixels, 0x5A, bytes);
    repaint();
    if (surface.Pixel(0, 0) == platform::RGB(0x5A, 0x5A, 0x5A))
        state.SkipWithError(client->isVisible() ? "the repaint did not run"
                                                : "the screen is not shown");
}

#define REPAINT(name, draws, ...)                             \
    BENCHMARK_CAPTURE(BM_Repaint, name, {__VA_ARGS__}, draws) \
        ->UseManualTime()                                     \
        ->Unit(benchmark::kMicrosecond)

REPAINT(MainWindow, 0);
REPAINT(FrequencyAnalyzer, 0, 1000);
REPAINT(RegressionAnalyzer, 0, 1001);
REPAINT(ConjunctionAnalyzer, 0, 1002);
REPAINT(OverdueChart, 0, 1003);
REPAINT(FrequencyChartDates, 0, 1004);
REPAINT(FrequencyChart, 0, 1004, 1020);
REPAINT(FrequencyChart10000, 10000, 1004, 1020);
REPAINT(Patterns, 0, 1005);
REPAINT(EnterDataDates, 0, 1006);
REPAINT(EnterNewData, 0, 1006, 1020);
REPAINT(ArchivesDates, 0, 1007);
REPAINT(TrendGraph, 0, 1007, 1020);
REPAINT(TrendGraph10000, 10000, 1007, 1020);
REPAINT(SkippingHabitTable, 0, 1008);
REPAINT(SkippingHabitTableAllDraws10000, 10000, 1008, 106);
REPAINT(RandomNumbersGenerator, 0, 1009);

}  // namespace
