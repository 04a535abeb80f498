// Writes the program's icon for the desktop's hicolor icon theme, in the sizes desktops ask
// for, each drawn for its size: 32 and 16 pixel by pixel as resources/Icon draws them; 48, 64,
// 128 and 256 from the icon's outlines (resources/IconOutline), stroked smoothly at that size.
// The paper is transparent: only the letters and a white edge around them (so they read on a
// dark panel as on a light one) are opaque. It draws no letter of its own.
//
// Usage: tallyra_icons FOLDER  (writes FOLDER/hicolor/NxN/apps/NAME.png)
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/Surface.h"
#include "platform/SurfaceImage.h"
#include "resources/Icon.h"
#include "resources/IconOutline.h"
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

// An outline's path (absolute M, L, C and Z, as resources/IconOutline writes them).
QPainterPath PathOf(std::string_view text) {
    std::istringstream in{std::string(text)};
    QPainterPath path;
    const auto point = [&in] {
        double x = 0, y = 0;
        in >> x >> y;
        return QPointF(x, y);
    };
    char command = 0;
    while (in >> command) {
        if (command == 'M') {
            path.moveTo(point());
        } else if (command == 'L') {
            path.lineTo(point());
        } else if (command == 'C') {
            const QPointF first = point(), second = point(), end = point();
            path.cubicTo(first, second, end);
        } else if (command == 'Z') {
            path.closeSubpath();
        }
    }
    return path;
}

QColor ColorOf(COLORREF c) {
    return QColor(platform::GetRValue(c), platform::GetGValue(c), platform::GetBValue(c));
}

// The icon at `size` x `size` pixels from its outlines: every line's white edge first, so no
// edge covers the ink of a neighbouring line, then the ink.
QImage Drawn(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / resources::kOutlineUnits, size / resources::kOutlineUnits);
    for (const bool ink : {false, true}) {
        for (const resources::OutlineLine& line : resources::IconOutlineLines()) {
            const double width = line.stroke + (ink ? 0 : 2 * resources::kOutlineEdge);
            painter.setPen(QPen(ink ? ColorOf(line.ink) : QColor(Qt::white), width, Qt::SolidLine,
                                Qt::FlatCap, Qt::RoundJoin));
            double left = (resources::kOutlineUnits - OutlineTextWidth(line, line.text)) / 2;
            for (const char letter : line.text) {
                const resources::OutlineGlyph* glyph = FindOutlineGlyph(line.glyphs, letter);
                if (glyph == nullptr)
                    continue;
                painter.save();
                painter.translate(left, line.top);
                painter.drawPath(PathOf(glyph->path));
                painter.restore();
                left += glyph->width + resources::kOutlineLetterGap;
            }
        }
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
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
    bool written = Write(folder, small) && Write(folder, icon);
    for (const int size : {48, 64, 128, 256})
        written = written && Write(folder, Drawn(size));
    return written ? 0 : 1;
}
