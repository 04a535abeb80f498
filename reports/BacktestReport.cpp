/*
 * Turns a rule's text into a BacktestRule and builds the report of walking that rule forward over
 * past draws. ParseBacktestRule checks the text and settles the ticket, and BacktestReport then
 * cuts the archive at the last draw, has figures::WalkForward pick and score a ticket for each
 * later draw, and tests the total matched. Facts, tables, test and conclusion are all made from
 * that one walk, so their numbers agree. Draw indexes count from 0 in the code and from 1 in the
 * text shown.
 */
#include <algorithm>
#include <charconv>

#include "figures/Backtest.h"
#include "history/DrawCalendar.h"
#include "history/DrawsText.h"
#include "history/FairRecord.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/TicketReports.h"
#include "reports/Wording.h"

namespace reports {

namespace {

using figures::kMatchLevels;
using figures::PickRule;

// Shared by the parser and RuleName, so that the name a report prints for a fixed ticket can be
// given back as a rule.
constexpr std::string_view kTicketRule = "ticket:";

// Gives the spelling ParseBacktestRule accepts, such as "hot" or "ticket:3,11,19,26,33,42". The
// seed is not part of the name; the report shows it as a fact of its own.
std::string RuleName(const BacktestRule& rule) {
    switch (rule.rule) {
        case PickRule::Hot:
            return "hot";
        case PickRule::Cold:
            return "cold";
        case PickRule::Overdue:
            return "overdue";
        case PickRule::Random:
            return "random";
        // Fixed leaves the switch for the code below it. Without a default case, a compiler that
        // checks switches can point out a new PickRule that has no name yet.
        case PickRule::Fixed:
            break;
    }
    std::string name(kTicketRule);
    for (std::size_t i = 0; i < rule.ticket.size(); ++i) {
        name += (i == 0 ? "" : ",") + std::to_string(rule.ticket[i]);
    }
    return name;
}

// Describes in words how the walk picks its tickets, so the wording, the 208 draws and the tie
// rule included, has to change together with the picking itself.
std::string RuleText(const BacktestRule& rule) {
    switch (rule.rule) {
        case PickRule::Hot:
            return "the six numbers drawn most often in the 208 draws before, ties to the lower "
                   "number";
        case PickRule::Cold:
            return "the six numbers drawn least often in the 208 draws before, ties to the "
                   "lower number";
        case PickRule::Overdue:
            return "the six numbers whose last appearance lies furthest back, ties to the lower "
                   "number";
        // The generator and seed are spelled out because they are what it takes to make the same
        // tickets again.
        case PickRule::Random:
            return "six numbers drawn afresh for every draw by the fair-draw generator of the "
                   "simulated fair record (SplitMix64 into xoshiro256**, seed " +
                   std::to_string(rule.seed) + ")";
        case PickRule::Fixed:
            break;
    }
    return "the same six numbers every draw";
}

std::string Joined(const figures::Combination& numbers) {
    std::string text;
    for (const int n : numbers) {
        text += (text.empty() ? "" : " ") + std::to_string(n);
    }
    return text;
}

// Keeps the ticket's order, not the draw's, and gives an empty text when nothing matches.
std::string MatchedNumbers(const figures::Combination& ticket, const history::Draw& draw) {
    std::string text;
    for (const int n : ticket) {
        if (history::Holds(draw, n)) {
            text += (text.empty() ? "" : " ") + std::to_string(n);
        }
    }
    return text;
}

// A record of no more than 208 draws up to the last: the walk starts at the 209th.
Report NothingToWalk(const ReportRecord& record, int lastIndex, const BacktestRule& rule) {
    Report report;
    report.kind = "backtest";
    report.title = "Backtest of the rule " + RuleName(rule);
    report.record = record.name;
    // Here the scope is every draw from the first to the last, since none is walked; lastIndex
    // counts from 0, so index 207 stands for 208 draws.
    report.scope = DrawSpanText(0, lastIndex) + " (" + history::DrawsText(lastIndex + 1) + ")";
    report.facts = {{"rule", "Rule", Cell::Text(RuleName(rule))},
                    {"walked", "Draws walked", Cell::Int(0)}};
    report.conclusion =
        "There is nothing to walk: the walk starts at the 209th draw, after the "
        "208 draws the rules count, and these are only " +
        history::DrawsText(lastIndex + 1) + ".";
    return report;
}

}  // namespace

// Rule words must match exactly, upper and lower case included. A failure carries a message that
// quotes the text given; a ticket comes back sorted, with six different game numbers.
base::Result<BacktestRule> ParseBacktestRule(const std::string& text, std::uint64_t seed) {
    BacktestRule rule;
    // Kept for every rule, though only the random one draws its tickets from it.
    rule.seed = seed;
    if (text == "hot") {
        rule.rule = PickRule::Hot;
    } else if (text == "cold") {
        rule.rule = PickRule::Cold;
    } else if (text == "overdue") {
        rule.rule = PickRule::Overdue;
    } else if (text == "random") {
        rule.rule = PickRule::Random;
    } else if (text.rfind(kTicketRule, 0) == 0) {
        rule.rule = PickRule::Fixed;
        std::string_view rest = std::string_view(text).substr(kTicketRule.size());
        std::size_t count = 0;
        while (true) {
            // With no comma left, find gives npos, which min turns into the length of the rest:
            // the last field is then the whole remainder, and comma == rest.size() marks the end.
            const std::size_t comma = std::min(rest.find(','), rest.size());
            const std::string_view field = rest.substr(0, comma);
            int number = 0;
            const auto [end, ec] =
                std::from_chars(field.data(), field.data() + field.size(), number);
            // An empty field catches "ticket:", a doubled comma and a trailing one. from_chars
            // stops at the first character that is no digit, so the end check refuses "3x" and "3
            // ", while ec reports text without digits or a number too large for int. The count
            // check refuses a seventh number before it could be written past the array.
            if (field.empty() || ec != std::errc() || end != field.data() + field.size() ||
                !history::IsGameNumber(number) || count == rule.ticket.size()) {
                return base::Fail("'" + text +
                                  "' is not a ticket (ticket: and six numbers 1..47 separated "
                                  "by commas, such as ticket:3,11,19,26,33,42)");
            }
            // Only the first `count` entries are searched, as the others are not filled in yet. In
            // 3,11,3 the third field is found among the first two and refused.
            if (std::find(rule.ticket.begin(), rule.ticket.begin() + count, number) !=
                rule.ticket.begin() + count) {
                return base::Fail("'" + text + "': " + std::to_string(number) + " is given twice");
            }
            rule.ticket[count++] = number;
            if (comma == rest.size()) {
                break;
            }
            // Skips the field and its comma. After a trailing comma the rest is empty, and the
            // next pass refuses it as an empty field.
            rest.remove_prefix(comma + 1);
        }
        // More than six numbers were refused in the loop, so only a shorter ticket ends here.
        if (count != rule.ticket.size()) {
            return base::Fail("'" + text + "' is not a ticket: it names " + std::to_string(count) +
                              " numbers, not six");
        }
        // Sorted so that the same six numbers give the same ticket and rule name in whatever order
        // they were typed.
        std::sort(rule.ticket.begin(), rule.ticket.end());
    } else {
        return base::Fail("'" + text +
                          "' is not a rule (hot, cold, overdue, random or ticket:N1,...,N6)");
    }
    return rule;
}

// Needs lastIndex to be an index within `archive`, whose first entry is draw 1. Up to index 207
// there is no draw with 208 before it, and the short report is returned instead.
Report BacktestReport(std::span<const history::Draw> archive, const ReportRecord& record,
                      int lastIndex, const BacktestRule& rule) {
    if (lastIndex < figures::kRuleWindow) {
        return NothingToWalk(record, lastIndex, rule);
    }
    // Later draws are cut off here, so the walk cannot see past the report's last draw.
    const std::span<const history::Draw> draws =
        archive.first(static_cast<std::size_t>(lastIndex + 1));
    history::FairDrawGenerator fair(rule.seed);
    figures::PickPlan plan;
    plan.rule = rule.rule;
    plan.fixed = rule.ticket;
    // The lambda holds `fair` by reference, so the generator must outlive the plan. Each call
    // moves it on by one draw: tickets differ from draw to draw, but the same seed repeats the
    // whole series.
    plan.nextRandom = [&fair] {
        const history::Draw draw = fair.NextDraw();
        figures::Combination ticket{};
        std::copy(draw.begin(), draw.end(), ticket.begin());
        return ticket;
    };
    const figures::BacktestWalk walk = figures::WalkForward(draws, plan);
    const int walked = static_cast<int>(walk.draws.size());
    // The window's length is also the index of the first walked draw: index 208 is draw 209. With
    // 625 draws the walk covers 625 - 208 = 417.
    const int firstWalked = figures::kRuleWindow;
    const figures::TotalMatchedTest test = figures::TestTotalMatched(walk.matched, walked);
    const std::array<double, kMatchLevels> chances = figures::MatchLevelChances();

    Report report;
    report.kind = "backtest";
    report.title = "Backtest of the rule " + RuleName(rule);
    report.record = record.name;
    report.scope = "walking draws " + std::to_string(firstWalked + 1) + " to " +
                   std::to_string(lastIndex + 1) + ", " +
                   history::IsoDate(history::DateOfDraw(firstWalked)) + " to " +
                   history::IsoDate(history::DateOfDraw(lastIndex)) + " (" +
                   history::DrawsText(walked) + ")";
    // The expected total grows with the walk: 417 draws at 36/47 each make about 319.40 numbers,
    // or 0.7660 a draw.
    report.facts = {
        {"rule", "Rule", Cell::Text(RuleName(rule))},
        {"rule_text", "Each draw's ticket", Cell::Text(RuleText(rule))},
        {"walked", "Draws walked", Cell::Int(walked)},
        {"matched", "Numbers matched in all", Cell::Int(walk.matched)},
        {"expected_matched", "Expected of any fixed ticket (6 x 6 / 47 a draw)",
         Cell::Real(test.expected, 2)},
        {"matched_per_draw", "Numbers matched a draw",
         Cell::Real(walk.matched / double(walked), 4)},
        {"expected_per_draw", "Expected a draw", Cell::Real(figures::kExpectedMatchedPerDraw, 4)},
    };
    // Shown for the random rule alone, as the seed changes nothing in the other rules' tickets.
    if (rule.rule == PickRule::Random) {
        report.facts.push_back({"seed", "Seed", Cell::Int(static_cast<std::int64_t>(rule.seed))});
    }

    Table levels{"match_levels",
                 "Walked draws by the number of matches, beside any fixed ticket's expectation:",
                 {{"matches", "Matches"},
                  {"draws", "Draws"},
                  {"expected", "Expected"},
                  {"chance", "Odds per draw"}},
                 {}};
    // The expected count is the level's chance times the draws walked. Three matches have the
    // chance 20 x 10,660 / 10,737,573, about 0.0199, so 417 draws expect about 8.28. Only the
    // cells' text is replaced by the friendlier wording; the rest stays as Cell::Real made it.
    for (int k = 0; k < kMatchLevels; ++k) {
        Cell expected = Cell::Real(chances[k] * walked, 3);
        expected.text = ExpectedText(chances[k] * walked);
        Cell chance = Cell::Real(chances[k], 9);
        chance.text = OneInText(chances[k]);
        levels.rows.push_back({Cell::Int(k), Cell::Int(walk.levels[k]), expected, chance});
    }
    Table walkTable{"walk",
                    "",
                    {{"draw", "Draw"},
                     {"date", "Date"},
                     {"ticket", "Ticket"},
                     {"matches", "Matches"},
                     {"numbers", "Numbers matched"},
                     {"source", "Source"}},
                    {},
                    false,
                    true};
    for (const figures::WalkedDraw& step : walk.draws) {
        // step.index counts from the start of the archive, not of the walk, so it finds the draw,
        // its date and its source directly and needs 1 added only to show as a draw number.
        walkTable.rows.push_back(
            {Cell::Int(step.index + 1),
             Cell::Text(history::IsoDate(history::DateOfDraw(step.index))),
             Cell::Text(Joined(step.ticket)), Cell::Int(step.matched),
             Cell::Text(MatchedNumbers(step.ticket, draws[static_cast<std::size_t>(step.index)])),
             Cell::Text(SourceWord(record, step.index))});
    }
    report.tables = {levels, walkTable};
    report.csvTable = 1;

    TestResult result;
    result.key = "total_matched";
    // The name, method and note all follow test.exact, so the report says which calculation gave
    // its p.
    result.name = std::string(test.exact ? "exact" : "normal") +
                  " test of the numbers matched in all against fair draws'";
    result.statisticName = "matched";
    result.statistic = walk.matched;
    result.statisticDecimals = 0;
    result.sided = "two-sided";
    result.method = test.exact ? "exact" : "normal approximation";
    // Without a walked draw p is left as TestResult sets it, so no p is claimed for an empty walk.
    if (walked > 0) {
        result.p = test.p;
    }
    result.note = "expected " + FormatFixed(test.expected, 2) +
                  (test.exact ? "" : "; the normal law, for more than 5,000 draws");
    report.tests = {result};

    // Added whatever the outcome, so that a low p is read beside the number of rules one might
    // have tried. The 0.77 is 36/47 = 0.766 rounded.
    const std::string why =
        " No rule can beat chance on fair draws: each draw is independent of the draws before "
        "it, so a ticket made from them, hot, cold, overdue or any other, matches it exactly as "
        "any fixed ticket does, 6 x 6 / 47 = 0.77 numbers a draw on average. Each rule tested "
        "is one more comparison: at the 1-in-100 level about one rule in a hundred looks "
        "unusual on fair draws by chance alone.";
    // Adds the same four levels, 3 to 6, as the chances summed for the expected count in the
    // conclusion; the two have to cover the same levels to be compared.
    const int threeOrMore = walk.levels[3] + walk.levels[4] + walk.levels[5] + walk.levels[6];
    // The verdict's words, the printed p and the "how often" phrase all come from test.p, so they
    // cannot disagree.
    report.conclusion =
        "Walking forward over " + history::DrawsText(walked) + " from draw " +
        std::to_string(firstWalked + 1) + ", the " + RuleName(rule) + " rule's tickets matched " +
        std::to_string(walk.matched) + " numbers in all, " +
        FormatFixed(walk.matched / double(walked), 2) +
        " a draw, where any fixed ticket is expected to match " + FormatFixed(test.expected, 2) +
        ": " + TierWords(TierOf(test.p), "rules") +
        ". Test: " + (test.exact ? "exact" : "normal approximation") + ", two-sided, " +
        FormatP(test.p) + "; fair draws give a total at least this far off " +
        HowOftenText(test.p) + ". It matched 3 or more in " + std::to_string(threeOrMore) +
        " draws, where " +
        FormatFixed((chances[3] + chances[4] + chances[5] + chances[6]) * walked, 2) +
        " are expected." + why;
    // Called once the report is filled in. The selection's two zeros stand for no tested number
    // and no period, its draws are indexes from 0, and the size passed is the whole archive's, not
    // that of the part walked.
    FinishReport(report, record, {"backtest", 0, 0, firstWalked, lastIndex},
                 static_cast<int>(archive.size()));
    return report;
}

}  // namespace reports
