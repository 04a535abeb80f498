// Writes the program's icon for the desktop's hicolor icon theme, in the sizes desktops ask
// for, each from the 32 x 32 icon by whole factors only, so every size stays pixel-sharp:
// 32 as drawn; 64, 128 and 256 as 2, 4 and 8 times enlargements; 16 as its clean half (each
// 2 x 2 block becomes the ink it holds, white only where the block is all white, so the thin
// letters do not drop out); and 48 as 3 times the half.
//
// Usage: tallyra_icons FOLDER  (writes FOLDER/hicolor/NxN/apps/NAME.png)
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "platform/Surface.h"
#include "resources/Icon.h"

namespace {

using platform::COLORREF;
using platform::Surface;

constexpr const char* kIconName = "org.tallyra.Tallyra";
constexpr COLORREF kPaper = platform::RGB(255, 255, 255);

Surface Enlarged(const Surface& s, int factor) {
    Surface out(s.Width() * factor, s.Height() * factor);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x)
            out.SetPixel(x, y, s.Pixel(x / factor, y / factor));
    }
    return out;
}

// The most frequent ink of each 2 x 2 block (the first met on a tie), else the paper.
Surface CleanHalf(const Surface& s) {
    Surface out(s.Width() / 2, s.Height() / 2);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            std::map<COLORREF, int> inks;
            COLORREF best = kPaper;
            int bestCount = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const COLORREF c = s.Pixel(2 * x + dx, 2 * y + dy);
                    if (c == kPaper)
                        continue;
                    if (++inks[c] > bestCount) {
                        best = c;
                        bestCount = inks[c];
                    }
                }
            }
            out.SetPixel(x, y, best);
        }
    }
    return out;
}

bool Write(const std::filesystem::path& folder, const Surface& icon) {
    const std::string size = std::to_string(icon.Width()) + "x" + std::to_string(icon.Height());
    const std::filesystem::path dir = folder / "hicolor" / size / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string error;
    if (!icon.SavePng((dir / (std::string(kIconName) + ".png")).string(), error)) {
        std::fprintf(stderr, "tallyra_icons: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tallyra_icons FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const Surface icon = resources::MakeIcon();
    const Surface half = CleanHalf(icon);
    const bool written = Write(folder, half) && Write(folder, icon) &&
                         Write(folder, Enlarged(half, 3)) && Write(folder, Enlarged(icon, 2)) &&
                         Write(folder, Enlarged(icon, 4)) && Write(folder, Enlarged(icon, 8));
    return written ? 0 : 1;
}
