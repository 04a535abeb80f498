#pragma once
// Filling a run of pixels with one value, the one loop every fill of a surface goes through
// (clears, rectangles, pen runs, text cells). It copies an 8-pixel block at a time, which
// compilers turn into wide stores at any optimisation level, then the few pixels left; it
// knows nothing of colours or clipping.
#include <array>
#include <cstdint>
#include <cstring>

namespace platform {

inline void FillPixels(std::uint32_t* begin, std::uint32_t* end, std::uint32_t value) {
    constexpr std::ptrdiff_t kBlock = 8;
    if (end - begin >= kBlock) {
        std::array<std::uint32_t, kBlock> block;
        block.fill(value);
        for (; end - begin >= kBlock; begin += kBlock)
            std::memcpy(begin, block.data(), sizeof block);
    }
    while (begin < end)
        *begin++ = value;
}

}  // namespace platform
