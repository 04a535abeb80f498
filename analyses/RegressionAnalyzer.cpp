#include "analyses/RegressionAnalyzer.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "figures/FixedText.h"
#include "figures/PeriodTitles.h"
#include "figures/RegressionFigures.h"
#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenDrawing.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"
#include "shell/TextFormat.h"

namespace analyses {

namespace {

using namespace shell::drawing;

constexpr std::array<shell::ButtonSpec, 3> kButtons =
    shell::NumberButtons("Number DOWN", shell::child::Exit);

constexpr PlacedText kChartTitle{230, 375, "Frequency and Regression Chart"};
constexpr std::array<PlacedText, 4> kCaptions{{
    {10, 3, "Tested Time-Period"},
    {7, 375, "<-Two Years Back"},
    {569, 375, "Present->"},
    {500, 3, "Tested Number:"},
}};
constexpr platform::Point kTestedNumberAt{610, 3};

// The time axis: one tick per row at x 3i + 6.
constexpr int kTickTop = 368;
constexpr int kTickBottom = 371;
// A hit's bar: one unit of frequency is 270 pixels above the base 365.
constexpr int kHitBase = 365;
constexpr int kHitTop = 95;

// One text row per period, in its colour, headed by the period's name.
struct PeriodStyle {
    platform::COLORREF color;
    int y;
};
constexpr std::array<PeriodStyle, 5> kPeriods{{
    {color::Blue, 18},
    {color::DarkGreen, 33},
    {color::Grey, 48},
    {color::Red, 63},
    {color::Magenta, 78},
}};
constexpr int kLabelX = 10;
constexpr int kFactorCaptionX = 130;
constexpr int kFactorX = 205;
constexpr int kFactorWidth = 7;
constexpr int kCorrelationCaptionX = 280;
constexpr int kCorrelationX = 310;
constexpr int kCorrelationWidth = 8;
constexpr int kDeterminationX = 370;
constexpr int kDeterminationWidth = 6;
constexpr int kFrequencyCaptionX = 470;
constexpr int kFrequencyX = 510;
constexpr int kFrequencyWidth = 5;
constexpr int kExpectedX = 570;

void DrawCaptions(HDC dc) {
    platform::SetTextColor(dc, color::Maroon);
    Write(dc, kChartTitle);
    platform::SetTextColor(dc, color::Navy);
    for (const PlacedText& t : kCaptions)
        Write(dc, t);
}

// The ticks and the hit bars are lines of their own, so one pen for each loop changes no pixel.
void DrawTimeTicks(HDC dc) {
    const shell::ScopedPen pen(dc, platform::PS_SOLID, 2, color::Navy);
    for (int row = 1; row <= history::kRecentSlots; ++row) {
        const int x = figures::RegressionRowX(row);
        platform::MoveTo(dc, x, kTickTop);
        platform::LineTo(dc, x, kTickBottom);
    }
}

void DrawTestedNumber(HDC dc, int number) {
    platform::SetTextColor(dc, color::Yellow);
    Write(dc, kTestedNumberAt.x, kTestedNumberAt.y, shell::RightAligned(number, 2), 2);
}

void DrawHitBars(HDC dc, const figures::RegressionFigures& f) {
    const shell::ScopedPen pen(dc, platform::PS_SOLID, 2, color::Purple);
    for (int row : f.hitRows) {
        const int x = figures::RegressionRowX(row);
        platform::MoveTo(dc, x, kHitBase);
        platform::LineTo(dc, x, kHitTop);
    }
}

using RowTexts = RegressionAnalyzer::RowTexts;

RowTexts TextsOf(const figures::RegressionRow& row) {
    const std::string correlation = row.hasCorrelation ? figures::FixedText(row.correlation, 4)
                                                       : std::string(figures::kNoValueText);
    const std::string determination = row.hasCorrelation ? figures::FixedText(row.determination, 3)
                                                         : std::string(figures::kNoValueText);
    return {
        .factor = figures::FixedField(row.factor, 2, kFactorWidth),
        .correlation = shell::PadLeft(correlation, kCorrelationWidth),
        .determination = "{" + shell::PadLeft(determination, kDeterminationWidth) + "%}",
        .frequency = shell::PadLeft(figures::FixedText(row.frequency, 2), kFrequencyWidth) + "%",
    };
}

RegressionAnalyzer::Shown ShownOf(figures::RegressionFigures f) {
    RegressionAnalyzer::Shown shown{std::move(f), {}};
    for (std::size_t k = 0; k < shown.rows.size(); ++k)
        shown.rows[k] = TextsOf(shown.figures.rows[k]);
    return shown;
}

// The expected frequency's text, the same on every row.
const std::string& ExpectedText() {
    static const std::string text = "{" + figures::FixedText(figures::kExpectedFrequency, 2) + "%}";
    return text;
}

void DrawPeriodRow(HDC dc, const figures::RegressionRow& row, const RowTexts& texts,
                   const PeriodStyle& style) {
    const int y = style.y;
    platform::SetTextColor(dc, style.color);
    Write(dc, kLabelX, y, figures::PeriodName(row.period));

    Write(dc, kCorrelationCaptionX, y, "Cor=");
    Write(dc, kCorrelationX, y, texts.correlation, kCorrelationWidth);
    Write(dc, kDeterminationX, y, texts.determination, kDeterminationWidth + 3);

    Write(dc, kFactorCaptionX, y, "Reg.Factor=");
    Write(dc, kFactorX, y, texts.factor, kFactorWidth);

    Write(dc, kFrequencyCaptionX, y, "Freq=");
    Write(dc, kFrequencyX, y, texts.frequency, kFrequencyWidth + 1);
    Write(dc, kExpectedX, y, ExpectedText());

    shell::DrawPenLine(dc, row.lineX0, row.lineY0, row.lineX1, row.lineY1, platform::PS_SOLID, 3,
                       style.color);
}

}  // namespace

RegressionAnalyzer::RegressionAnalyzer(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.TimePeriod = 1;
    OpenScreen(shell::screen::RegressionAnalyzer, kButtons);
}

void RegressionAnalyzer::Paint(HDC dc, bool, const platform::Rect&) {
    const shell::SharedState& s = shell::State();
    const Shown& shown = shown_.Of(s.History, s.TestedNumber, [&] {
        return ShownOf(figures::RegressionAnalyzerFigures(s.History, s.TestedNumber));
    });
    const figures::RegressionFigures& f = shown.figures;

    platform::SetBkColor(dc, color::LightGrey);
    shell::DrawClientBox(dc, color::Red);
    DrawCaptions(dc);
    DrawTimeTicks(dc);
    DrawTestedNumber(dc, s.TestedNumber);
    DrawHitBars(dc, f);
    for (std::size_t k = 0; k < kPeriods.size(); ++k)
        DrawPeriodRow(dc, f.rows[k], shown.rows[k], kPeriods[k]);
}

std::string RegressionAnalyzer::Description() {
    const shell::SharedState& s = shell::State();
    const figures::RegressionFigures f =
        figures::RegressionAnalyzerFigures(s.History, s.TestedNumber);
    std::string text =
        "Tested number: " + std::to_string(f.number) +
        ". Drawn in the newest 208 draws: " + std::to_string(f.hitRows.size()) +
        ". Expected frequency: " + figures::FixedText(figures::kExpectedFrequency, 2) + "%.";
    for (const figures::RegressionRow& row : f.rows) {
        text += " " + std::string(figures::PeriodName(row.period)) + ": regression factor " +
                figures::FixedText(row.factor, 2) + ", correlation " +
                (row.hasCorrelation ? figures::FixedText(row.correlation, 4) : "none") +
                ", frequency " + figures::FixedText(row.frequency, 2) + "%.";
    }
    return text;
}

}  // namespace analyses
