// The reports of the ticket and of the space of all combinations, each against a second
// computation: the shapes' observed counts and tests, a filter's kept draws, a ticket's
// expected return (the sum of each tier's odds times its prize, the odds from Boost's
// hypergeometric law), and the backtest of every rule on generated records against a walk
// written here from scratch, whose p-values on 200 fair records are uniform.
#include <gtest/gtest.h>

#include <boost/math/distributions/hypergeometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "ReportFixtures.h"
#include "figures/Backtest.h"
#include "figures/CombinationShapes.h"
#include "figures/ShapeFilter.h"
#include "history/FairRecord.h"
#include "reports/PrizeTable.h"
#include "reports/RecordNature.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"
#include "reports/TicketReports.h"

namespace {

using reports::Report;

// The archive is borrowed by reference from the shared fixture stores, so nothing here may change
// it. Tests that need a draw in ascending order copy it first and sort the copy.
const std::vector<history::Draw>& Archive() {
    return BuiltInStores().DrawArchive;
}

// Each match level's chance from Boost's hypergeometric law: six of 47 drawn, the ticket's
// six the successes.
std::array<double, 7> HypergeometricChances() {
    // Boost takes the successes, the sample size and the population in that order. The first two
    // are both six here, so swapping them would change nothing: the law is symmetric in them.
    const boost::math::hypergeometric law(6, 6, 47);
    std::array<double, 7> chances{};
    // The index k is the number of matches. At k = 0 the chance is C(41,6) / C(47,6) = 4,496,388 /
    // 10,737,573, about 0.419, and at k = 6 it is 1 / 10,737,573.
    for (unsigned k = 0; k <= 6; ++k)
        chances[k] = boost::math::pdf(law, k);
    return chances;
}

// The notes and verdict of a report, as its text ends.
std::string Said(const Report& report) {
    // The conclusion comes first and each note starts on a new line, so one search covers both. A
    // phrase that ran from one part into the next would not be found.
    std::string said = report.conclusion;
    for (const std::string& note : report.notes)
        said += "\n" + note;
    return said;
}

// The record length is fixed at the archive's 625 draws. An empty end means the last draw. The
// range is unwrapped at once, so a test that expects a refusal calls SelectDrawRange itself.
reports::DrawRange Range(int period, const std::string& to = "") {
    return reports::SelectDrawRange(625, period, to).value();
}

// A missing table is recorded as a failure and the first table stands in, so the test can go on;
// the report must therefore hold at least one table. The result points into the report, which has
// to outlive it.
const reports::Table& TableNamed(const Report& report, const std::string& key) {
    for (const reports::Table& table : report.tables)
        if (table.key == key)
            return table;
    ADD_FAILURE() << "no table " << key;
    return report.tables.front();
}

TEST(DrawRange, PeriodsEndAtTheLastDrawAndSayWhenTooFewLieBeforeIt) {
    // Both ends are zero-based and included: period 1 runs from 417 to 624, which is 624 - 417 + 1
    // = 208 draws, and period 5 from 463 to 474, which is 12.
    EXPECT_EQ(Range(6).first, 0);
    EXPECT_EQ(Range(6).last, 624);
    EXPECT_EQ(Range(1).first, 417);
    EXPECT_EQ(Range(5, "1995-07-29").last, 474);
    EXPECT_EQ(Range(5, "1995-07-29").first, 463);
    // The end may be a draw's number instead of its date. Draw 300 has index 299, so the whole
    // period up to it counts 300 draws.
    EXPECT_EQ(Range(6, "300").Count(), 300);
    // Period 1 needs 208 draws and draw 100 has just 100 up to and including itself. The range is
    // refused with both counts in the message, not shortened to what there is.
    const base::Result<reports::DrawRange> few = reports::SelectDrawRange(625, 1, "100");
    ASSERT_FALSE(few);
    EXPECT_EQ(few.error(),
              "--period 1 takes 208 draws, and the record holds only 100 draws up to draw 100");
    // This date is refused as an end; the range does not slide to a neighbouring draw.
    EXPECT_FALSE(reports::SelectDrawRange(625, 6, "1996-12-30"));
}

TEST(ShapesReport, CountsEveryDrawsShapesAndTestsThemAgainstTheExactShares) {
    // The three periods give samples of very different size: 625, 208 and 12 draws.
    for (const int period : {6, 1, 5}) {
        SCOPED_TRACE(period);
        const reports::DrawRange range = Range(period);
        const Report report =
            reports::ShapesReport(Archive(), BuiltInReportRecord(), range, period);
        EXPECT_EQ(FactOf(report, "draws").integer, range.Count());
        // Gathers the raw p-values in the order of kShapes, leaving out shapes whose test gave
        // none. Holm's adjustment depends on how many values go in, so a skipped shape must not be
        // counted.
        std::vector<double> p;
        for (const figures::ShapeInfo& info : figures::kShapes) {
            SCOPED_TRACE(std::string(info.key));
            const reports::Table& table = TableNamed(report, std::string(info.key));
            // The table has a row for each value the shape can take, also for values no draw
            // showed. The assertion stops the test here, before rows are read against the wrong
            // count.
            ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(figures::ValueCount(info.shape)));
            std::vector<int> observed;
            std::int64_t combinations = 0;
            for (std::size_t row = 0; row < table.rows.size(); ++row) {
                // The value is read from the row itself, so the check does not rest on how the
                // rows are ordered.
                const int value = static_cast<int>(CellAt(table, row, "value").integer);
                // Counted here: the draws whose shape has this value.
                int seen = 0;
                for (int i = range.first; i <= range.last; ++i) {
                    // Copied because the sort below works in place and the archive is shared by
                    // the other tests. The shapes are then worked out from numbers in ascending
                    // order.
                    history::Draw d = BuiltInStores().DrawArchive[static_cast<std::size_t>(i)];
                    std::sort(d.begin(), d.end());
                    // ShapesOf gives the values of all shapes at once, so the one under test is
                    // picked by its index. The comparison yields true or false, which adds 1 or 0
                    // to the count.
                    seen += figures::ShapesOf(
                                {d[0], d[1], d[2], d[3], d[4],
                                 d[5]})[static_cast<std::size_t>(figures::IndexOf(info.shape))] ==
                            value;
                }
                EXPECT_EQ(CellAt(table, row, "observed").integer, seen) << value;
                observed.push_back(seen);
                const std::int64_t count = CellAt(table, row, "combinations").integer;
                EXPECT_EQ(count, figures::CombinationsWith(info.shape, value));
                // The expected count is the number of draws times the value's exact share. The sum
                // 21 has one combination, 1 to 6, so over 625 draws it is expected 625 /
                // 10,737,573 times, about 0.00006.
                EXPECT_DOUBLE_EQ(CellAt(table, row, "expected").real,
                                 range.Count() * static_cast<double>(count) / 10'737'573.0);
                combinations += count;
            }
            // A combination has exactly one value of any given shape, so the rows must add up to
            // C(47,6) = 10,737,573. A value left out or counted twice would show here.
            EXPECT_EQ(combinations, 10'737'573);
            // The report's tests are looked up by the shape's index, and the key check below
            // confirms that they stand in the same order as kShapes.
            const reports::TestResult& test =
                report.tests[static_cast<std::size_t>(figures::IndexOf(info.shape))];
            EXPECT_EQ(test.key, info.key);
            if (test.p)
                p.push_back(*test.p);
        }
        // The adjusted p of the tests table is Holm's over the shapes tested.
        const std::vector<double> holm = reports::HolmAdjusted(p);
        const reports::Table& tests = TableNamed(report, "shape_tests");
        // Two indexes run here: s over the rows of the table and t over the adjusted values. Only
        // a row that has a value moves t on, which keeps the two in step when a shape was not
        // tested.
        for (std::size_t s = 0, t = 0; s < tests.rows.size(); ++s) {
            if (CellAt(tests, s, "p_adjusted").kind == reports::Cell::Kind::Missing)
                continue;
            EXPECT_DOUBLE_EQ(CellAt(tests, s, "p_adjusted").real, holm[t++]);
        }
        // CSV: every value of every shape, one row each.
        const std::string csv = reports::WriteCsv(report);
        // One line of headings and 349 rows, 350 newlines in all. The 247 are the possible sums,
        // from 1+2+3+4+5+6 = 21 to 42+43+44+45+46+47 = 267; the other terms are the value counts
        // of the remaining ten shapes.
        EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 247 + 7 + 7 + 6 + 5 * 7 + 5 + 42);
    }
}

TEST(ShapesReport, SaysHowManyDrawsAreReconstructedAndThatNoShapeChangesTheChance) {
    const Report whole = reports::ShapesReport(Archive(), BuiltInReportRecord(), Range(6), 6);
    EXPECT_EQ(whole.nature.reconstructedDraws, 609);
    // The phrase is looked for in conclusion and notes together, so the report may carry it in
    // either.
    EXPECT_NE(Said(whole).find("Of the 625 draws these figures come from, 609 are reconstructed"),
              std::string::npos);
    EXPECT_NE(whole.conclusion.find("no shape filter changes a ticket's chance"),
              std::string::npos);
    EXPECT_NE(whole.conclusion.find("adjusted for the 11 shapes compared (Holm)"),
              std::string::npos);
    const std::string text = reports::WriteText(whole);
    // Walks the text line by line, each step starting just past the newline found. It relies on
    // the text ending in a newline. The length leaves the newline out, so a line of exactly 80
    // characters passes.
    for (std::size_t at = 0, end = 0; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        EXPECT_LE(end - at, 80u) << text.substr(at, end - at);
    }
    // The newest five draws are all published: nothing is said of a reconstruction.
    const reports::DrawRange published{620, 624};
    EXPECT_EQ(Said(reports::ShapesReport(Archive(), BuiltInReportRecord(), published, 6))
                  .find("reconstructed"),
              std::string::npos);
}

TEST(FilterShareReport, KeepsTheFiltersCombinationsAndCountsTheDrawsItKeeps) {
    // The filters cover several conditions together, a single condition, and a condition on one
    // group of numbers, so that both the parsing and the joining of conditions are exercised.
    for (const char* text : {"sum 120-170, odd 2-4, consecutive 0", "low 0-1", "gap 20-42",
                             "decade40-47 2-6, digits 2-4"}) {
        SCOPED_TRACE(text);
        const figures::ShapeFilter filter = figures::ParseShapeFilter(text).value();
        const Report report =
            reports::FilterShareReport(Archive(), BuiltInReportRecord(), Range(6), 6, filter);
        // The kept count is taken straight from the figures layer; the report must pass it on
        // unchanged and divide it by all 10,737,573 combinations for the share.
        const std::int64_t kept = figures::KeptCombinations(filter);
        EXPECT_EQ(FactOf(report, "kept").integer, kept);
        EXPECT_DOUBLE_EQ(FactOf(report, "share").real, kept / 10'737'573.0);
        int keptDraws = 0;
        // The loop variable is a copy on purpose, so sorting it leaves the archive in its own
        // order. Keeps gives true or false, which adds 1 or 0.
        for (history::Draw d : BuiltInStores().DrawArchive) {
            std::sort(d.begin(), d.end());
            keptDraws += filter.Keeps(figures::ShapesOf({d[0], d[1], d[2], d[3], d[4], d[5]}));
        }
        const reports::Table& summary = TableNamed(report, "filter");
        EXPECT_EQ(CellAt(summary, 0, "kept_draws").integer, keptDraws);
        // The p-value must be the binomial one for this many kept draws out of 625, each kept with
        // the filter's exact share as its chance.
        EXPECT_DOUBLE_EQ(CellAt(summary, 0, "p").real,
                         reports::BinomialP(keptDraws, 625, kept / 10'737'573.0));
        EXPECT_NE(report.conclusion.find("No filter changes a ticket's chance"), std::string::npos);
    }
}

TEST(TicketReport, ExpectedReturnIsTheSumOfEachTiersOddsTimesItsPrize) {
    // The numbers are given out of order, so the report must not depend on a sorted ticket. Their
    // sum, 33+3+11+19+26+42 = 134, is checked further down.
    const figures::Combination ticket = {33, 3, 11, 19, 26, 42};
    const reports::PrizeTable prizes =
        reports::ParsePrizeTable("3:1, 4:50, 5:1500, 6:JACKPOT", 4'000'000.0, 1.0).value();
    const Report report = reports::TicketReport(Archive(), BuiltInReportRecord(), Range(6), 6,
                                                ticket, prizes, std::int64_t{20});
    const std::array<double, 7> odds = HypergeometricChances();
    // With C(47,6) = 10,737,573 below the line, the tiers give about 0.0199 for three matches,
    // 0.0573 for four, 0.0344 for five and 0.3725 for the jackpot, together 0.4840. Fewer than
    // three matches pay nothing.
    const double expected = odds[3] * 1 + odds[4] * 50 + odds[5] * 1500 + odds[6] * 4'000'000;
    EXPECT_NEAR(FactOf(report, "expected_return").real, expected, 1e-12);
    EXPECT_NEAR(FactOf(report, "expected_net").real, expected - 1.0, 1e-12);
    EXPECT_EQ(reports::FormatFixed(FactOf(report, "expected_return").real, 4), "0.4840");
    // A ticket at 1.00 for each of the 625 draws.
    EXPECT_DOUBLE_EQ(FactOf(report, "cost").real, 625.0);
    const reports::Table& levels = TableNamed(report, "match_levels");
    // The rows of the table are in order of matches, so row k is the level with k matches. The
    // prizes are optional values; the loop may read 3 to 6 because the table above names each of
    // them.
    double won = 0;
    for (std::size_t k = 3; k <= 6; ++k)
        won += CellAt(levels, k, "draws").integer * *prizes.prize[k];
    EXPECT_DOUBLE_EQ(FactOf(report, "returned").real, won);
    // Over a year of play, and the --plays row.
    const reports::Table& chance = TableNamed(report, "chance_of_a_prize");
    // A draw gives exactly one match level, so the chances of the levels simply add: about 0.021
    // for any prize.
    const double any = odds[3] + odds[4] + odds[5] + odds[6];
    // The chance of at least one prize is one minus the chance of none in 104 draws, about 0.89.
    // For the jackpot it is about 0.0000097, so that check uses a tighter tolerance.
    EXPECT_NEAR(CellAt(chance, 1, "prize").real, 1 - std::pow(1 - any, 104), 1e-12);
    EXPECT_NEAR(CellAt(chance, 1, "jackpot").real, 1 - std::pow(1 - odds[6], 104), 1e-14);
    EXPECT_EQ(CellAt(chance, 4, "draws").integer, 20);
    // The ticket's shapes and their exact shares.
    const reports::Table& shapes = TableNamed(report, "shapes");
    EXPECT_EQ(CellAt(shapes, 0, "value").integer, 134);
    EXPECT_EQ(CellAt(shapes, 0, "combinations").integer,
              figures::CombinationsWith(figures::Shape::Sum, 134));
    // The matches carry their draws' sources.
    EXPECT_EQ(CellAt(report.tables.at(0), 0, "source").text, "reconstructed, not a real draw");
    EXPECT_NE(report.conclusion.find("birthdays"), std::string::npos);
}

TEST(TicketReport, NamesABirthdayTicketAndLeavesPrizesOutWithoutATable) {
    // Six numbers up to 31 can all be days of a month. The jackpot tier is written in small
    // letters here, which the parser must accept too.
    const Report birthdays = reports::TicketReport(
        Archive(), BuiltInReportRecord(), Range(6), 6, {1, 7, 12, 19, 25, 31},
        reports::ParsePrizeTable("6:jackpot", 1e6, 2.0).value(), std::nullopt);
    EXPECT_NE(birthdays.conclusion.find("All six of this ticket's numbers are 1 to 31"),
              std::string::npos);
    // With no prize table the report has nothing to multiply the odds by, so neither the
    // conclusion nor the list of tables may mention prizes. The reconstructed draws are counted
    // over this period's range alone, 417 to 624.
    const Report plain = reports::TicketReport(Archive(), BuiltInReportRecord(), Range(1), 1,
                                               {1, 7, 12, 19, 25, 31}, std::nullopt, {});
    EXPECT_EQ(plain.conclusion.find("expected return"), std::string::npos);
    EXPECT_EQ(plain.nature.reconstructedDraws,
              reports::ReconstructedDraws(BuiltInReportRecord(), 417, 624));
    for (const reports::Table& table : plain.tables)
        EXPECT_NE(table.key, "prizes");
}

TEST(PrizeTable, RefusesWhatIsNoTableAndSaysWhy) {
    // Each case holds the table's text, the jackpot if one is given, and the start of the expected
    // message. The last two cases are the two ways jackpot and table can disagree.
    const struct {
        const char* tiers;
        std::optional<double> jackpot;
        const char* reason;
    } cases[] = {
        {"", std::nullopt, "the prize table names no prize"},
        {"3-1", std::nullopt, "'3-1': a prize is MATCHES:AMOUNT or MATCHES:JACKPOT"},
        {"7:1", std::nullopt, "'7:1': a prize is MATCHES:AMOUNT"},
        {"3:1,3:2", std::nullopt, "the prize for 3 matches is given twice"},
        {"3:one", std::nullopt, "'3:one': 'one' is not an amount"},
        {"3:-1", std::nullopt, "'3:-1': '-1' is not an amount"},
        {"6:JACKPOT", std::nullopt, "'6:JACKPOT': the jackpot's amount is given with --jackpot"},
        {"3:1", 1e6, "--jackpot is given, but the prize table has no JACKPOT tier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tiers);
        const base::Result<reports::PrizeTable> table =
            reports::ParsePrizeTable(c.tiers, c.jackpot, 1.0);
        ASSERT_FALSE(table);
        // Searching backwards from position 0 can match only at the very start, so this tests a
        // prefix. What follows the reason in the message is left free.
        EXPECT_EQ(table.error().rfind(c.reason, 0), 0u) << table.error();
    }
    // The same parser takes a table written over several lines: a newline parts the tiers as a
    // comma does, and a # drops the rest of its line. Blanks and the case of the word jackpot do
    // not matter.
    const reports::PrizeTable table =
        reports::ParsePrizeTable("# Ohio's\n3:1\n4:50.5 # four\n6: Jackpot", 2e6, 1.0).value();
    // The text form is uniform however the table was typed: commas between tiers, two decimals and
    // grouped thousands.
    EXPECT_EQ(table.Text(), "3:1.00, 4:50.50, 6:JACKPOT (2,000,000.00)");
}

// The walk written again from scratch: for each draw from the 209th, the counts of the 208
// draws before it and each number's last draw found by scanning back, the numbers ordered
// by the rule with stable sorting from 1 to 47.
std::vector<figures::Combination> IndependentTickets(const std::vector<history::Draw>& record,
                                                     figures::PickRule rule,
                                                     const figures::Combination& fixed) {
    std::vector<figures::Combination> tickets;
    // Index 208 is the 209th draw, the first with 208 draws before it. A record of 208 draws or
    // fewer gives no tickets.
    for (std::size_t i = 208; i < record.size(); ++i) {
        std::map<int, int> count, last;
        for (int n = 1; n <= 47; ++n) {
            count[n] = 0;
            // A number not drawn yet keeps -1, lower than any real index, so the overdue rule puts
            // it ahead of all numbers that have been drawn.
            last[n] = -1;
            for (std::size_t j = i - 208; j < i; ++j)
                count[n] += history::Holds(record[j], n);
            // Looks back from the draw just before i to the start of the record, beyond the 208
            // draws used for the counts. The test is made before the decrement, which keeps the
            // unsigned index from running below zero.
            for (std::size_t j = i; j-- > 0;)
                if (history::Holds(record[j], n)) {
                    last[n] = static_cast<int>(j);
                    break;
                }
        }
        std::vector<int> numbers(47);
        std::iota(numbers.begin(), numbers.end(), 1);
        // Stable sorting leaves equal counts in ascending order of number: if 5 and 9 were both
        // drawn 30 times, 5 goes first. The report has to break ties the same way to match.
        if (rule == figures::PickRule::Hot)
            std::stable_sort(numbers.begin(), numbers.end(),
                             [&](int a, int b) { return count[a] > count[b]; });
        if (rule == figures::PickRule::Cold)
            std::stable_sort(numbers.begin(), numbers.end(),
                             [&](int a, int b) { return count[a] < count[b]; });
        // The lowest index is the draw longest ago. The six numbers of one draw can share a last
        // index, so ties are common here and again go to the lower number.
        if (rule == figures::PickRule::Overdue)
            std::stable_sort(numbers.begin(), numbers.end(),
                             [&](int a, int b) { return last[a] < last[b]; });
        figures::Combination ticket = fixed;
        // The fixed ticket is left as given. For the others the first six of the ordered numbers
        // are taken, so a rule with no sort above would get 1 to 6.
        if (rule != figures::PickRule::Fixed)
            std::copy_n(numbers.begin(), 6, ticket.begin());
        // Ascending order is needed because the caller compares the ticket with the report as
        // text.
        std::sort(ticket.begin(), ticket.end());
        tickets.push_back(ticket);
    }
    return tickets;
}

TEST(BacktestReport, EachRulesWalkEqualsAWalkWrittenFromScratch) {
    const figures::Combination fixed = {3, 11, 19, 26, 33, 42};
    for (const auto& [draws, seed] : {std::pair{400, 7u}, std::pair{520, 8u}}) {
        const std::vector<history::Draw> record = UnfairRecord(draws, seed);
        const reports::ReportRecord on{"a generated record"};
        // The fixed ticket is typed out of order while the walk here gets it sorted, so the parser
        // must put it in order for the texts to agree.
        for (const char* text : {"hot", "cold", "overdue", "ticket:42,3,11,19,26,33"}) {
            SCOPED_TRACE(std::string(text) + " on " + std::to_string(draws) + " draws");
            const reports::BacktestRule rule = reports::ParseBacktestRule(text, 1).value();
            // The last argument but one is the index of the last draw, hence one less than the
            // count.
            const Report report = reports::BacktestReport(record, on, draws - 1, rule);
            const std::vector<figures::Combination> tickets =
                IndependentTickets(record, rule.rule, fixed);
            const reports::Table& walk = TableNamed(report, "walk");
            // A fatal check, since the loop below reads one table row for each ticket.
            ASSERT_EQ(walk.rows.size(), tickets.size());
            std::array<int, 7> levels{};
            int matched = 0;
            for (std::size_t row = 0; row < tickets.size(); ++row) {
                const figures::Combination& t = tickets[row];
                const std::string numbers = std::to_string(t[0]) + " " + std::to_string(t[1]) +
                                            " " + std::to_string(t[2]) + " " +
                                            std::to_string(t[3]) + " " + std::to_string(t[4]) +
                                            " " + std::to_string(t[5]);
                ASSERT_EQ(CellAt(walk, row, "ticket").text, numbers) << "draw " << 209 + row;
                // Row 0 is the walk's first draw, index 208, which is draw number 209 in the
                // messages. A record of 400 draws therefore has 192 rows and one of 520 has 312.
                const int k = static_cast<int>(std::count_if(t.begin(), t.end(), [&](int n) {
                    return history::Holds(record[208 + row], n);
                }));
                EXPECT_EQ(CellAt(walk, row, "matches").integer, k);
                ++levels[static_cast<std::size_t>(k)];
                matched += k;
            }
            EXPECT_EQ(FactOf(report, "walked").integer, draws - 208);
            EXPECT_EQ(FactOf(report, "matched").integer, matched);
            const reports::Table& table = TableNamed(report, "match_levels");
            for (std::size_t k = 0; k < 7; ++k)
                EXPECT_EQ(CellAt(table, k, "draws").integer, levels[k]);
        }
    }
}

TEST(BacktestReport, TheRandomRuleIsSeededAndFreshEachDraw) {
    const std::vector<history::Draw> record = history::FairRecord(3, 300);
    const reports::ReportRecord on{"a fair record"};
    // Gives the whole report as CSV, so a difference in any written cell shows between two runs.
    const auto tickets = [&](std::uint64_t seed) {
        const Report report = reports::BacktestReport(
            record, on, 299, reports::ParseBacktestRule("random", seed).value());
        return reports::WriteCsv(report);
    };
    EXPECT_EQ(tickets(5), tickets(5));
    EXPECT_NE(tickets(5), tickets(6));
    const Report report =
        reports::BacktestReport(record, on, 299, reports::ParseBacktestRule("random", 5).value());
    const reports::Table& walk = TableNamed(report, "walk");
    EXPECT_NE(CellAt(walk, 0, "ticket").text, CellAt(walk, 1, "ticket").text);
    // The tickets are the fair-draw generator's draws from the seed, one a walked draw.
    history::FairDrawGenerator generator(5);
    for (std::size_t row = 0; row < 3; ++row) {
        // One draw is taken for each row, in order. If the report used up an extra draw between
        // tickets, the rows after the first would no longer match.
        const history::Draw d = generator.NextDraw();
        EXPECT_EQ(CellAt(walk, row, "ticket").text,
                  std::to_string(d[0]) + " " + std::to_string(d[1]) + " " + std::to_string(d[2]) +
                      " " + std::to_string(d[3]) + " " + std::to_string(d[4]) + " " +
                      std::to_string(d[5]));
    }
}

TEST(BacktestReport, PValuesOnFairRecordsAreUniform) {
    // 200 fair records of 508 draws (300 walked) for each rule: a rule cannot beat chance, so
    // its p-values spread evenly over 0..1 (a Kolmogorov-Smirnov distance within the 1%
    // bound, 1.63 / sqrt(200)); the total's few hundred values leave steps far smaller.
    constexpr int kRecords = 200;
    for (const char* text : {"hot", "cold", "overdue", "random", "ticket:1,2,3,4,5,6"}) {
        SCOPED_TRACE(text);
        std::vector<double> p;
        for (int r = 0; r < kRecords; ++r) {
            // The records use seeds 1000 to 1199 and the rule seeds 0 to 199, so in no run do the
            // record and the random rule share a seed.
            const std::vector<history::Draw> record =
                history::FairRecord(1000 + static_cast<std::uint64_t>(r), 508);
            const reports::ReportRecord on{"a fair record"};
            const Report report = reports::BacktestReport(
                record, on, 507,
                reports::ParseBacktestRule(text, static_cast<std::uint64_t>(r)).value());
            p.push_back(report.tests.at(0).p.value());
        }
        std::sort(p.begin(), p.end());
        double distance = 0;
        // With the p-values sorted, the observed share steps from i/200 to (i+1)/200 at the value
        // with index i. The greatest distance can lie on either side of a step, so both are
        // measured. The limit comes to about 0.115.
        for (int i = 0; i < kRecords; ++i)
            distance = std::max(
                {distance, std::fabs(p[static_cast<std::size_t>(i)] - double(i) / kRecords),
                 std::fabs(p[static_cast<std::size_t>(i)] - double(i + 1) / kRecords)});
        EXPECT_LT(distance, 1.63 / std::sqrt(kRecords));
    }
}

TEST(Backtest, TotalMatchedChancesAreTheLevelsConvolved) {
    const std::array<double, 7> level = HypergeometricChances();
    const std::vector<double> two = figures::TotalMatchedChances(2);
    // Two draws can match 0 to 12 numbers in total, so there are 13 chances.
    ASSERT_EQ(two.size(), 13u);
    for (int t = 0; t <= 12; ++t) {
        double chance = 0;
        // Adds up the ways to split t over two draws; t = 2 is 0+2, 1+1 or 2+0. The condition
        // drops splits where the second draw would fall outside 0 to 6.
        for (int a = 0; a <= 6; ++a)
            if (t - a >= 0 && t - a <= 6)
                chance +=
                    level[static_cast<std::size_t>(a)] * level[static_cast<std::size_t>(t - a)];
        EXPECT_NEAR(two[static_cast<std::size_t>(t)], chance, 1e-15) << t;
    }
    // 417 is the number of draws walked in the full archive, 625 - 208.
    const std::vector<double> many = figures::TotalMatchedChances(417);
    EXPECT_NEAR(std::accumulate(many.begin(), many.end(), 0.0), 1.0, 1e-12);
    double mean = 0;
    for (std::size_t t = 0; t < many.size(); ++t)
        mean += t * many[t];
    // A draw matches 6 x 6 / 47 = 36/47 numbers on average, so 417 draws give about 319.4.
    EXPECT_NEAR(mean, 417 * 36.0 / 47.0, 1e-9);
    // Beyond 5,000 draws the normal law takes over, close to the exact p at the border.
    for (const int matched : {3830, 3900, 3990}) {
        const double exact = figures::TestTotalMatched(matched, 5000).p;
        const double normal = figures::TestTotalMatched(matched * 5001 / 5000, 5001).p;
        EXPECT_NEAR(normal, exact, 0.01) << matched;
    }
    EXPECT_FALSE(figures::TestTotalMatched(4000, 5001).exact);
}

TEST(BacktestRule, RefusesWhatIsNoRule) {
    // In turn: an unknown word, no numbers, one too few, one too many, a number above 47, a
    // repeated number, something that is no number, and a rule in capitals.
    for (const char* text :
         {"warm", "ticket:", "ticket:1,2,3,4,5", "ticket:1,2,3,4,5,6,7", "ticket:1,2,3,4,5,48",
          "ticket:1,1,2,3,4,5", "ticket:1,2,3,4,5,x", "HOT"}) {
        EXPECT_FALSE(reports::ParseBacktestRule(text, 0)) << text;
    }
    // A valid ticket is stored in ascending order, whatever order it was typed in.
    EXPECT_EQ(reports::ParseBacktestRule("ticket:6,5,4,3,2,1", 0)->ticket,
              (figures::Combination{1, 2, 3, 4, 5, 6}));
}

}  // namespace
