// The verdicts a lay reader sees: one plain sentence in one of three tiers, the test's
// figures rounded as the test lines round them, the most extreme figure named (every one of
// them when tied) with its own p and its p adjusted for the comparisons, and the notes that
// go with it. The figures in the sentences were checked against SciPy (binomtest).
#include <gtest/gtest.h>

#include <functional>

#include "ReportFixtures.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"
#include "reports/TicketCheck.h"
#include "reports/Wording.h"

namespace {

using reports::Report;

// A record named by a bare string brings no draw sources, unlike BuiltInReportRecord(), so reports
// built with it count no reconstructed draws and get no note about them. The last test relies on
// this difference.
const std::string kRecord = "the built-in record";

// One report and the sentence it must give. The report is built by a function so that the table
// can mix report kinds with different arguments; "what" is printed when the sentence differs.
struct SentenceCase {
    const char* what;
    std::function<Report(const history::DrawHistory&)> build;
    const char* sentence;
};

// The sentences are compared whole, so a changed word, rounding or simulated figure fails here.
// The expected counts follow from six numbers in 47: 208 x 6 / 47 = 26.55 and 600 x 6 / 47 =
// 76.60. Beside number 8 five places are left for 46 numbers, so 29 x 5 / 46 = 3.15.
TEST(ReportSentences, EachKindGivesItsVerdictThenTheTestsFigures) {
    const history::DrawHistory& stores = BuiltInStores();
    // Where figures are compared, the tier follows the adjusted p, not the p of the figure alone.
    // Number 13 has p = 0.048 alone, which would be the middle tier, but 0.85 after adjustment, so
    // its count is within what a fair draw often gives. The regression stays in the middle tier
    // because its adjusted 0.046 is still below 0.05. Three cases have nothing to test and must
    // say why instead of giving a p.
    const std::vector<SentenceCase> cases = {
        {"frequency", [](auto& s) { return reports::FrequencyReport(s, 1, kRecord); },
         "The most uneven count of the 208 draws of the past 2 years (number 13, drawn 17 times, "
         "where 26.55 is expected) is within what a fair draw often gives. Test: binomial, "
         "two-sided, p = 0.048 for number 13 alone, p = 0.85 adjusted for the 47 numbers "
         "compared (the most extreme of 47 in 10,000 simulated fair records of 208 draws); a "
         "fair draw gives numbers at least this far off about 85 times in 100."},
        {"regression, the middle tier",
         [](auto& s) { return reports::RegressionReport(s, 1, kRecord); },
         "The strongest evidence of a rise or fall in the draws of number 1, a fall over the "
         "past 2 years (drawn 25 times in 208 draws), is less common than usual for a fair "
         "draw, but not below the 1-in-100 level: among many numbers and periods such figures "
         "turn up by chance. Test: the slope of the hits, two-sided, t -2.50, 206 df, "
         "p = 0.0131 for that period alone, p = 0.046 adjusted for the five periods compared "
         "(the most extreme of the five periods in 10,000 simulated fair records); a fair draw "
         "gives a trend at least this strong in one of five periods about 5 times in 100."},
        {"conjunction, a tie named whole",
         [](auto& s) { return reports::ConjunctionReport(s, 8, 1, kRecord); },
         "The most uneven companions of number 8 in the 208 draws of the past 2 years (numbers "
         "5, 7 and 42, drawn 8 times each in the 29 draws that held number 8, where 3.15 is "
         "expected) are within what a fair draw often gives. Test: binomial, two-sided, "
         "p = 0.0102 for each of them alone, p = 0.12 adjusted for the 46 numbers compared (the "
         "most extreme of 46 in 10,000 simulated fair records of 29 draws holding number 8; "
         "3 numbers at that p are rarer than one); a fair draw gives companions at least "
         "this uneven about 12 times in 100."},
        {"conjunction, not drawn",
         [](auto& s) { return reports::ConjunctionReport(s, 9, 5, kRecord); },
         "Number 9 was not drawn in the past 6 weeks (12 draws), so no other number was drawn "
         "beside it and there is nothing to test."},
        {"chart over one draw", [](auto& s) { return reports::ChartReport(s, 0, kRecord); },
         "Over one draw there is nothing to test: every draw, fair or not, gives six numbers "
         "drawn once and 41 not at all."},
        {"skips, not drawn in the window",
         [](auto& s) { return reports::SkipsReport(s, 26, 5, kRecord); },
         "Nothing to test in the gaps of number 26 over the 12 draws of the past 6 weeks: the "
         "number was not drawn in these draws, so its one gap, still open, is fixed by the "
         "draws before them."},
        {"trend", [](auto& s) { return reports::TrendReport(s, 39, 0, kRecord); },
         "Number 39's count over these draws (drawn 96 times in 600 draws, where 76.60 is "
         "expected) is less common than usual for a fair draw, but not below the 1-in-100 "
         "level: among many numbers and periods such figures turn up by chance. Test: binomial, "
         "two-sided, p = 0.020; a fair draw gives a count at least this far from 76.60 about 2 "
         "times in 100."},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run shows every sentence that
    // changed.
    for (const SentenceCase& c : cases) {
        EXPECT_EQ(c.build(stores).conclusion, c.sentence) << c.what;
    }
}

// rfind(prefix, 0) can match at position 0 alone, so comparing its result with 0 asks whether the
// text starts with the prefix. The check stops at "is", which leaves the tier that follows open.
TEST(ReportSentences, TheOverdueVerdictSaysARatingDescribesThePastOnly) {
    const Report report = reports::OverdueReport(BuiltInStores(), kRecord, 200);
    EXPECT_EQ(report.conclusion.rfind("The most overdue number, 26 (rated 1.0880 before the "
                                      "shift, 9.9 on the screen's 0..10 scale), is ",
                                      0),
              0u)
        << report.conclusion;
    // Stops the test here if there are no notes, because front() on an empty vector is undefined.
    ASSERT_FALSE(report.notes.empty());
    EXPECT_EQ(report.notes.front().rfind("A rating describes the past only: an 'overdue' number "
                                         "is no more likely to be drawn than any other.",
                                         0),
              0u);
}

// UnfairRecord puts number 1 in about 12 of 47 draws: some 160 of 625, where a fair draw gives
// about 80. The seed is fixed, so the same record is tested on each run. The exact counts are left
// out of the expected text.
TEST(ReportSentences, AnUnfairRecordIsSaidToBeUnusual) {
    const history::DrawHistory unfair(UnfairRecord(625, 7));
    EXPECT_NE(reports::TrendReport(unfair, 1, 0, kRecord)
                  .conclusion.find(") is unusual for a fair draw. Test: "),
              std::string::npos);
    // The draw is given as a zero-based index, so 624 covers the first 625 draws.
    EXPECT_EQ(reports::ChartReport(unfair, 624, kRecord)
                  .conclusion.rfind("The most uneven count of the first 625 draws (number 1, ", 0),
              0u);
}

TEST(ReportSentences, ATestThatCannotBeMadeSaysWhyOnce) {
    // Number 9 is in none of the newest 12 draws.
    const std::string text =
        reports::WriteText(reports::RegressionReport(BuiltInStores(), 9, kRecord));
    // The expected line is 77 characters long and so fits the 80 columns of the text layout. A
    // longer reason would be broken over two lines and this search would miss it.
    EXPECT_NE(text.find("- slope, Past 6 Weeks: no test (number 9 was drawn in none of these 12 "
                        "draws)"),
              std::string::npos)
        << text;
    // The reason stands in brackets after "no test", so a reason that opened with the same words
    // would say it twice.
    EXPECT_EQ(text.find("no test (no test"), std::string::npos);
}

// With no draw holding number 9 there are no companions to count, so the highest count must be 0
// too. FactOf reports a failure itself when a key is missing, so an absent fact cannot pass for a
// zero.
TEST(ReportSentences, ANumberNotDrawnHasNoHighestCountOfOne) {
    const Report report = reports::ConjunctionReport(BuiltInStores(), 9, 5, kRecord);
    EXPECT_EQ(FactOf(report, "drawn").integer, 0);
    EXPECT_EQ(FactOf(report, "highest").integer, 0);
}

// No screen's padding in any text: the screens pad their fields with blanks, a sentence
// does not.
TEST(ReportSentences, NoTextCarriesTheScreensPadding) {
    // One report may pad where another does not, so several kinds and starting draws are searched
    // for the same leftovers.
    const history::DrawHistory& stores = BuiltInStores();
    for (const Report& report :
         {reports::TrendReport(stores, 1, 0, kRecord), reports::ChartReport(stores, 624, kRecord),
          reports::TrendReport(stores, 16, 623, kRecord)}) {
        const std::string text = reports::WriteText(report);
        EXPECT_EQ(text.find("  Draws"), std::string::npos) << text;
        EXPECT_EQ(text.find("day  "), std::string::npos) << text;
        // The leading blank keeps counts such as "11 times" or "21 times" from matching; a count
        // of one must read "once".
        EXPECT_EQ(text.find(" 1 times"), std::string::npos) << text;
    }
}

// A p exactly on a threshold belongs to the milder tier: 0.05 is still Often and 0.01 still
// LessCommon, while 0.0499 and 0.0099 fall one tier further.
TEST(ReportSentences, TiersAndHowOftenInWords) {
    EXPECT_EQ(reports::TierOf(0.05), reports::Tier::Often);
    EXPECT_EQ(reports::TierOf(0.0499), reports::Tier::LessCommon);
    EXPECT_EQ(reports::TierOf(0.01), reports::Tier::LessCommon);
    EXPECT_EQ(reports::TierOf(0.0099), reports::Tier::Unusual);
    const struct {
        double p;
        // Set when p is a ceiling and not the chance itself: 0.066 then reads "at most 7 times in
        // 100". A ceiling of 1.0 rules nothing out, so it reads "often" and not "almost always".
        bool upperBound;
        // The number of simulated records behind p, 0 where there was no simulation. With 10,000
        // records, p = 1 / 10001 is what (0 + 1) / (10,000 + 1) gives when none was as extreme, so
        // the words say "less than once in 10,000" and claim no finer figure.
        int simulated;
        const char* words;
    } cases[] = {
        {0.81, false, 0, "about 81 times in 100"},
        {0.0104, false, 0, "about once in 100"},
        {0.0042, false, 0, "about 4 times in 1,000"},
        {0.0004, false, 0, "about 1 in 2,500"},
        {1.0 / 10737573, false, 0, "about 1 in 10,737,573"},
        {1.0, false, 0, "almost always"},
        {0.066, true, 0, "at most 7 times in 100"},
        {1.0, true, 0, "often"},
        {1.0 / 10001, false, 10000, "less than once in 10,000"},
        {1e-40, false, 0, "less than 1 in 1,000,000,000,000"},
    };
    // The unit grows as p shrinks: 0.0104 is told in 100, 0.0042 in 1,000 and 0.0004 as 1 in
    // 2,500. Below one in a million million a limit is given instead of a figure.
    for (const auto& c : cases) {
        EXPECT_EQ(reports::HowOftenText(c.p, c.upperBound, c.simulated), c.words) << c.p;
    }
    // Two decimals would show this expected count as 0.00, so small values keep three significant
    // digits.
    EXPECT_EQ(reports::ExpectedText(625.0 / 10737573), "0.0000582");
    EXPECT_EQ(reports::TimesText(1), "once");
    // The middle tier names what was compared.
    EXPECT_EQ(std::string(reports::TierWords(reports::Tier::LessCommon)),
              "less common than usual for a fair draw, but not below the 1-in-100 level: among "
              "many numbers and periods such figures turn up by chance");
    // The second argument replaces "numbers and periods" in the middle tier's words. The unusual
    // tier names nothing compared, so there the argument changes nothing.
    EXPECT_NE(reports::TierWords(reports::Tier::LessCommon, "shapes")
                  .find("among many shapes such figures"),
              std::string::npos);
    EXPECT_EQ(reports::TierWords(reports::Tier::Unusual, "rules"), "unusual for a fair draw");
}

// Small odds keep one decimal, since 2.4 and 2 differ noticeably: 10737573 / 213200 = 50.36 gives
// "50.4". Large ones are whole numbers: 10737573 / 246 = 43648.7 gives "43,649". A decimal of zero
// is dropped, as in "1 in 2".
TEST(ReportSentences, OddsAndSharesInWords) {
    const struct {
        double chance;
        const char* words;
    } odds[] = {
        {1.0 / 10737573, "1 in 10,737,573"},
        {246.0 / 10737573, "1 in 43,649"},
        {213200.0 / 10737573, "1 in 50.4"},
        {4496388.0 / 10737573, "1 in 2.4"},
        {0.5, "1 in 2"},
        {1.0 / 150000.5, "1 in 150,000"},
    };
    for (const auto& c : odds) {
        EXPECT_EQ(reports::OneInText(c.chance), c.words) << c.chance;
    }
    // The second argument is the number of decimals, but a share that is not 0 or 1 must not be
    // rounded to look like it. One in 10,737,573 gets more decimals, and 1 - 1e-9 becomes "more
    // than 99.9999%"; exact 0 and 1 are printed plainly.
    EXPECT_EQ(reports::PercentText(0.52381, 4), "52.3810%");
    EXPECT_EQ(reports::PercentText(1.0 / 10737573, 4), "0.0000093%");
    EXPECT_EQ(reports::PercentText(1 - 1e-9, 4), "more than 99.9999%");
    EXPECT_EQ(reports::PercentText(1.0, 4), "100.0000%");
    EXPECT_EQ(reports::PercentText(0.0, 4), "0.0000%");
}

// Every report on the built-in record says how many of its draws are reconstructed, and
// what its figures rest on; a record with no reconstructed draws gets no such note.
TEST(ReportSentences, TheRecordsNatureIsSaid) {
    const history::DrawHistory& stores = BuiltInStores();
    const reports::ReportRecord builtIn = BuiltInReportRecord();
    // The note on the record's nature comes last, after the report's own notes.
    const auto natureOf = [](const Report& report) { return report.notes.back(); };
    const Report frequency = reports::FrequencyReport(stores, 1, builtIn);
    // The window decides the count: 199 of the newest 208 draws here, 609 in the longer one below.
    // The figure source decides the wording: counts that were published still speak about the real
    // draws, while gaps taken from reconstructed draws do not.
    EXPECT_EQ(frequency.nature.reconstructedDraws, 199);
    EXPECT_EQ(frequency.nature.figureSource, "published");
    EXPECT_EQ(natureOf(frequency).rfind("Of the 208 draws these figures come from, 199 are "
                                        "reconstructed: made to meet the totals published about "
                                        "the real draws, not drawn. But these figures are "
                                        "published ones",
                                        0),
              0u)
        << natureOf(frequency);
    const Report skips = reports::SkipsReport(stores, 5, 6, builtIn);
    EXPECT_EQ(skips.nature.reconstructedDraws, 609);
    EXPECT_EQ(skips.nature.figureSource, "reconstruction");
    EXPECT_NE(natureOf(skips).find("cannot show anything about the real draws"), std::string::npos);
    EXPECT_EQ(reports::ConjunctionReport(stores, 8, 1, builtIn).nature.figureSource, "partly");
    // Its matches in reconstructed draws are marked so.
    const Report ticket =
        reports::CheckTicket(stores.DrawArchive, {1, 16, 19, 23, 33, 46}, builtIn);
    const std::string text = reports::WriteText(ticket);
    // The matched numbers are padded to the 16 characters that six of them take, plus two blanks,
    // so the sources line up under each other. The ticket matches draw 625 in all six numbers,
    // which gives the full-width row below.
    EXPECT_NE(text.find(" 376  1994-08-17        3  1 23 33           reconstructed, not a real "
                        "draw\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" 625  1997-01-04        6  1 16 19 23 33 46  published\n"),
              std::string::npos);
    // The same draws without their sources: nothing to say.
    const Report plain = reports::FrequencyReport(stores, 1, kRecord);
    EXPECT_EQ(plain.nature.reconstructedDraws, 0);
    EXPECT_EQ(plain.notes.back().find("reconstructed"), std::string::npos);
}

}  // namespace
