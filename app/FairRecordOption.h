#pragma once
// --fair-record SEED [--draws N]: the simulated fair record a run uses in place of the
// record in use (history::FairRecord, the same on every machine), with as many draws as the
// record in use unless N is given. It is never written into the user's record: only an
// export writes it, to the file the user names.
#include <cstdint>
#include <optional>

#include "store/RecordFiles.h"

// The fair record as a loaded record: its draws' sources unknown, its origin its name
// ("simulated fair record, seed 7, 625 draws"), an export's header saying what it is.
LoadedRecord SimulatedFairRecord(std::uint64_t seed, int draws);

// The draws of the record --fair-record makes in place of `inUse`.
int FairRecordDraws(const LoadedRecord& inUse, const std::optional<int>& draws);
