// The cost of saving a draw: the whole record written to a new file, flushed to the disk and
// renamed over the old one, beside the yardstick of a plain write of the same bytes (no
// flush, no rename) in the same run. Both write into a fresh folder under the system's
// temporary folder, so the figures are those of that disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "history/DrawHistory.h"
#include "history/DrawRecord.h"
#include "store/RecordFileStore.h"

namespace {

// A fresh folder, removed with its files at the end of the benchmark.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "tallyra-bench-XXXXXX");
        path_ = ::mkdtemp(templ.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    std::string File(const char* name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

history::DrawRecord BuiltIn() {
    return *history::ParseDrawRecord(history::BuiltInRecordText());
}

// A save as the data-entry screen makes it: draw 625 replaced by other numbers in the 625-draw
// record (the checks before the write included).
void BM_SaveDraw(benchmark::State& state) {
    ScratchFolder folder;
    const history::DrawRecord record = BuiltIn();
    const history::DrawHistory history(record.draws);
    store::RecordFileStore store(
        store::RecordWriter(folder.File("draws.csv"), store::LinkRule::Refuse,
                            store::FileIdentity{}),
        record.sources, nullptr);
    for (auto _ : state) {
        if (const base::Status saved = store.SaveDraw(history, 625, {2, 16, 19, 23, 33, 46});
            !saved)
            state.SkipWithError(saved.error().c_str());
    }
}
BENCHMARK(BM_SaveDraw)->Unit(benchmark::kMillisecond);

// The yardstick: the same bytes written over the file with a plain stream.
void BM_PlainWriteYardstick(benchmark::State& state) {
    ScratchFolder folder;
    const std::string text = history::FormatDrawRecord(BuiltIn(), "header");
    for (auto _ : state) {
        std::ofstream out(folder.File("plain.csv"), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
}
BENCHMARK(BM_PlainWriteYardstick)->Unit(benchmark::kMillisecond);

}  // namespace
