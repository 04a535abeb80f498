// The run fill under every surface fill: exactly the run's pixels change, whatever its length
// (each way of writing it: single pixels, overlapping blocks, the library fill) and start.
#include "platform/PixelFill.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PixelFill, FillsExactlyTheRunForEveryLengthAndStart) {
    constexpr std::uint32_t kBefore = 0x11111111u;
    constexpr std::uint32_t kValue = 0xFFC0C0C0u;
    for (int start = 0; start < 4; ++start) {
        for (int length = 0; length <= 140; ++length) {
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(start + length + 8),
                                              kBefore);
            platform::FillPixels(pixels.data() + start, pixels.data() + start + length, kValue);
            for (int i = 0; i < static_cast<int>(pixels.size()); ++i) {
                const bool inRun = i >= start && i < start + length;
                ASSERT_EQ(pixels[static_cast<std::size_t>(i)], inRun ? kValue : kBefore)
                    << "start " << start << ", length " << length << ", pixel " << i;
            }
        }
    }
}

}  // namespace
