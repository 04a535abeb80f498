// The system font: its cell metrics, its glyphs and how the screens' texts fit.
#include <gtest/gtest.h>

#include <string>

#include "platform/SystemFont.h"

namespace platform {
namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kPaper = RGB(255, 255, 255);

// The rows of a character's cell that hold glyph pixels, as [first, last].
std::pair<int, int> InkRows(char c) {
    const int width = SystemFont::CharWidth(c);
    Surface cell{width, SystemFont::kCellHeight, kPaper};
    SystemFont::DrawChar(cell, 0, 0, c, kInk, kPaper, true, {0, 0, width, 16});
    int first = -1;
    int last = -1;
    for (int y = 0; y < cell.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (cell.Pixel(x, y) == kInk) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
    }
    return {first, last};
}

TEST(SystemFont, IsDejaVuSansBoldWithEightPixelDigits) {
    ASSERT_TRUE(SystemFont::IsLoaded());
    EXPECT_EQ(SystemFont::FamilyName(), "DejaVu Sans");
    EXPECT_GT(SystemFont::PixelSize(), 0);
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_EQ(SystemFont::CharWidth(c), SystemFont::kDigitWidth) << c;
    }
    EXPECT_EQ(SystemFont::TextWidth(" 47"), SystemFont::CharWidth(' ') + 16);
    EXPECT_EQ(SystemFont::CharWidth('\x7f'), SystemFont::CharWidth('?'));
    const int average = SystemFont::AverageCharWidth();
    EXPECT_GE(average, 6);
    EXPECT_LE(average, 9);
}

TEST(SystemFont, EveryPrintableGlyphHasInkInsideItsCell) {
    for (char c = '!'; c <= '~'; ++c) {
        const auto [first, last] = InkRows(c);
        EXPECT_GE(first, 0) << "no ink for '" << c << "'";
    }
    EXPECT_EQ(InkRows(' ').first, -1);
}

TEST(SystemFont, GlyphsSitOnACommonBaselineWithRoomForDescenders) {
    const auto [digitTop, digitBottom] = InkRows('8');
    const auto [capitalTop, capitalBottom] = InkRows('H');
    const auto [descTop, descBottom] = InkRows('g');
    EXPECT_EQ(digitBottom, capitalBottom);
    EXPECT_GE(digitTop, 1) << "space above the tallest glyphs";
    EXPECT_GT(descBottom, digitBottom) << "descenders go below the baseline";
    EXPECT_LT(descBottom, SystemFont::kCellHeight);
}

TEST(SystemFont, TheScreensLongestTextsFitTheirPlaces) {
    struct Case {
        const char* text;
        int x;
        int limit;  // the first pixel the text must not reach
    };
    const Case cases[] = {
        {"Select Start-Date for the Graph using Calendar", 324, 632},
        {"Select End-Date for the Chart using Calendar", 330, 632},
        {"Indicated Number:", 480, 604},
        {"Tested Number:", 500, 610},
    };
    for (const Case& c : cases) {
        EXPECT_LE(c.x + SystemFont::TextWidth(c.text), c.limit) << c.text;
    }
}

}  // namespace
}  // namespace platform
