/*
 * Keeps one process-wide pointer to the installed store and answers draw-source queries through
 * it, giving an empty list while the simulated record is in use.
 */
#include "shell/RecordStore.h"

#include "shell/SimulatedFairRecord.h"

namespace shell {

namespace {

RecordStore* installed = nullptr;

}  // namespace

void SetRecordStore(RecordStore* store) {
    installed = store;
}

RecordStore* CurrentRecordStore() {
    return installed;
}

const std::vector<history::DrawSource>& ShownDrawSources() {
    const RecordStore* store = CurrentRecordStore();
    static const std::vector<history::DrawSource> none;
    return store != nullptr && !SimulatedRecordInUse() ? store->DrawSources() : none;
}

history::DrawSource ShownDrawSource(int drawIndex) {
    const std::vector<history::DrawSource>& sources = ShownDrawSources();
    // The index is zero-based: with 3 sources, 2 is the last, while -1 and 3 give Unknown. The
    // sign is tested before the cast to an unsigned type.
    return drawIndex >= 0 && static_cast<std::size_t>(drawIndex) < sources.size()
               ? sources[static_cast<std::size_t>(drawIndex)]
               : history::DrawSource::Unknown;
}

}  // namespace shell
