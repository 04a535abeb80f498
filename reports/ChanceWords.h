#pragma once
// The plain words the ticket, shape, filter and backtest reports give a chance in: the three
// tiers of a p-value at the one threshold, 1 in 100 (p of 0.05 or more "within what a fair
// draw often gives"; 0.01 to 0.05 "less common than usual ..., but not below the 1-in-100
// level"; below 0.01 "unusual for a fair draw"), a p near the threshold with four digits
// (truncated, so a p below 0.01 never reads as 0.01), tiny chances as "1 in N", whole
// numbers with thousands separators, and the sentence that says how many of the draws
// covered are reconstructed.
#include <cstdint>
#include <span>
#include <string>

#include "history/DrawRecord.h"

namespace reports {

constexpr double kThresholdP = 0.01;  // "1 in 100"
constexpr double kOftenP = 0.05;

// "within what a fair draw often gives", "less common than usual ...", "unusual ...".
std::string TierWords(double p);
// "p = 0.47", "p = 0.031", "p = 0.009980", "p = 0.0031", "p = 0.000019 (1 in 53,000)".
std::string PlainP(double p);
// "1 in 10,737,573" for 1 / 10,737,573, "1 in 2.4" below 100, "about 1 in 44,000" (two
// significant digits) beyond 10,000 where N is not whole.
std::string OneIn(double chance);
// "10,737,573".
std::string WithThousands(std::int64_t value);
// A share as a percentage with `decimals` places, or with two significant digits below
// 0.01%: "52.381%", "0.0000093%"; "more than 99.9999%" for a share below 1 that would
// round to 100%.
std::string Percent(double share, int decimals);
// A count expected of fair draws: two decimals, or two significant digits below 0.1
// ("0.052", "0.000058"), so a small chance never reads as none.
std::string Expected(double value);

// "published", "reconstructed", "entered", "imported"; empty for a draw of no known source.
std::string SourceWord(history::DrawSource source);
// The source of draw `index` of `sources`, empty beyond them.
std::string SourceWord(std::span<const history::DrawSource> sources, int index);
// The draws of `sources` at firstIndex..lastIndex that are reconstructed.
int ReconstructedIn(std::span<const history::DrawSource> sources, int firstIndex, int lastIndex);
// "609 of these 625 draws are reconstructed: ..." or empty when none is.
std::string RecordNatureSentence(int reconstructed, int draws);

}  // namespace reports
