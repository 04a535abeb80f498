#pragma once
// Filling a run of pixels with one value, the one loop every fill of a surface goes through
// (clears, rectangles, pen runs, text cells). A long run goes to the C library's wmemset
// where a wide character is a 32-bit word (it picks the widest stores the processor has, as
// memset does). A shorter one is written in blocks of 8 pixels copied from a local block,
// which compilers turn into wide stores at any optimisation level, or of 2 pixels from one
// 64-bit word; the last block is placed to end with the run, overlapping the one before, so
// no pixel-by-pixel loop is left (a pen's runs are a few pixels long, of lengths that vary
// from row to row). It knows nothing
// of colours or clipping.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace platform {

inline void FillPixels(std::uint32_t* begin, std::uint32_t* end, std::uint32_t value) {
    constexpr std::ptrdiff_t kLongRun = 64;
    const std::ptrdiff_t count = end - begin;
    if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t)) {
        if (count >= kLongRun) {
            wchar_t wide;
            std::memcpy(&wide, &value, sizeof wide);
            std::wmemset(reinterpret_cast<wchar_t*>(begin), wide, static_cast<std::size_t>(count));
            return;
        }
    }
    if (count >= 8) {
        std::array<std::uint32_t, 8> block;
        block.fill(value);
        for (; end - begin > 8; begin += 8)
            std::memcpy(begin, block.data(), sizeof block);
        std::memcpy(end - 8, block.data(), sizeof block);
        return;
    }
    // Two pixels at a time from one 64-bit word.
    const std::uint64_t pair = value | (std::uint64_t{value} << 32);
    const auto putPair = [&](std::uint32_t* at) { std::memcpy(at, &pair, sizeof pair); };
    if (count >= 4) {
        putPair(begin);
        putPair(begin + 2);
        putPair(end - 4);
        putPair(end - 2);
    } else if (count >= 2) {
        putPair(begin);
        putPair(end - 2);
    } else if (count == 1) {
        *begin = value;
    }
}

}  // namespace platform
