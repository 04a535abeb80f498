// Fuzzes the results-file reader and the merge with arbitrary bytes. Beyond not crashing: a
// refused text gets a message of one line of plain ASCII; an accepted one gives draws of six
// distinct numbers 1..47 at real draw dates, and its merge into a record of 208 draws is
// either refused the same way or a record the loader reads back to the same draws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "history/DrawRecord.h"
#include "history/ResultsFile.h"
#include "history/ResultsMerge.h"
#include "tests/fuzz/PlainMessage.h"

namespace {

constexpr std::size_t kLongestMessage = 600;
constexpr int kHeldDraws = 208;

const history::DrawRecord& HeldRecord() {
    static const history::DrawRecord record = [] {
        history::DrawRecord r;
        for (int i = 0; i < kHeldDraws; ++i) {
            const auto n = static_cast<std::uint8_t>(i % 41);
            r.draws.push_back({static_cast<std::uint8_t>(n + 1), static_cast<std::uint8_t>(n + 2),
                               static_cast<std::uint8_t>(n + 3), static_cast<std::uint8_t>(n + 4),
                               static_cast<std::uint8_t>(n + 5), static_cast<std::uint8_t>(n + 7)});
            r.sources.push_back(i % 2 == 0 ? history::DrawSource::Reconstructed
                                           : history::DrawSource::Published);
        }
        return r;
    }();
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const base::Result<history::ResultsFile> read = history::ReadResultsFile(text);
    if (!read) {
        if (!IsPlainMessage(read.error(), kLongestMessage))
            std::abort();
        return 0;
    }
    for (const history::ResultsRow& row : read->rows) {
        if (row.drawIndex < 0 || row.line < 1 || !history::IsValidDraw(row.numbers))
            std::abort();
    }
    const base::Result<history::MergedRecord> merged = history::MergeResults(HeldRecord(), *read);
    if (!merged) {
        if (!IsPlainMessage(merged.error(), kLongestMessage))
            std::abort();
        return 0;
    }
    const base::Result<history::DrawRecord> again =
        history::ParseDrawRecord(history::FormatDrawRecord(merged->record, "fuzzed"));
    if (!again || again->draws != merged->record.draws ||
        again->sources != merged->record.sources) {
        std::abort();
    }
    return 0;
}
