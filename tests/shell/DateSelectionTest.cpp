// The date-selection screens on pixels: the month grid, the red frame on the chosen day,
// the date line and the six numbers, as the date panel draws them after each move.
#include <QHelpEvent>
#include <QToolTip>
#include <string>

#include "ShellFixture.h"
#include "SurfaceChecks.h"
#include "history/DrawCalendar.h"
#include "platform/Gdi.h"
#include "platform/SystemFont.h"
#include "platform/WindowHost.h"
#include "shell/Colors.h"
#include "shell/DateSelectionScreen.h"
#include "shell/DrawingHelpers.h"
#include "shell/InternalCommands.h"
#include "shell/ScreenIds.h"

namespace {

using platform::COLORREF;
using platform::Surface;
namespace color = shell::color;

using surface_checks::ShowsText;

// The frame around the cell of week row w (1..6), column k (0 = Sunday).
COLORREF CellFrame(const Surface& surface, int w, int k) {
    return surface.Pixel(25 + 40 * k, 55 + 36 * w);
}

// Red pixels over the month grid; the chosen day's frame is the only red there.
int RedInGrid(const Surface& surface) {
    return surface_checks::CountOf(surface, color::Red, {15, 10, 305, 305});
}

// The pixels of one day's frame, drawn alone.
int OneDayFrame() {
    Surface blank(640, 440, color::LightGrey);
    platform::DeviceContext dc(&blank, {0, 0, 640, 440});
    shell::DrawFrame(&dc, 25, 91, 54, 116, 3, color::Red);
    return surface_checks::CountOf(blank, color::Red, {0, 0, 640, 440});
}

std::string Cell(const std::string& day) {
    return " " + day + " ";
}

class DateSelectionTest : public ShellFixture {
  protected:
    const Surface& Shown() {
        Settle();
        return Active()->ClientSurface();
    }
};

TEST_F(DateSelectionTest, FrequencyChartSelectionOpensOnTheNewestDraw) {
    Press(1004);
    const Surface& s = Shown();
    EXPECT_TRUE(ShowsText(s, 320, 96, "             Saturday January  4, 1997             ",
                          color::Yellow));
    EXPECT_TRUE(ShowsText(s, 82, 24, "         January  1997         ", color::Black));
    // January 1, 1997 is a Wednesday: day 1 stands in week row 1 under "Wed".
    EXPECT_TRUE(ShowsText(s, 28 + 40 * 2, 60 + 36, "     ", color::Black));
    EXPECT_TRUE(ShowsText(s, 28 + 40 * 3, 60 + 36, Cell(" 1"), color::Black));
    EXPECT_TRUE(ShowsText(s, 28 + 40 * 6, 60 + 36, Cell(" 4"), color::Black));
    EXPECT_EQ(CellFrame(s, 1, 6), color::Red);  // the 4th, a Saturday
    EXPECT_EQ(CellFrame(s, 1, 5), color::LightGrey);
    EXPECT_EQ(CellFrame(s, 2, 0), color::LightGrey);
    const char* numbers[] = {" 1", "16", "19", "23", "33", "46"};  // draw 625
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(ShowsText(s, 294 + 48 * i, 168, Cell(numbers[i - 1]), color::Blue));
    }
    EXPECT_TRUE(ShowsText(s, 345, 60, "Ohio 'Super Lotto' Numbers Drawn on:", color::Navy));
    EXPECT_TRUE(
        ShowsText(s, 330, 276, "Select End-Date for the Chart using Calendar", color::Navy));
    EXPECT_TRUE(ShowsText(s, 27 + 40 * 3, 60, "Wed", color::Yellow));
}

TEST_F(DateSelectionTest, ArchivesSelectionOpensOnTheFirstDraw) {
    Press(1007);
    const Surface& s = Shown();
    EXPECT_EQ(S().SelectedDateText, "Saturday January 12, 1991");
    EXPECT_TRUE(ShowsText(s, 82, 24, "         January  1991         ", color::Black));
    EXPECT_TRUE(ShowsText(s, 28 + 40 * 2, 60 + 36, Cell(" 1"), color::Black));  // a Tuesday
    EXPECT_EQ(CellFrame(s, 2, 6), color::Red);                                  // the 12th
    EXPECT_TRUE(ShowsText(s, 294 + 48, 168, Cell(" 5"), color::Blue));
    EXPECT_TRUE(
        ShowsText(s, 324, 276, "Select Start-Date for the Graph using Calendar", color::Navy));
}

TEST_F(DateSelectionTest, EntrySelectionShowsTheNextDrawWithZeros) {
    Press(1006);
    Press(1022);  // "1 Draw Ahead": row 209, the draw after the newest
    const Surface& s = Shown();
    EXPECT_EQ(S().SelectedDateText, "Wednesday January  8, 1997");
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(ShowsText(s, 294 + 48 * i, 168, Cell(" 0"), color::Blue));
    }
    EXPECT_EQ(CellFrame(s, 2, 3), color::Red);        // the 8th, a Wednesday
    EXPECT_EQ(CellFrame(s, 1, 6), color::LightGrey);  // the old frame on the 4th is gone
    EXPECT_EQ(RedInGrid(s), OneDayFrame()) << "nothing of the old frame is left";
}

TEST_F(DateSelectionTest, MovingIntoTheNextMonthRedrawsTitleAndGrid) {
    Press(1007);
    S().DrawCursor = 5;  // Wednesday January 30, 1991
    Press(1022);         // Saturday February 2, 1991
    const Surface& s = Shown();
    EXPECT_TRUE(ShowsText(s, 82, 24, "        February  1991        ", color::Black));
    // February 1991 starts on a Friday and has 28 days: the last row stays empty.
    EXPECT_TRUE(ShowsText(s, 28 + 40 * 5, 60 + 36, Cell(" 1"), color::Black));
    EXPECT_EQ(CellFrame(s, 1, 6), color::Red);
    EXPECT_EQ(CellFrame(s, 5, 3), color::LightGrey);  // January 30's frame is gone
    EXPECT_EQ(RedInGrid(s), OneDayFrame());
    EXPECT_TRUE(ShowsText(s, 28, 60 + 36 * 6, "     ", color::Black));
}

TEST_F(DateSelectionTest, TheDateLineWipesOutALongerEarlierDate) {
    // The widest date text, then the narrowest: nothing of the first may remain.
    auto dateText = [](int index) { return history::FormatDrawDate(history::DateOfDraw(index)); };
    int widest = 0;
    int narrowest = 0;
    for (int i = 0; i < 625; ++i) {
        const int width = platform::SystemFont::TextWidth(dateText(i));
        if (width > platform::SystemFont::TextWidth(dateText(widest)))
            widest = i;
        if (width < platform::SystemFont::TextWidth(dateText(narrowest)))
            narrowest = i;
    }
    Press(1007);
    S().DrawCursor = widest + 1;
    Press(1021);
    S().DrawCursor = narrowest + 1;
    Press(1021);
    ASSERT_EQ(S().DrawCursor, narrowest);
    std::string line = dateText(narrowest);  // one blank on each side up to 50 characters
    while (line.size() < 50)
        line = " " + line + " ";
    const Surface& s = Shown();
    EXPECT_TRUE(ShowsText(s, 320, 96, line, color::Yellow));
    for (int y = 96; y < 112; ++y) {
        for (int x = 320 + platform::SystemFont::TextWidth(line); x < 630; ++x) {
            ASSERT_NE(s.Pixel(x, y), color::Yellow) << "a remnant of the wider date at " << x;
        }
    }
}

TEST_F(DateSelectionTest, UncoveredSelectionRepaintsInFull) {
    Press(1004);
    Press(shell::child::OpenSecondLevel);
    Press(shell::child::ExitSecondLevel);
    const Surface& s = Shown();
    EXPECT_EQ(s.Pixel(1, 1), color::Red);
    EXPECT_TRUE(ShowsText(s, 28 + 40 * 3, 60 + 36, Cell(" 1"), color::Black));
}

// A reconstructed draw is told from a published, entered or imported one by the caption, and
// the date panel's tooltip names every draw's source; the client area is the same pixel for
// pixel, whatever the source.
TEST_F(DateSelectionTest, CaptionAndTooltipTellTheDrawsSourceAndThePixelsStay) {
    const base::Result<history::DrawRecord> parsed =
        history::ParseDrawRecord(history::BuiltInRecordText());
    ASSERT_TRUE(parsed);
    const std::string base = "Frequency Chart - Select Date";
    struct Step {
        int button;
        int drawCursor;
        bool reconstructed;
        std::string source;  // how the tooltip ends when the sources are known
    };
    // Draw 625 (published), 617 and 609 (reconstructed), then 610, entered on the grid.
    const std::vector<Step> steps = {
        {0, 624, false, "published, the official record"},
        {shell::child::EightDrawsBack, 616, true, "reconstructed, not the official record"},
        {shell::child::EightDrawsBack, 608, true, "reconstructed, not the official record"},
        {shell::child::OneDrawAhead, 609, false, "entered on the data-entry grid"}};
    Press(1004);
    std::vector<std::vector<COLORREF>> unmarked;
    for (const bool sourcesKnown : {false, true}) {
        std::vector<history::DrawSource> sources;
        if (sourcesKnown) {
            sources = parsed->sources;
            sources[609] = history::DrawSource::Entered;
        }
        UseSources(sources);
        S().DrawCursor = 624;
        App().SendCommand(main_, shell::CM_REDRAW_DATE_PANEL);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].button != 0)
                Press(steps[i].button);
            const platform::SurfaceColors colors = Shown().Pixels();
            const std::vector<COLORREF> pixels(colors.begin(), colors.end());
            ASSERT_EQ(S().DrawCursor, steps[i].drawCursor);
            EXPECT_EQ(Active()->Title, sourcesKnown && steps[i].reconstructed
                                           ? base + shell::kReconstructedDrawMark
                                           : base)
                << "draw " << steps[i].drawCursor + 1;
            const std::string source =
                sourcesKnown ? steps[i].source : "which does not say its source";
            const std::string tip = Active()->ToolTipAt(400, 170);
            EXPECT_TRUE(tip.starts_with("Draw " + std::to_string(steps[i].drawCursor + 1) + ", "))
                << tip;
            EXPECT_TRUE(tip.ends_with(source)) << tip;
            EXPECT_EQ(Active()->ToolTipAt(100, 170), "");  // the month grid says nothing
            if (!sourcesKnown)
                unmarked.push_back(pixels);
            else
                EXPECT_TRUE(pixels == unmarked[i])
                    << "the pixels of draw " << steps[i].drawCursor + 1 << " depend on its source";
        }
    }
}

// The tooltip is shown where the mouse rests over the date panel, as the desktop asks.
TEST_F(DateSelectionTest, TheDatePanelShowsTheDrawsSourceWhereTheMouseRests) {
    Press(1007);  // draw 1, published
    std::vector<history::DrawSource> sources(625, history::DrawSource::Reconstructed);
    sources[0] = history::DrawSource::Published;
    UseSources(sources);
    QWidget* client = Active()->Host()->Client();
    QHelpEvent over(QEvent::ToolTip, QPoint(400, 170), client->mapToGlobal(QPoint(400, 170)));
    QCoreApplication::sendEvent(client, &over);
    EXPECT_EQ(QToolTip::text().toStdString(),
              "Draw 1, Saturday January 12, 1991: published, the official record");
    Press(shell::child::OneDrawAhead);
    QHelpEvent again(QEvent::ToolTip, QPoint(400, 100), client->mapToGlobal(QPoint(400, 100)));
    QCoreApplication::sendEvent(client, &again);
    EXPECT_EQ(QToolTip::text().toStdString(),
              "Draw 2, Wednesday January 16, 1991: reconstructed, not the official record");
}

}  // namespace
