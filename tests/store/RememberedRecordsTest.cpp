// What a data folder remembers of the records opened in the window: read back as written,
// newest first without repeats, lines it does not know passed over, and never through a
// link or with a path a line cannot hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "store/RememberedRecords.h"
#include "store/StoreFixture.h"

namespace {

using store::testing::ReadAll;
using store::testing::TempFolder;
using store::testing::WriteAll;

TEST(RememberedRecordsTest, ReadsBackWhatWasWrittenAndNothingWhenThereIsNoFile) {
    TempFolder folder;
    // A missing file is a successful read of nothing, not an error.
    const base::Result<RememberedRecords> none = ReadRememberedRecords(folder.Path());
    ASSERT_TRUE(none) << none.error();
    EXPECT_FALSE(none->open);
    EXPECT_TRUE(none->recent.empty());

    RememberedRecords remembered;
    // The last argument says whether the record becomes the open one. The recent list goes from
    // old, to official and old, to old and official, while the third call, with false, leaves
    // official.csv open.
    remembered = WithRecordInUse(remembered, "/data/old.csv", false);
    remembered = WithRecordInUse(remembered, "/data/official.csv", true);
    remembered = WithRecordInUse(remembered, "/data/old.csv", false);
    ASSERT_TRUE(WriteRememberedRecords(folder.Path(), remembered));

    const base::Result<RememberedRecords> read = ReadRememberedRecords(folder.Path());
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->open, "/data/official.csv");
    EXPECT_EQ(read->recent, (std::vector<std::string>{"/data/old.csv", "/data/official.csv"}));
}

TEST(RememberedRecordsTest, KeepsTheNewestRecordsAbsoluteAndPassesOverWhatItDoesNotKnow) {
    RememberedRecords remembered;
    // Runs one time more than the list can hold, so /r/0.csv falls off the end and /r/1.csv is the
    // oldest left.
    for (std::size_t k = 0; k <= kMostRecentRecords; ++k)
        remembered = WithRecordInUse(remembered, "/r/" + std::to_string(k) + ".csv", false);
    ASSERT_EQ(remembered.recent.size(), kMostRecentRecords);
    EXPECT_EQ(remembered.recent.front(), "/r/" + std::to_string(kMostRecentRecords) + ".csv");
    EXPECT_EQ(remembered.recent.back(), "/r/1.csv");

    // The step into "own" and back out cancels, and the rest is taken from the current folder,
    // though no folder "own" is made here.
    remembered = WithRecordInUse(remembered, "own/../mine.csv", true);
    EXPECT_EQ(remembered.open, (std::filesystem::current_path() / "mine.csv").string());

    TempFolder folder;
    // The relative path must not end up as the open record, "shown" is an unknown word, and the
    // second /a.csv is a repeat. The open line for /c.csv sets the open record without adding it
    // to the recent ones.
    WriteAll(RememberedRecordsPath(folder.Path()),
             "# a comment\nopen relative.csv\nrecent /a.csv\nshown /b.csv\nrecent /a.csv\n"
             "open /c.csv\n");
    const base::Result<RememberedRecords> read = ReadRememberedRecords(folder.Path());
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->open, "/c.csv");
    EXPECT_EQ(read->recent, std::vector<std::string>{"/a.csv"});
}

TEST(RememberedRecordsTest, NeitherFollowsALinkNorWritesAPathALineCannotHold) {
    TempFolder folder;
    const std::string path = RememberedRecordsPath(folder.Path());
    const std::string target = folder / "elsewhere.txt";
    WriteAll(target, "open /planted.csv\n");
    // The link stands exactly where the remembered records are kept, so both the read and the
    // write meet it. The read must fail here, unlike the read of a missing file.
    std::filesystem::create_symlink(target, path);
    EXPECT_FALSE(ReadRememberedRecords(folder.Path()));
    EXPECT_FALSE(WriteRememberedRecords(folder.Path(), WithRecordInUse({}, "/a.csv", true)));
    EXPECT_EQ(ReadAll(target), "open /planted.csv\n") << "the link's target was written";

    // Removes the link itself and not its target. The next refusal can then only be due to the
    // path, and the last check can show that no file was created.
    std::filesystem::remove(path);
    // Each record takes one line, so this path would be split and its second half read as a line
    // of its own.
    const base::Status refused =
        WriteRememberedRecords(folder.Path(), WithRecordInUse({}, "/two\nlines.csv", true));
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error().find("line break"), std::string::npos) << refused.error();
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
