#include "shell/RandomSet.h"

#include <algorithm>
#include <chrono>

#include "history/Draw.h"
#include "shell/SharedState.h"

namespace shell {

namespace {

RandomNumbers DistinctNumbers(std::mt19937_64& generator) {
    std::uniform_int_distribution<int> candidate(history::kLowestNumber, history::kHighestNumber);
    RandomNumbers set{};
    for (std::size_t k = 0; k < set.size(); ++k) {
        do {
            set[k] = static_cast<std::uint8_t>(candidate(generator));
        } while (std::find(set.begin(), set.begin() + static_cast<std::ptrdiff_t>(k), set[k]) !=
                 set.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return set;
}

RandomNumbers Sorted(RandomNumbers set) {
    std::sort(set.begin(), set.end());
    return set;
}

}  // namespace

RandomNumbers NextRandomSet(std::mt19937_64& generator, const RandomNumbers& previous) {
    const RandomNumbers old = Sorted(previous);
    RandomNumbers set = DistinctNumbers(generator);
    while (Sorted(set) == old)
        set = DistinctNumbers(generator);
    return set;
}

RandomNumbers DrawRandomSetFromSeed(std::uint64_t seed) {
    std::mt19937_64 generator(seed);
    return NextRandomSet(generator, {});
}

void DrawRandomSet() {
    // Seeded once: later sets follow on from the generator, not from a fresh clock reading.
    static std::mt19937_64 generator(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    RandomNumbers& set = State().RandomSet;
    set = NextRandomSet(generator, set);
}

}  // namespace shell
