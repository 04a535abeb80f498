#pragma once
// The words of chance the reports and the "Is This Beyond Chance?" dialogs share: one
// threshold (1 in 100) in three tiers a lay reader follows, p-values that never seem to
// cross a threshold they do not cross, how often in words ("about 4 times in 1,000",
// "about 1 in 25,000"), counts ("once", "3 times") and lists ("numbers 12, 14 and 37").
// Text only: no figure is computed here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

constexpr double kFairLevel = 0.01;   // the threshold: below it, "unusual for a fair draw"
constexpr double kOftenLevel = 0.05;  // at or above it, "within what a fair draw often gives"

enum class Tier {
    Often,       // p >= 0.05
    LessCommon,  // 0.01 <= p < 0.05
    Unusual,     // p < 0.01
};
Tier TierOf(double p);
// What a verdict's many comparisons are of, as the middle tier names them.
inline constexpr std::string_view kNumbersAndPeriods = "numbers and periods";
// "within what a fair draw often gives"; "less common than usual for a fair draw, but not
// below the 1-in-100 level: among many numbers and periods such figures turn up by chance"
// (`compared` names what is compared: "shapes", "rules"); "unusual for a fair draw".
std::string TierWords(Tier tier, std::string_view compared = kNumbersAndPeriods);
// True when p is at or above the threshold.
bool WithinChance(double p);

// "p = 0.67", "p = 0.014", "p = 0.0099", "p < 0.001": two places from 0.1, three below it,
// four near the threshold (0.005 to 0.02); a p below 0.01 or 0.05 is never shown at or
// above it (it is cut instead of rounded).
std::string FormatP(double p);
// The same without "p = ": "0.67", "< 0.001".
std::string PValueText(double p);

// How often a fair draw gives as much, in words: "about 67 times in 100", "about once in
// 100", "about 4 times in 1,000", "about 1 in 25,000", "almost always" (p = 1.00). An
// adjusted p that is an upper bound says "at most" and "often" for 1.00. A simulated p from
// `simulated` records that none of them reached says "less than once in N".
std::string HowOftenText(double p, bool upperBound = false, int simulated = 0);
// "1 in 10,737,573": a chance as one in a whole number (rounded to three figures past
// 100,000 unless exact), one in N with one decimal below 100 ("1 in 2.4", "1 in 50.4");
// "less than 1 in 1,000,000,000,000" below that.
std::string OneInText(double chance);
// A share as a percentage with `decimals` places ("52.3810%"), with two significant figures
// below 0.01% ("0.0000093%"), and never 100% for a share below 1 ("more than 99.9999%").
std::string PercentText(double share, int decimals);

// 1234567 as "1,234,567".
std::string WithThousands(std::int64_t value);
// "once", "twice", "3 times".
std::string TimesText(int count);
// "12", "12 and 14", "12, 14, 37 and 41".
std::string ListText(const std::vector<std::string>& items);
// "number 12", "numbers 12, 14, 37 and 41".
std::string NumbersText(const std::vector<int>& numbers);
// An expected count: two places, or three significant figures below 0.01 (0.0000582), so
// that a small chance never reads 0.00.
std::string ExpectedText(double expected);
// Decimals that show three significant figures of `value` (at least `least`).
int SignificantDecimals(double value, int least);

}  // namespace reports
