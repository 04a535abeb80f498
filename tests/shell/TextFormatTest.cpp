// The number texts of the screens: texts padded into fixed fields, long texts cut, and the
// two-character labels written downwards.
#include <gtest/gtest.h>

#include <string>

#include "shell/TextFormat.h"

namespace {

TEST(TextFormat, PaddedTextsAreCutToTheirField) {
    // The frequency: padded to 5, a percent sign, 6 characters drawn.
    EXPECT_EQ(shell::CutTo(shell::PadLeft("100.00", 5) + "%", 6), "100.00");
    EXPECT_EQ(shell::PadLeft("-0.93", 7), "  -0.93");
    EXPECT_EQ(shell::PadLeft("1234.57", 6), "1234.57");  // a longer text is kept whole
}

TEST(TextFormat, RightAlignedNumbersAndVerticalLabels) {
    EXPECT_EQ(shell::RightAligned(7, 3), "  7");
    EXPECT_EQ(shell::RightAligned(-5, 3), " -5");
    EXPECT_EQ(shell::RightAligned(1234, 3), "1234");
    const shell::VerticalLabel one = shell::VerticalNumberLabel(1);
    EXPECT_EQ(one.upper, " ");
    EXPECT_EQ(one.lower, "1");
    const shell::VerticalLabel last = shell::VerticalNumberLabel(47);
    EXPECT_EQ(last.upper, "4");
    EXPECT_EQ(last.lower, "7");
}

}  // namespace
