#pragma once
// The outcome of the overdue report's Monte-Carlo test: the coldest rating (the greatest raw
// rating, in the figures' exact rating units) of each of a number of fair records of 208
// draws from a seed (the fair-record generator, history/FairRecord.h), counted by rating.
// The report uses one seed and one count, and the outcome depends on nothing else, so it is
// shipped as a table (FairColdestRatingsTable.cpp) instead of being simulated on every run;
// any other seed or count is simulated. A test simulates the report's case again and
// compares it with the table.
#include <cstdint>
#include <span>
#include <vector>

namespace reports {

// `records` fair records rated their coldest number exactly `units`.
struct ColdestRatingCount {
    std::int64_t units;
    int records;
    friend bool operator==(const ColdestRatingCount&, const ColdestRatingCount&) = default;
};

// The coldest ratings of `fairRecords` fair records of 208 draws from `seed`, lowest rating
// first, each rating once.
std::vector<ColdestRatingCount> SimulateColdestRatings(int fairRecords, std::uint64_t seed);

// The shipped outcome of SimulateColdestRatings(kOverdueFairRecords, kOverdueSeed).
std::span<const ColdestRatingCount> ShippedColdestRatings();

// How many of `fairRecords` fair records from `seed` rate their coldest number at least
// `units`: from the shipped table for the report's own seed and count, else simulated.
int FairRecordsAsCold(int fairRecords, std::uint64_t seed, std::int64_t units);

}  // namespace reports
