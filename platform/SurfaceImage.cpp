#include "platform/SurfaceImage.h"

#include <QImageWriter>

namespace platform {

namespace {
// Qt's PNG quality runs from 0 (zlib's level 9) to 100 (level 0, no compression); 85 maps to
// level 1, which writes a screen in about 60 % of the default level's time.
constexpr int kFastPngQuality = 85;
}  // namespace

QImage ToQImage(const Surface& surface) {
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < surface.Width(); ++x) {
            const COLORREF c = surface.Pixel(x, y);
            line[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    return image;
}

bool WritePng(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    writer.setQuality(kFastPngQuality);
    return writer.write(image);
}

}  // namespace platform
