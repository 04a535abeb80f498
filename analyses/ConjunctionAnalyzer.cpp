#include "analyses/ConjunctionAnalyzer.h"

#include <array>
#include <string_view>

#include "analyses/CountsText.h"
#include "analyses/NumberChart.h"
#include "figures/ConjunctionFigures.h"
#include "figures/PeriodTitles.h"
#include "shell/Colors.h"
#include "shell/CommandTable.h"
#include "shell/DrawingHelpers.h"
#include "shell/KeyboardPicks.h"
#include "shell/ScreenDrawing.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"
#include "shell/TextFormat.h"

namespace analyses {

namespace {

using namespace shell::drawing;

// The graph area that accepts a click: the 47 number columns, graph and labels.
constexpr platform::Rect kClickArea{55, 31, 619, 393};
constexpr int kFirstColumnX = 55;
constexpr int kColumnWidth = 12;
constexpr int kClickApplies = 650;  // a kept click x below this picks a number on each repaint
constexpr int kKeyPickY = 200;      // where a pick by keyboard clicks in the column

constexpr platform::Point kTitleAt{230, 5};
constexpr platform::Point kNumberAt{480, 5};
constexpr platform::Point kDrawnAt{558, 5};
constexpr PlacedText kNumberCaption{420, 5, "Number:"};
constexpr PlacedText kDrawnCaption{510, 5, "Drawn:"};
constexpr PlacedText kTime{590, 5, "Time"};
constexpr PlacedText kTimes{590, 5, "Times"};
// Only labelled values have ticks, from x 36 to 40.
constexpr ValueScaleStyle kScale{.labelX = 8,
                                 .labelWidth = 3,
                                 .longTickX = 36,
                                 .shortTickX = 36,
                                 .tickEndX = 40,
                                 .baseLabelY = 348};
constexpr NumberBarStyle kBars{.bar = color::Navy, .guideStartX = 44, .guideRowOffset = 0};

// The number whose column holds x (55..618 give 1..47).
int ConjunctionNumberAt(int x) {
    return static_cast<int>(static_cast<double>(x - kFirstColumnX) / kColumnWidth) + 1;
}

// Number m's column: x 12m + 43 .. 12m + 54, its label and its bar.
constexpr int ColumnLeft(int number) {
    return kFirstColumnX + kColumnWidth * (number - 1);
}

void LeftButtonDown(platform::Window& self, const platform::Message& msg) {
    auto& screen = static_cast<ConjunctionAnalyzer&>(self);
    if (kClickArea.Contains(msg.x, msg.y)) {
        screen.ConjunctionClickX = msg.x;
        screen.KeyNumber = ConjunctionNumberAt(msg.x);
        screen.InvalidateChartArea();
    } else {
        screen.ConjunctionClickX = ConjunctionAnalyzer::kNoClick;
    }
}

// The keys on the graph (it holds the keyboard): the arrows move the cursor over the
// columns, a pick clicks in the cursor's column.
void KeyDown(platform::Window& self, const platform::Message& msg) {
    auto& screen = static_cast<ConjunctionAnalyzer&>(self);
    if (msg.control != nullptr)
        return;  // a key on a button: the graph does not hold the keyboard
    if (shell::IsPickKey(msg.id)) {
        platform::Message click{platform::WM_LBUTTONDOWN};
        click.x = ColumnLeft(screen.KeyNumber) + kColumnWidth / 2;
        click.y = kKeyPickY;
        LeftButtonDown(self, click);
    } else if (const int number = shell::StepAlongLine(screen.KeyNumber, msg.id)) {
        screen.KeyNumber = number;
        screen.InvalidateKeyboardMark();
    }
}

void DrawTitle(HDC dc, int period) {
    platform::SetTextColor(dc, color::Maroon);
    Write(dc, {kTitleAt.x, kTitleAt.y, figures::PeriodTitle(period)});
}

void DrawHeader(HDC dc, const figures::ConjunctionFigures& f) {
    platform::SetTextColor(dc, color::Yellow);
    Write(dc, kNumberAt.x, kNumberAt.y, shell::RightAligned(f.tested, 2), 2);
    Write(dc, kDrawnAt.x, kDrawnAt.y, shell::RightAligned(f.drawn, 3), 3);
    platform::SetTextColor(dc, color::Purple);
    Write(dc, kNumberCaption);
    Write(dc, kDrawnCaption);
    Write(dc, f.drawn == 1 ? kTime : kTimes);
}

}  // namespace

std::string ConjunctionAnalyzer::Description() {
    const shell::SharedState& s = shell::State();
    const figures::ConjunctionFigures f =
        figures::ConjunctionAnalyzerFigures(s.History, s.TestedNumber, s.TimePeriod);
    figures::NumberCounts companions = f.counts;
    companions[static_cast<std::size_t>(f.tested)] = -1;  // not its own companion
    return std::string(figures::PeriodTitle(s.TimePeriod)) + ": how often each number was drawn " +
           "together with the tested number " + std::to_string(f.tested) + ", drawn " +
           std::to_string(f.drawn) + (f.drawn == 1 ? " time. " : " times. ") +
           CountsText(companions, f.highest, f.lowest);
}

ConjunctionAnalyzer::ConjunctionAnalyzer(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.TimePeriod = 1;
    KeyNumber = s.TestedNumber;
    OpenScreen(shell::screen::ConjunctionAnalyzer, shell::kPeriodButtons);
}

platform::Rect ConjunctionAnalyzer::KeyboardMark() const {
    return {ColumnLeft(KeyNumber), kClickArea.top, ColumnLeft(KeyNumber) + kColumnWidth,
            kClickArea.bottom};
}

const platform::HandlerTable* ConjunctionAnalyzer::Handlers() const {
    static const platform::HandlerTable table(
        &shell::SharedCommandTable(),
        {platform::OnMessage(platform::WM_LBUTTONDOWN, LeftButtonDown),
         platform::OnMessage(platform::WM_KEYDOWN, KeyDown)});
    return &table;
}

void ConjunctionAnalyzer::InvalidateChartArea() {
    // Only clicks inside the columns are kept, so the number stays within 1..47.
    if (ConjunctionClickX < kClickApplies)
        shell::State().TestedNumber = ConjunctionNumberAt(ConjunctionClickX);
    AnalyzerWindow::InvalidateChartArea();
}

void ConjunctionAnalyzer::Paint(HDC dc, bool, const platform::Rect&) {
    const shell::SharedState& s = shell::State();

    platform::SetBkColor(dc, color::LightGrey);
    shell::DrawClientBox(dc, color::Red);
    DrawNumberAxis(dc);
    const figures::ConjunctionFigures& f =
        figures_.Of(s.History, {s.TestedNumber, s.TimePeriod}, [&] {
            return figures::ConjunctionAnalyzerFigures(s.History, s.TestedNumber, s.TimePeriod);
        });
    DrawNumberLabels(dc, {color::Maroon, color::Yellow, s.TestedNumber});
    DrawValueAxis(dc);
    DrawTitle(dc, s.TimePeriod);
    DrawHeader(dc, f);
    DrawValueScale(dc, f.ticks, f.lowest, kScale);  // in purple, as the header left it
    DrawNumberBars(dc, f.bars, kBars);
    if (ShowsFairRange())
        DrawFairRange(dc, figures::ConjunctionFairRows(f));
}

}  // namespace analyses
