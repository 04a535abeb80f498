// Writes the program's icon for the desktop's hicolor icon theme, in the sizes desktops ask
// for, every size pixel-sharp by whole factors only: 32 and 16 as resources/Icon draws them;
// 64, 128 and 256 as 2, 4 and 8 times enlargements of the 32; 48 as 3 times the 16. The paper
// is transparent: only the letters and a one-pixel white edge around them (so they read on a
// dark panel as on a light one) are opaque. It draws no letter of its own.
//
// Usage: tallyra_icons FOLDER  (writes FOLDER/hicolor/NxN/apps/NAME.png)
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Surface.h"
#include "platform/SurfaceImage.h"
#include "resources/Icon.h"
#include "resources/Palette.h"

namespace {

using platform::COLORREF;
using platform::Surface;
namespace pal = resources::palette;

constexpr const char* kIconName = "org.tallyra.Tallyra";
constexpr COLORREF kPaper = platform::color::White;  // what resources/Icon draws on

// The picture with its paper transparent, except a one-pixel white edge beside the ink
// (left, right, above and below it, so the corners stay clear).
QImage OnTransparentPaper(const Surface& s) {
    const auto inkAt = [&](int x, int y) { return s.InBounds(x, y) && s.Pixel(x, y) != kPaper; };
    const auto inkNear = [&](int x, int y) {
        return inkAt(x, y) || inkAt(x - 1, y) || inkAt(x + 1, y) || inkAt(x, y - 1) ||
               inkAt(x, y + 1);
    };
    const QImage opaque = platform::ToQImage(s);
    QImage out(s.Width(), s.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            const QRgb rgb = opaque.pixel(x, y);
            out.setPixel(x, y, inkNear(x, y) ? qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), 255) : 0);
        }
    }
    return out;
}

QImage Enlarged(const QImage& image, int factor) {
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool Write(const std::filesystem::path& folder, const QImage& icon) {
    const std::string size = std::to_string(icon.width()) + "x" + std::to_string(icon.height());
    const std::filesystem::path dir = folder / "hicolor" / size / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path path = dir / (std::string(kIconName) + ".png");
    if (!icon.save(QString::fromStdString(path.string()), "PNG")) {
        std::fprintf(stderr, "tallyra_icons: cannot write %s\n", path.c_str());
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
    const QImage icon = OnTransparentPaper(resources::MakeIcon());
    const QImage small = OnTransparentPaper(resources::MakeSmallIcon());
    const bool written = Write(folder, small) && Write(folder, icon) &&
                         Write(folder, Enlarged(small, 3)) && Write(folder, Enlarged(icon, 2)) &&
                         Write(folder, Enlarged(icon, 4)) && Write(folder, Enlarged(icon, 8));
    return written ? 0 : 1;
}
