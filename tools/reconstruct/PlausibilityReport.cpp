#include "PlausibilityReport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "FactPenalty.h"

namespace reconstruct {
namespace {

double Choose(int n, int k) {
    double value = 1.0;
    for (int i = 1; i <= k; ++i) {
        value = value * (n - k + i) / i;
    }
    return value;
}

// Probability that two fair draws share exactly k numbers.
double OverlapChance(int k) {
    return Choose(kPerDraw, k) * Choose(kNumbers - kPerDraw, kPerDraw - k) /
           Choose(kNumbers, kPerDraw);
}

bool Has(const Numbers& draw, int n) {
    return std::find(draw.begin(), draw.end(), n) != draw.end();
}

int Shared(const Numbers& a, const Numbers& b) {
    int shared = 0;
    for (int n : a) {
        shared += Has(b, n) ? 1 : 0;
    }
    return shared;
}

}  // namespace

PlausibilityReport::PlausibilityReport(const Record& record) : record_(record) {
    std::set<std::vector<int>> seen;
    for (const Numbers& draw : record_) {
        std::vector<int> sorted(draw.begin(), draw.end());
        std::sort(sorted.begin(), sorted.end());
        acceptable_ = acceptable_ && seen.insert(sorted).second;
    }
    for (std::size_t i = 0; i + 1 < record_.size(); ++i) {
        acceptable_ =
            acceptable_ && Shared(record_[i], record_[i + 1]) <= kLargestConsecutiveOverlap;
    }
    for (int n = 1; n <= kNumbers; ++n) {
        int run = 0;
        for (const Numbers& draw : record_) {
            run = Has(draw, n) ? 0 : run + 1;
            acceptable_ = acceptable_ && run <= kLongestAbsence;
        }
    }
}

void PlausibilityReport::Print(std::FILE* out) const {
    const int draws = static_cast<int>(record_.size());
    std::fprintf(out, "Plausibility (record, then a fair lottery's expectation):\n");

    // Longest absences.
    std::vector<int> longest;
    for (int n = 1; n <= kNumbers; ++n) {
        int run = 0, most = 0;
        for (const Numbers& draw : record_) {
            run = Has(draw, n) ? 0 : run + 1;
            most = std::max(most, run);
        }
        longest.push_back(most);
    }
    std::sort(longest.begin(), longest.end());
    std::fprintf(out, "  longest absence per number: median %d, largest %d (fair: about 35, 63)\n",
                 longest[longest.size() / 2], longest.back());

    // Consecutive overlaps.
    std::array<int, kPerDraw + 1> overlap{};
    for (int i = 0; i + 1 < draws; ++i) {
        ++overlap[Shared(record_[i], record_[i + 1])];
    }
    std::fprintf(out, "  numbers shared by consecutive draws:");
    for (int k = 0; k <= 4; ++k) {
        std::fprintf(out, " %d: %d (%.1f)", k, overlap[k], OverlapChance(k) * (draws - 1));
    }
    std::fprintf(out, "\n");

    // Repeated draws and the closest pair of draws.
    int closest = 0, fiveShared = 0;
    for (int i = 0; i < draws; ++i) {
        for (int j = i + 1; j < draws; ++j) {
            const int shared = Shared(record_[i], record_[j]);
            closest = std::max(closest, shared);
            fiveShared += shared == 5 ? 1 : 0;
        }
    }
    const double pairs = draws * (draws - 1) / 2.0;
    std::fprintf(out, "  most numbers shared by any two draws: %d; pairs sharing 5: %d (%.1f)\n",
                 closest, fiveShared, pairs * OverlapChance(5));

    // Runs of consecutive numbers, sums, odd counts.
    int adjacent = 0;
    double sum = 0, sumSquares = 0;
    std::array<int, kPerDraw + 1> odd{};
    for (const Numbers& draw : record_) {
        int total = 0, odds = 0;
        for (int n : draw) {
            adjacent += Has(draw, n + 1) ? 1 : 0;
            total += n;
            odds += n % 2;
        }
        sum += total;
        sumSquares += static_cast<double>(total) * total;
        ++odd[odds];
    }
    const double mean = sum / draws;
    const double sd = std::sqrt(sumSquares / draws - mean * mean);
    std::fprintf(out, "  pairs of consecutive numbers per draw: %.3f (%.3f)\n",
                 static_cast<double>(adjacent) / draws, 30.0 / 47.0);
    std::fprintf(out, "  sum of a draw: mean %.1f (144.0), deviation %.1f (31.4)\n", mean, sd);
    std::fprintf(out, "  odd numbers per draw:");
    for (int k = 0; k <= kPerDraw; ++k) {
        const double chance = Choose(24, k) * Choose(23, kPerDraw - k) / Choose(47, kPerDraw);
        std::fprintf(out, " %d: %d (%.1f)", k, odd[k], chance * draws);
    }
    std::fprintf(out, "\n");

    // Pair counts over the whole record.
    std::map<std::pair<int, int>, int> pairCount;
    for (const Numbers& draw : record_) {
        for (int a : draw) {
            for (int b : draw) {
                if (a < b) {
                    ++pairCount[{a, b}];
                }
            }
        }
    }
    int most = 0;
    for (const auto& [pair, count] : pairCount) {
        most = std::max(most, count);
    }
    std::fprintf(out, "  most frequent pair of numbers: %d times (mean %.1f)\n", most,
                 draws * 15.0 / (47.0 * 46.0 / 2.0));
}

}  // namespace reconstruct
