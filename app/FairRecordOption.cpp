/*
 * Builds a complete LoadedRecord from a seed and a draw count, and works out that count.
 */
#include "app/FairRecordOption.h"

#include "history/FairRecord.h"

LoadedRecord SimulatedFairRecord(std::uint64_t seed, int draws) {
    LoadedRecord loaded;
    loaded.record.draws = history::FairRecord(seed, draws);
    // One source per draw: the two lists are kept the same length.
    loaded.record.sources.assign(loaded.record.draws.size(), history::DrawSource::Unknown);
    loaded.origin = history::FairRecordName(seed, draws);
    loaded.exportHeader =
        "Tallyra: a " + loaded.origin + ".\nFair draws made from the seed (tallyra --fair-record " +
        std::to_string(seed) + " --draws " + std::to_string(draws) + "), not a real draw history.";
    return loaded;
}

// A given count wins over the size of the record in use.
int FairRecordDraws(const LoadedRecord& inUse, const std::optional<int>& draws) {
    return draws ? *draws : static_cast<int>(inUse.record.draws.size());
}
