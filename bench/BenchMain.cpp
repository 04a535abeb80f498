// The one main of the benchmark program: a headless Qt application (widgets, for the screens
// the benchmarks open) with the system font loaded, as the drawing code needs, then every
// registered benchmark.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/QtMessages.h"
#include "platform/SystemFont.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    platform::InstallQtMessageFilter();
    QApplication app(argc, argv);
    if (const base::Status loaded = platform::SystemFont::Load(); !loaded) {
        std::fprintf(stderr, "%s\n", loaded.error().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
