/*
 * Counts the numbers that each of the newest 208 draws shares with the next, then tests two things
 * exactly: the total of those repeats, and the repeats of one indicated number given how often it
 * was drawn. A single pass over the two-year rows gathers the counts, and the facts, table, tests
 * and texts are derived from them. The first test has a p-value in every case. The second has one
 * only when the number was drawn in some but not all of the draws, so the closing note depends on
 * whether own.p is set.
 */
#include <algorithm>
#include <array>

#include "figures/Backtest.h"
#include "figures/TicketOdds.h"
#include "history/Draw.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"
#include "reports/Wording.h"

namespace reports {

namespace {

// 208 rows make 207 pairs, since the first row has none before it.
constexpr int kPairs = history::kRecentSlots - 1;  // consecutive rows of the map

// How many numbers of `a` are also in `b`. The result is used as an index into seven counters, so
// it must stay within 0..6.
int Shared(const history::Draw& a, const history::Draw& b) {
    int shared = 0;
    for (const int n : a) {
        shared += history::Holds(b, n) ? 1 : 0;
    }
    return shared;
}

}  // namespace

Report PatternsReport(const history::DrawHistory& stores, int number, const ReportRecord& record) {
    const auto& rows = stores.TwoYearTable;
    // The index is how many numbers a pair shares, 0 to 6.
    std::array<int, 7> pairsSharing{};
    int repeats = 0;  // numbers back in the next draw, over every pair
    int hits = 0, numberRepeats = 0;
    for (int r = 1; r <= history::kRecentSlots; ++r) {
        const bool hit = history::Holds(rows[static_cast<std::size_t>(r)], number);
        hits += hit ? 1 : 0;
        // Row 1 counts towards `hits` but has no earlier row to pair with. The skip must therefore
        // come after the hit is counted and before row r - 1 is read.
        if (r == 1) {
            continue;
        }
        const int shared =
            Shared(rows[static_cast<std::size_t>(r - 1)], rows[static_cast<std::size_t>(r)]);
        // Each pair lands in one counter, so the seven add up to 207, and `repeats` is the sum of
        // k times the pairs sharing k.
        ++pairsSharing[static_cast<std::size_t>(shared)];
        repeats += shared;
        // Both rows of the pair must hold the number, so three draws in a row with it count as two
        // repeats.
        numberRepeats +=
            hit && history::Holds(rows[static_cast<std::size_t>(r - 1)], number) ? 1 : 0;
    }
    const std::array<double, figures::kMatchLevels> one = figures::MatchLevelChances();
    // Each of a draw's 6 numbers is in the next draw with chance 6/47, so a pair shares 36/47 on
    // average, and 207 pairs give about 158.55.
    const double expected = kPairs * 36.0 / 47.0;

    Report report;
    report.kind = "patterns";
    report.title = "Patterns";
    report.record = record.name;
    report.scope = "number " + std::to_string(number) + ", the newest 208 draws (" +
                   NewestDrawsText(stores, history::kRecentSlots) + ")";
    // With h hits placed at random, a given pair holds two with chance h/208 * (h-1)/207; over 207
    // pairs that is h(h-1)/208, so 27 hits give 3.375. The guard keeps zero hits from yielding a
    // negative zero.
    const double expectedRepeats =
        hits > 0 ? static_cast<double>(hits) * (hits - 1) / history::kRecentSlots : 0.0;
    report.facts = {
        {"number", "Indicated number", Cell::Int(number)},
        {"pairs", "Pairs of consecutive draws", Cell::Int(kPairs)},
        {"repeats", "Numbers back in the next draw", Cell::Int(repeats)},
        {"expected_repeats", "Expected of independent draws", Cell::Real(expected, 2)},
        {"number_hits", "Draws holding the indicated number", Cell::Int(hits)},
        {"number_repeats", "Its draws followed by another", Cell::Int(numberRepeats)},
        {"number_expected_repeats", "Expected given its draws", Cell::Real(expectedRepeats, 2)}};
    Table table{"shared",
                "Pairs of consecutive draws by the numbers they share:",
                {{"shared", "Shared"}, {"pairs", "Pairs"}, {"expected", "Expected"}},
                {}};
    for (int k = 0; k <= 6; ++k) {
        // Sharing k numbers with the draw before has the same chance as a ticket matching k. The
        // expectation for k = 6 is only about 0.00002 pairs, so the decimals are chosen row by
        // row.
        const double e = one[static_cast<std::size_t>(k)] * kPairs;
        table.rows.push_back({Cell::Int(k), Cell::Int(pairsSharing[static_cast<std::size_t>(k)]),
                              Cell::Real(e, SignificantDecimals(e, 2))});
    }
    report.tables = {table};

    TestResult all;
    all.key = "repeats";
    all.name = "exact test of the numbers back in the next draw (hypergeometric, 207 pairs)";
    all.statisticName = "repeats";
    all.statistic = repeats;
    all.statisticDecimals = 0;
    // Neighbouring pairs have a draw in common, but a fair draw matches any fixed draw by the same
    // law, so the 207 counts are independent and their total can be given an exact distribution.
    all.p = PointP(figures::TotalMatchedChances(kPairs), repeats);
    all.sided = "two-sided";
    all.method = "exact";
    TestResult own;
    own.key = "number_repeats";
    own.name = "exact test of the indicated number's repeats, given its draws";
    own.statisticName = "repeats";
    own.statisticDecimals = 0;
    own.sided = "two-sided";
    own.method = "exact";
    const std::string name = "number " + std::to_string(number);
    // With 0 or 208 hits the number of repeats is forced, to 0 or 207, and there is nothing to
    // test: own.p stays unset and a note gives the reason.
    if (hits > 0 && hits < history::kRecentSlots) {
        own.statistic = numberRepeats;
        own.p = PointP(AdjacentPairChances(history::kRecentSlots, hits), numberRepeats);
        // The factor is 47 and the result is capped at 1: p = 0.001 becomes 0.047, and p = 0.05
        // becomes 1.
        own.adjustedP = std::min(1.0, history::kHighestNumber * *own.p);
        own.adjustment = "Holm's method for the 47 numbers the map shows";
    } else {
        own.note = hits == 0 ? "the number was drawn in none of the 208 draws"
                             : "the number was drawn in every one of the 208 draws";
    }
    // The tests are copied into the report here, so both must be complete by this point.
    report.tests = {all, own};

    report.conclusion =
        "The repeats from one draw to the next in the newest 208 draws (" +
        std::to_string(repeats) + " numbers came back in the " + std::to_string(kPairs) +
        " pairs of consecutive draws, where " + ExpectedText(expected) +
        " is expected of independent draws) are " + std::string(TierWords(TierOf(*all.p))) +
        ". Test: exact, two-sided (the hypergeometric law of the numbers two draws share, over " +
        std::to_string(kPairs) + " pairs), " + FormatP(*all.p) +
        "; a fair draw gives repeats at least this far from " + ExpectedText(expected) + " " +
        HowOftenText(*all.p) + ".";
    // own.adjustedP is set together with own.p, so this one check covers both dereferences below.
    if (own.p) {
        report.notes.push_back(
            "The indicated number, " + std::to_string(number) + ", came back in the next draw " +
            TimesText(numberRepeats) + " after its " + std::to_string(hits) + " draws, where " +
            ExpectedText(expectedRepeats) + " is expected when they fall at random; that is " +
            std::string(TierWords(TierOf(*own.adjustedP))) + " (" + FormatP(*own.p) + " alone, " +
            FormatP(*own.adjustedP) + " adjusted for the 47 numbers the map shows).");
    } else {
        report.notes.push_back("The indicated number, " + std::to_string(number) +
                               ", has no "
                               "repeats to test: " +
                               own.note + ".");
    }
    FinishReport(
        report, record,
        {"patterns", number, 0, stores.TotalDraws - history::kRecentSlots, stores.TotalDraws - 1},
        stores.TotalDraws);
    return report;
}

}  // namespace reports
