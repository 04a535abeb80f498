// What a user of the command line waits for, beside a plain read of the same file in the same
// iterations (medians of both, "x_yardstick" their ratio): loading a record file (LoadRecord:
// read, every line checked), and each report kind from the file to its text (load, stores,
// figures and tests, text writer). Records: the built-in one and generated valid ones of
// 10,000 and 100,000 draws. Loading also reports "ns_per_draw".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "bench/BesideYardstick.h"
#include "history/DrawHistory.h"
#include "history/DrawRecord.h"
#include "reports/ReportWriters.h"
#include "reports/Reports.h"
#include "store/RecordFiles.h"

namespace {

constexpr int kBuiltIn = 0;  // benchmark argument: 0 the built-in record, else its draws

// A record file in a folder of its own, removed at the end of the run.
class RecordFile {
  public:
    explicit RecordFile(int draws) {
        char folder[] = "/tmp/tallyra-bench-XXXXXX";
        folder_ = mkdtemp(folder) != nullptr ? folder : "/tmp";
        path_ = folder_ + "/draws.csv";
        std::ofstream(path_, std::ios::binary) << Text(draws);
    }
    ~RecordFile() { std::filesystem::remove_all(folder_); }
    const std::string& Path() const { return path_; }

  private:
    static std::string Text(int draws) {
        if (draws == kBuiltIn)
            return std::string(history::BuiltInRecordText());
        std::mt19937 random(20261224);
        std::vector<int> numbers(47);
        for (int i = 0; i < 47; ++i)
            numbers[static_cast<std::size_t>(i)] = i + 1;
        history::DrawRecord record;
        for (int d = 0; d < draws; ++d) {
            std::shuffle(numbers.begin(), numbers.end(), random);
            history::Draw draw{};
            std::copy_n(numbers.begin(), draw.size(), draw.begin());
            record.draws.push_back(draw);
            record.sources.push_back(history::DrawSource::Entered);
        }
        return history::FormatDrawRecord(record, "generated for the benchmarks");
    }
    std::string folder_;
    std::string path_;
};

// The yardstick: the whole file read into a string, as plainly as the library allows.
class PlainRead {
  public:
    explicit PlainRead(const std::string& path) : path_(path) {}
    void operator()() {
        std::FILE* file = std::fopen(path_.c_str(), "rb");
        text_.resize(std::filesystem::file_size(path_));
        const std::size_t read = std::fread(text_.data(), 1, text_.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(read);
        benchmark::DoNotOptimize(text_.data());
    }

  private:
    std::string path_;
    std::string text_;
};

LoadedRecord Load(const std::string& path) {
    base::Result<LoadedRecord> loaded = LoadRecord(path);
    if (!loaded) {
        std::fprintf(stderr, "%s\n", loaded.error().c_str());
        std::abort();
    }
    return std::move(*loaded);
}

void BM_LoadRecord(benchmark::State& state) {
    const int draws = static_cast<int>(state.range(0));
    const RecordFile file(draws);
    bench::TimeBeside(
        state, "load", [&] { benchmark::DoNotOptimize(Load(file.Path())); },
        PlainRead(file.Path()));
    const double loaded = static_cast<double>(Load(file.Path()).record.draws.size());
    state.counters["draws"] = loaded;
    state.counters["ns_per_draw"] = state.counters["load_us"] * 1000 / loaded;
}
BENCHMARK(BM_LoadRecord)
    ->Arg(kBuiltIn)
    ->Arg(10'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The report a command line asks for, from the file to its text.
void BM_Report(benchmark::State& state, reports::ReportRequest request) {
    const RecordFile file(static_cast<int>(state.range(0)));
    bench::TimeBeside(
        state, "report",
        [&] {
            const LoadedRecord loaded = Load(file.Path());
            const history::DrawHistory stores(loaded.record.draws);
            const base::Result<reports::Report> report =
                reports::BuildReport(request, stores, loaded.origin);
            benchmark::DoNotOptimize(
                reports::WriteReport(report.value(), reports::OutputFormat::Text));
        },
        PlainRead(file.Path()));
}

using reports::ReportKind;
#define REPORT(name, ...)                                                   \
    BENCHMARK_CAPTURE(BM_Report, name, reports::ReportRequest{__VA_ARGS__}) \
        ->Arg(kBuiltIn)                                                     \
        ->Arg(10'000)                                                       \
        ->UseManualTime()                                                   \
        ->Unit(benchmark::kMillisecond)

REPORT(frequency, ReportKind::Frequency, 0, 1, "");
REPORT(regression, ReportKind::Regression, 1, 0, "");
REPORT(conjunction, ReportKind::Conjunction, 1, 1, "");
REPORT(overdue, ReportKind::Overdue, 0, 0, "");
REPORT(patterns, ReportKind::Patterns, 1, 0, "");
REPORT(skips, ReportKind::Skips, 1, 6, "");
REPORT(chart, ReportKind::Chart, 0, 0, "300");
REPORT(trend, ReportKind::Trend, 1, 0, "1");

// The shapes report on the whole record beyond loading it (the run's start): load, stores,
// every draw's shapes and the tests, the text; the yardstick is the load alone, and
// "beyond_ns_per_draw" is the difference per draw.
void BM_ShapesBeyondLoad(benchmark::State& state) {
    const int draws = static_cast<int>(state.range(0));
    const RecordFile file(draws);
    const reports::ReportRequest request{ReportKind::Shapes, 0, 6, ""};
    bench::TimeBeside(
        state, "report",
        [&] {
            const LoadedRecord loaded = Load(file.Path());
            const history::DrawHistory stores(loaded.record.draws);
            const base::Result<reports::Report> report =
                reports::BuildReport(request, stores, {loaded.origin, loaded.record.sources});
            benchmark::DoNotOptimize(
                reports::WriteReport(report.value(), reports::OutputFormat::Text));
        },
        [&] { benchmark::DoNotOptimize(Load(file.Path())); });
    state.counters["beyond_ns_per_draw"] =
        (state.counters["report_us"] - state.counters["yardstick_us"]) * 1000 / draws;
}
BENCHMARK(BM_ShapesBeyondLoad)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
