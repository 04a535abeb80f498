// The PNG writer behind snapshots, screen copies and the installed icons: every pixel comes
// back exactly, and a file that cannot be written is reported.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/SurfaceImage.h"

namespace {

using namespace platform;

TEST(SurfaceImage, APngReadsBackPixelForPixel) {
    // Odd sizes and every channel in use, so a row or byte-order slip shows.
    for (const auto& [width, height] : {std::pair{638, 440}, std::pair{1, 1}, std::pair{17, 3}}) {
        Surface surface(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                surface.SetPixel(x, y, RGB(x * 7 % 256, y * 13 % 256, (x + y) % 256));
        }
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("picture.png");
        ASSERT_TRUE(WritePng(ToQImage(surface), path));
        const QImage back(path);
        ASSERT_EQ(back.size(), QSize(width, height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const COLORREF c = surface.Pixel(x, y);
                ASSERT_EQ(back.pixel(x, y), qRgb(GetRValue(c), GetGValue(c), GetBValue(c)))
                    << width << "x" << height << " at " << x << ", " << y;
            }
        }
    }
}

TEST(SurfaceImage, AnUnwritablePathIsReported) {
    QTemporaryDir dir;
    EXPECT_FALSE(WritePng(ToQImage(Surface(4, 4)), QDir(dir.path()).filePath("no/such/dir.png")));
    EXPECT_FALSE(WritePng(QImage(), QDir(dir.path()).filePath("empty.png")));
    const base::Status saved =
        Surface(4, 4).SavePng(QDir(dir.path()).filePath("no/x.png").toStdString());
    EXPECT_FALSE(saved);
    EXPECT_FALSE(saved.error().empty());
}

}  // namespace
