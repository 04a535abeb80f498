// The number texts of the screens: fixed-point decimals in fixed fields, signs kept inside
// the field, long texts cut, and the two-character labels written downwards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/TextFormat.h"

namespace {

TEST(TextFormat, FixedFieldsPadCutAndKeepSigns) {
    struct Case {
        double value;
        int decimals, width;
        const char* text;
    };
    for (const Case& c : {
             Case{-0.93, 2, 7, "  -0.93"},
             Case{38.4615, 2, 7, "  38.46"},
             Case{-0.17169, 4, 8, " -0.1717"},
             Case{0.33333, 4, 8, "  0.3333"},
             Case{2.9497, 3, 6, " 2.950"},
             Case{1234.5678, 2, 6, "1234.5"},  // cut to the field
             Case{-0.0001, 2, 5, " 0.00"},     // a negative value rounding to zero drops its sign
             Case{0.0, 4, 8, "  0.0000"},
         }) {
        EXPECT_EQ(shell::FixedField(c.value, c.decimals, c.width), c.text)
            << c.value << " in " << c.width;
    }
    // The frequency: padded to 5, a percent sign, 6 characters drawn.
    EXPECT_EQ(shell::CutTo(shell::PadLeft("100.00", 5) + "%", 6), "100.00");
    EXPECT_EQ(shell::Fixed(std::nan(""), 2), "--.---");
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
