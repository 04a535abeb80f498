// Reconstructs the built-in draw record: searches a record that meets every published figure,
// checks it exactly and writes it in the record format (history/data/draws.csv).
//   reconstruct [--seed N] [--rounds N] [--moves N] OUTPUT.csv
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Annealer.h"
#include "BandTargets.h"
#include "CellRules.h"
#include "FactCheck.h"
#include "PlausibilityReport.h"
#include "RecordCsv.h"

using namespace reconstruct;

namespace {

constexpr std::uint64_t kDefaultSeed = 1991;
constexpr int kDefaultRounds = 20;
constexpr long long kDefaultMoves = 20000000;

// Published draws keep their stored order; reconstructed ones are written ascending.
Record ToRecord(const DrawMasks& masks, const CellRules& rules) {
    Record record(kDraws);
    for (int d = 0; d < kDraws; ++d) {
        if (rules.frozen[d]) {
            record[d] = rules.published[d];
            continue;
        }
        int slot = 0;
        for (int n = 1; n <= kNumbers; ++n) {
            if (masks[d] & Bit(n)) {
                record[d][slot++] = n;
            }
        }
    }
    return record;
}

int Usage() {
    std::fprintf(stderr, "usage: reconstruct [--seed N] [--rounds N] [--moves N] OUTPUT.csv\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = kDefaultSeed;
    int rounds = kDefaultRounds;
    long long moves = kDefaultMoves;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (arg == "--moves" && i + 1 < argc) {
            moves = std::strtoll(argv[++i], nullptr, 10);
        } else if (arg.starts_with("--") || !output.empty()) {
            return Usage();
        } else {
            output = arg;
        }
    }
    if (output.empty() || rounds < 1 || moves < 1) {
        return Usage();
    }

    const auto started = std::chrono::steady_clock::now();
    const BandTargets targets;
    const CellRules rules = BuildCellRules();
    Annealer annealer(rules, targets.Targets(), seed);
    if (!annealer.Run(rounds, moves)) {
        std::fprintf(stderr, "the search did not meet every fact; nothing written\n");
        return 1;
    }
    const Record record = ToRecord(annealer.Masks(), rules);

    const FactCheck check(record);
    for (const std::string& failure : check.Failures()) {
        std::fprintf(stderr, "FACT FAILS: %s\n", failure.c_str());
    }
    const PlausibilityReport plausibility(record);
    plausibility.Print(stdout);
    if (!check.Failures().empty() || !plausibility.Acceptable()) {
        const std::string rejected = output + ".rejected";
        std::ofstream(rejected, std::ios::binary) << FormatRecordCsv(record, rules.frozen, seed);
        std::fprintf(stderr, "the record is not acceptable; it is left in %s for study\n",
                     rejected.c_str());
        return 1;
    }
    std::printf("%d checks of the published figures hold\n", check.Checked());

    std::ofstream file(output, std::ios::binary);
    file << FormatRecordCsv(record, rules.frozen, seed);
    if (!file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", output.c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("wrote %s in %.1f s\n", output.c_str(), seconds);
    return 0;
}
