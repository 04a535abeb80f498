// The closing sentences a lay reader sees: plain words first, then the test's figures
// rounded as the test lines round them, and nothing of the screen's drawing in the facts.
#include <gtest/gtest.h>

#include <functional>

#include "ReportFixtures.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"

namespace {

using reports::Report;

// The tests build a report from a draw history, then read its conclusion, its facts or its written
// text; the last one checks the wording of a chance on its own. The history is either the shared
// built-in one, whose figures can be spelled out in full, or a deliberately unfair one, where the
// opening words are enough. This label goes to the report builders as the record's name; the draws
// come only from the history passed beside it.
const std::string kRecord = "the built-in record";

struct SentenceCase {
    const char* what;
    // The builders take different parameters, so each lambda fixes its own arguments and leaves
    // only the history open. The lambdas use kRecord without capturing it, which works because it
    // has static storage.
    std::function<Report(const history::DrawHistory&)> build;
    const char* sentence;
};

// Expected counts can be worked by hand: 208 draws x 6 / 47 = 26.55 for one number, and 29 draws x
// 5 / 46 = 3.15 beside a number already drawn. An adjusted p is multiplied by the number of
// comparisons before it is rounded, so 0.013 goes with 0.066 and not 0.065, and it stops at 1,
// where 0.35 x 5 would give 1.75.
TEST(ReportSentences, EachKindClosesInPlainWordsThenTheTestsFigures) {
    const history::DrawHistory& stores = BuiltInStores();
    // Draw indexes start at 0, so 299 means draw 300. Periods are passed as indexes too: 1 covers
    // 208 draws in the frequency case, and 5 the 12 draws of the past 6 weeks.
    const std::vector<SentenceCase> cases = {
        {"frequency", [](auto& s) { return reports::FrequencyReport(s, 1, kRecord); },
         "The 47 numbers were drawn about as evenly as chance would give: from 17 to 36 times "
         "each in 208 draws, where 26.55 is expected. Test: chi-squared 37.59, 46 df, p = 0.81; "
         "a fair draw gives counts at least this uneven about 81 times in 100."},
        {"chart to draw 300", [](auto& s) { return reports::ChartReport(s, 299, kRecord); },
         "The 47 numbers were drawn about as evenly as chance would give: from 21 to 52 times "
         "each in 300 draws, where 38.30 is expected. Test: chi-squared 42.00, 46 df, p = 0.64; "
         "a fair draw gives counts at least this uneven about 64 times in 100."},
        {"regression, a fall", [](auto& s) { return reports::RegressionReport(s, 1, kRecord); },
         "Number 1 shows no rise or fall beyond what chance would give; the steepest is a fall "
         "over the past 2 years (drawn 25 times in 208 draws). Test: t -2.50, 206 df, "
         "p = 0.013, or p = 0.066 adjusted for the five periods compared; a fair draw gives a "
         "trend at least this steep in one of five periods at most 7 times in 100."},
        {"regression, t as its table rounds it",
         [](auto& s) { return reports::RegressionReport(s, 39, kRecord); },
         "Number 39 shows no rise or fall beyond what chance would give; the steepest is a rise "
         "over the past 6 months (drawn 10 times in 52 draws). Test: t 0.95, 50 df, p = 0.35, "
         "or p = 1.00 adjusted for the five periods compared; a fair draw often gives a trend "
         "at least this steep in one of five periods."},
        {"conjunction", [](auto& s) { return reports::ConjunctionReport(s, 8, 1, kRecord); },
         "The other numbers were drawn beside number 8 about as often as chance would give: the "
         "most uneven is number 5, drawn in 8 of the 29 draws that held number 8, where 3.15 is "
         "expected. Test: binomial p = 0.010 for number 5 alone, p = 0.47 adjusted for the 46 "
         "numbers compared; a fair draw gives at least one number this uneven at most 47 times "
         "in 100."},
        {"conjunction of one draw",
         [](auto& s) { return reports::ConjunctionReport(s, 12, 5, kRecord); },
         "The other numbers were drawn beside number 12 about as often as chance would give: "
         "the most uneven is number 2, drawn in the only draw that held number 12, where 0.11 "
         "is expected. Test: binomial p = 0.11 for number 2 alone, p = 1.00 adjusted for the 46 "
         "numbers compared; a fair draw often gives at least one number this uneven."},
        {"conjunction, not drawn",
         [](auto& s) { return reports::ConjunctionReport(s, 9, 5, kRecord); },
         "Number 9 was not drawn in the past 6 weeks (12 draws), so no other number was drawn "
         "beside it and there is nothing to test."},
        {"skips", [](auto& s) { return reports::SkipsReport(s, 5, 6, kRecord); },
         "The gaps between the draws of number 5 are as long and as short as chance would give "
         "(86 gaps counted). Test: chi-squared 10.10, 11 df, p = 0.52; a fair draw gives gaps at "
         "least this uneven about 52 times in 100."},
        {"skips, too few", [](auto& s) { return reports::SkipsReport(s, 5, 5, kRecord); },
         "Number 5 was drawn too seldom in these draws to test its gaps: only 2 gaps counted."},
        {"trend", [](auto& s) { return reports::TrendReport(s, 39, 0, kRecord); },
         "Number 39 was drawn about as often as chance would give: 96 times in 600 draws, where "
         "76.60 is expected. Test: binomial p = 0.020; a fair draw gives a count at least this "
         "far from 76.60 about 2 times in 100."},
    };
    // Whole sentences are compared, so a change of wording, rounding or singular and plural fails
    // here. The label tells which case failed, and the loop still runs the rest.
    for (const SentenceCase& c : cases) {
        EXPECT_EQ(c.build(stores).conclusion, c.sentence) << c.what;
    }
}

TEST(ReportSentences, OverdueNamesTheColdestNumberInWords) {
    const Report report = reports::OverdueReport(BuiltInStores(), kRecord, 200);
    // Searching backwards from position 0 can match only at the very start, so the result is 0 for
    // this opening and npos otherwise. The figures after "Test: " are left open.
    EXPECT_EQ(report.conclusion.rfind("No number has stayed away longer than chance would give: "
                                      "the most overdue, number 26, rates 1.0880 (the \"Before "
                                      "shift\" column). Test: ",
                                      0),
              0u)
        << report.conclusion;
    // The search is case-sensitive and covers the whole sentence; the column name "Before shift"
    // in the opening does not trip it.
    EXPECT_EQ(report.conclusion.find("before the shift;"), std::string::npos);
}

TEST(ReportSentences, AnUnfairRecordIsSaidToBeBeyondChance) {
    // Number 1 is in about 12 of 47 draws here, near 160 of 625 where a fair draw gives about 80.
    // The fixed seed keeps the record the same from run to run.
    const history::DrawHistory unfair(UnfairRecord(625, 7));
    EXPECT_EQ(reports::TrendReport(unfair, 1, 0, kRecord)
                  .conclusion.rfind("Number 1 was drawn more often than chance usually gives: ", 0),
              0u);
    // 624 is the index of the last of the 625 draws, so the chart counts the whole record.
    EXPECT_EQ(reports::ChartReport(unfair, 624, kRecord)
                  .conclusion.rfind("The 47 numbers were drawn more unevenly than chance usually "
                                    "gives: ",
                                    0),
              0u);
}

TEST(ReportSentences, ATestThatCannotBeMadeSaysWhyOnce) {
    // Number 9 is in none of the newest 12 draws.
    const std::string text =
        reports::WriteText(reports::RegressionReport(BuiltInStores(), 9, kRecord));
    // The expected line is 77 characters long and so fits the 80-column text unbroken; a longer
    // reason could be wrapped, and this search would then miss it.
    EXPECT_NE(text.find("- slope, Past 6 Weeks: no test (number 9 was drawn in none of these 12 "
                        "draws)"),
              std::string::npos)
        << text;
    // The reason must stand in the brackets by itself, without a second "no test" wrapped around
    // it.
    EXPECT_EQ(text.find("no test (no test"), std::string::npos);
}

// With number 9 in none of the 12 draws, no other number can have been drawn beside it, so the
// highest count has to be 0 as well. FactOf reports a failure for an unknown key, so a missing
// fact cannot pass as a zero.
TEST(ReportSentences, ANumberNotDrawnHasNoHighestCountOfOne) {
    const Report report = reports::ConjunctionReport(BuiltInStores(), 9, 5, kRecord);
    EXPECT_EQ(FactOf(report, "drawn").integer, 0);
    EXPECT_EQ(FactOf(report, "highest").integer, 0);
}

// The unit follows the size of p: 0.81 is told in hundredths, while 0.0042 would round to 0 in 100
// and is told as 4 in 1,000. Below one in 1,000 no count is given, and 0.0104 reads "once" rather
// than "1 times".
TEST(ReportSentences, HowOftenInWords) {
    const struct {
        double p;
        // True for a p adjusted for several comparisons, which only limits the chance from above.
        // It is worded "at most", and at the cap of 1.0 it says just "often", where a plain p of
        // 1.0 says "almost always".
        bool upperBound;
        const char* words;
    } cases[] = {
        {0.81, false, "about 81 times in 100"},
        {0.0104, false, "about once in 100"},
        {0.0042, false, "about 4 times in 1,000"},
        {0.0004, false, "less than once in 1,000"},
        {1.0, false, "almost always"},
        {0.066, true, "at most 7 times in 100"},
        {1.0, true, "often"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reports::HowOftenText(c.p, c.upperBound), c.words) << c.p;
    }
}

}  // namespace
