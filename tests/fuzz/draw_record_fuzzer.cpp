// Fuzzes the record loader with arbitrary bytes. Beyond not crashing: a refused text gets a
// message of one short line of plain ASCII; an accepted one is written back and read again
// to the same draws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "history/DrawRecord.h"
#include "tests/fuzz/PlainMessage.h"

namespace {

// A message is one line of printable ASCII, of a length a person reads.
constexpr std::size_t kLongestMessage = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const base::Result<history::DrawRecord> result = history::ParseDrawRecord(text);
    if (!result) {
        if (!IsPlainMessage(result.error(), kLongestMessage))
            std::abort();
        return 0;
    }
    if (!result.error().empty())
        std::abort();
    const std::string written = history::FormatDrawRecord(*result, "fuzzed");
    const base::Result<history::DrawRecord> again = history::ParseDrawRecord(written);
    if (!again || again->draws != result->draws || again->sources != result->sources) {
        std::abort();
    }
    return 0;
}
