#pragma once
// Filling a run of pixels with one value, the one loop every fill of a surface goes through
// (clears, rectangles, pen runs, text cells). A long run goes to the C library's wmemset
// where a wide character is a 32-bit word (it picks the widest stores the processor has, as
// memset does); a short one, or any run elsewhere, is copied an 8-pixel block at a time,
// which compilers turn into wide stores at any optimisation level. It knows nothing of
// colours or clipping.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace platform {

inline void FillPixels(std::uint32_t* begin, std::uint32_t* end, std::uint32_t value) {
    constexpr std::ptrdiff_t kBlock = 8;
    constexpr std::ptrdiff_t kLongRun = 64;
    if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t)) {
        if (end - begin >= kLongRun) {
            wchar_t wide;
            std::memcpy(&wide, &value, sizeof wide);
            std::wmemset(reinterpret_cast<wchar_t*>(begin), wide,
                         static_cast<std::size_t>(end - begin));
            return;
        }
    }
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
