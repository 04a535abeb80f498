#include "shell/RandomSet.h"

#include <chrono>
#include <random>

#include "shell/SharedState.h"

namespace shell {

std::array<std::uint8_t, 6> DrawRandomSetFromSeed(std::uint64_t seed) {
    std::mt19937_64 generator(seed);
    std::uniform_int_distribution<int> candidate(0, 46);
    std::array<std::uint8_t, 6> set{};
    for (std::size_t k = 0; k < set.size(); ++k) {
        bool repeated = true;
        while (repeated) {
            set[k] = static_cast<std::uint8_t>(candidate(generator) + 1);
            repeated = false;
            for (std::size_t j = 0; j < k; ++j)
                repeated = repeated || set[j] == set[k];
        }
    }
    return set;
}

void DrawRandomSet() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    State().RandomSet = DrawRandomSetFromSeed(static_cast<std::uint64_t>(now));
}

}  // namespace shell
