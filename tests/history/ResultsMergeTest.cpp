#include "history/ResultsMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NumberedDraws.h"

namespace history {
namespace {

using testing::NumberedDraw;
using testing::NumberedRecord;

constexpr int kHeld = 210;

// A held record of 210 draws: draw 1 published, draw 2 entered, every other reconstructed.
DrawRecord HeldRecord() {
    DrawRecord record{NumberedRecord(kHeld),
                      std::vector<DrawSource>(kHeld, DrawSource::Reconstructed)};
    record.sources[0] = DrawSource::Published;
    record.sources[1] = DrawSource::Entered;
    return record;
}

ResultsRow Row(int line, int drawIndex, Draw numbers) {
    return {line, drawIndex, numbers};
}

Draw Reversed(Draw draw) {
    return {draw[5], draw[4], draw[3], draw[2], draw[1], draw[0]};
}

constexpr Draw kOther{1, 2, 3, 4, 5, 6};

TEST(ResultsMerge, ReplacesAppendsAndCountsBySource) {
    const ResultsFile file{
        {
            Row(2, kHeld + 1, {47, 46, 45, 44, 43, 42}),  // appended second, newest first
            Row(3, kHeld, kOther),                        // appended first
            Row(4, 9, Reversed(NumberedDraw(10))),        // the held draw in another order
            Row(5, 0, kOther),                            // contradicts the published draw 1
            Row(6, 1, kOther),                            // replaces the entered draw 2
            Row(7, 4, kOther),                            // replaces a reconstructed draw
            Row(8, 4, Reversed(kOther)),                  // the same draw again
        },
        {"Bonus"},
        {}};
    const base::Result<MergedRecord> result = MergeResults(HeldRecord(), file);
    ASSERT_TRUE(result) << result.error();
    const DrawRecord& merged = result->record;

    DrawRecord expected = HeldRecord();
    for (const int index : {0, 1, 4}) {
        expected.draws[static_cast<std::size_t>(index)] = kOther;
        expected.sources[static_cast<std::size_t>(index)] = DrawSource::Imported;
    }
    expected.draws.push_back(kOther);
    expected.draws.push_back({42, 43, 44, 45, 46, 47});  // held ascending
    expected.sources.push_back(DrawSource::Imported);
    expected.sources.push_back(DrawSource::Imported);
    EXPECT_EQ(merged.draws, expected.draws);
    EXPECT_EQ(merged.sources, expected.sources);

    const MergeSummary& s = result->summary;
    EXPECT_EQ(s.replaced, 3);
    EXPECT_EQ(s.replacedPublished, 1);
    EXPECT_EQ(s.replacedEntered, 1);
    EXPECT_EQ(s.replacedReconstructed, 1);
    EXPECT_EQ(s.appended, 2);
    EXPECT_EQ(s.unchanged, 1);
    ASSERT_EQ(s.contradicted.size(), 1u);
    EXPECT_EQ(s.contradicted[0].drawIndex, 0);

    EXPECT_EQ(SummaryLines(s),
              (std::vector<std::string>{
                  "Replaced: 3 draws (1 reconstructed, 1 entered, 1 published)",
                  "Appended: 2 draws",
                  "Unchanged: 1 draw",
                  "Ignored columns: Bonus",
                  "Published draws the file contradicts:",
                  "  draw 1 (Saturday 1991-01-12): published 2 9 17 25 33 41, file 1 2 3 4 5 6",
              }));
}

TEST(ResultsMerge, AFileOfHeldDrawsChangesNothing) {
    const ResultsFile file{{Row(2, 0, NumberedDraw(1)), Row(3, 209, NumberedDraw(210))}, {}, {}};
    const base::Result<MergedRecord> result = MergeResults(HeldRecord(), file);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->summary.ChangesRecord());
    EXPECT_EQ(result->record.draws, HeldRecord().draws);
    EXPECT_EQ(result->record.sources, HeldRecord().sources);
    EXPECT_EQ(SummaryLines(result->summary)[0],
              "Replaced: 0 draws (0 reconstructed, 0 entered, 0 published)");
    EXPECT_EQ(SummaryLines(result->summary)[3], "Ignored columns: none");
}

TEST(ResultsMerge, TheSummaryEscapesTheFilesTextAndNamesRowsPassedOver) {
    const ResultsFile file{{Row(2, 0, NumberedDraw(1))},
                           {"\x1B]0;owned\x07"
                            "Bonus",
                            "Extra"},
                           {5, 9}};
    const base::Result<MergedRecord> result = MergeResults(HeldRecord(), file);
    ASSERT_TRUE(result) << result.error();
    const std::vector<std::string> lines = SummaryLines(result->summary);
    EXPECT_EQ(lines[3], "Ignored columns: \\x1B]0;owned\\x07Bonus, Extra");
    EXPECT_EQ(lines[4],
              "Passed over: 2 rows starting with # (lines 5, 9), read as comments, not draws");
}

TEST(ResultsMerge, RefusesConflictingDatesAndGapsNamingTheLines) {
    const std::vector<std::pair<ResultsFile, std::string>> cases = {
        {{{Row(2, 5, kOther), Row(9, 5, NumberedDraw(6))}, {}, {}},
         "lines 2 and 9: two different draws for Wednesday 1991-01-30 (1 2 3 4 5 6 and 7 9 17 25 "
         "33 41)"},
        {{{Row(4, kHeld + 1, kOther)}, {}, {}},
         "line 4: Wednesday 1993-01-20 leaves a gap after the record's last draw, draw 210 "
         "(Wednesday 1993-01-13): draw 211 (Saturday 1993-01-16) is missing from the file"},
        {{{Row(3, kHeld, kOther), Row(2, kHeld + 2, kOther)}, {}, {}},
         "line 2: Saturday 1993-01-23 leaves a gap after the record's last draw, draw 211 "
         "(Saturday 1993-01-16): draw 212 (Wednesday 1993-01-20) is missing from the file"},
    };
    for (const auto& [file, error] : cases) {
        const base::Result<MergedRecord> result = MergeResults(HeldRecord(), file);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error(), error);
    }
}

}  // namespace
}  // namespace history
