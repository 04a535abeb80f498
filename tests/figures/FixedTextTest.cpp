// The one rounding rule of fixed-point texts, shared by the screens and the reports: signs
// kept (inside a field too), a negative zero written without its sign, long texts cut.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "figures/FixedText.h"

namespace {

TEST(FixedText, RoundsKeepsSignsAndDropsTheSignOfZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    for (const Case& c : {
             Case{-0.93, 2, "-0.93"},
             Case{-0.004, 2, "0.00"},  // rounds to zero: no sign
             Case{-0.0001, 4, "-0.0001"},
             Case{2.9497, 3, "2.950"},
             Case{12.765957, 2, "12.77"},  // the expected frequency, 600 / 47
             Case{0.0, 4, "0.0000"},
             Case{41.3, 0, "41"},
             Case{-0.4, 0, "0"},
         }) {
        EXPECT_EQ(figures::FixedText(c.value, c.decimals), c.text) << c.value;
    }
    EXPECT_EQ(figures::FixedText(std::nan(""), 2), "--.---");
    EXPECT_EQ(figures::FixedText(std::numeric_limits<double>::infinity(), 2), "--.---");
}

TEST(FixedText, FieldsPadCutAndKeepSigns) {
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
        EXPECT_EQ(figures::FixedField(c.value, c.decimals, c.width), c.text)
            << c.value << " in " << c.width;
    }
}

}  // namespace
