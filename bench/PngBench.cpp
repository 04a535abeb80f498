// Writing a screen's picture as PNG (what `snapshot`, `screenshot` and Ctrl+S cost), at the
// level the program uses and at Qt's default level, and the yardstick, memset of the same
// pixels.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "bench/BesideYardstick.h"
#include "platform/Gdi.h"
#include "platform/SurfaceImage.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenFrame.h"

namespace {

using namespace platform;

constexpr int kWidth = 638;
constexpr int kHeight = 440;

// A screen-like picture: a frame, a grid of boxes and a row of texts on light grey.
Surface ScreenLikePicture() {
    Surface surface{kWidth, kHeight, RGB(0xC0, 0xC0, 0xC0)};
    DeviceContext dc{&surface, {0, 0, kWidth, kHeight}};
    SetBkColor(&dc, RGB(0xC0, 0xC0, 0xC0));
    shell::DrawClientBox(&dc, RGB(0xFF, 0, 0));
    for (int i = 0; i < 47; ++i) {
        shell::DrawFrame(&dc, 20 + 12 * i, 40, 28 + 12 * i, 48 + 6 * (i % 40), 1, RGB(0, 0, 0xFF));
        TextOut(&dc, 20 + 12 * i, 360 + 16 * (i % 4), std::to_string(i + 1), 2);
    }
    return surface;
}

// The yardstick: memset of a surface's pixels.
void BM_MemsetYardstick(benchmark::State& state) {
    Surface surface{kWidth, kHeight};
    bench::Memset memset(surface.Row(0), std::size_t(kWidth) * kHeight * 4);
    for (auto _ : state)
        memset();
}
BENCHMARK(BM_MemsetYardstick)->Unit(benchmark::kMicrosecond);

void BM_SnapshotPng(benchmark::State& state) {
    const Surface picture = ScreenLikePicture();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("snapshot.png");
    for (auto _ : state)
        benchmark::DoNotOptimize(WritePng(ToQImage(picture), path));
}
BENCHMARK(BM_SnapshotPng)->Unit(benchmark::kMicrosecond);

void BM_SnapshotPngAtQtsDefaultLevel(benchmark::State& state) {
    const Surface picture = ScreenLikePicture();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("snapshot.png");
    for (auto _ : state)
        benchmark::DoNotOptimize(ToQImage(picture).save(path, "PNG"));
}
BENCHMARK(BM_SnapshotPngAtQtsDefaultLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
