// Taking the last save back: the record and FILE.previous change places, so a second undo
// takes the first back; a previous version that is missing or no record changes nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "history/DrawRecord.h"
#include "store/RecordUndo.h"
#include "store/RecordWriter.h"
#include "store/StoreFixture.h"

namespace {

using store::testing::NumberedDrawRecord;
using store::testing::ReadAll;
using store::testing::TempFolder;
using store::testing::WriteAll;

std::string Newer() {
    return history::FormatDrawRecord(NumberedDrawRecord(209), "newer");
}
std::string Older() {
    return history::FormatDrawRecord(NumberedDrawRecord(208), "older");
}

TEST(RecordUndoTest, TheRecordAndItsPreviousVersionChangePlacesEachTime) {
    const std::string newer = Newer(), older = Older();
    TempFolder folder;
    const std::string target = folder / "draws.csv";
    const std::string link = folder / "link.csv";
    std::filesystem::create_symlink(target, link);
    // Through the file itself the names are swapped; through a link the contents are.
    for (const std::string& path : {target, link}) {
        const std::string recordFile = path == link ? target : path;
        WriteAll(recordFile, newer);
        WriteAll(PreviousPath(path), older);

        const base::Result<std::size_t> first = PutBackPreviousRecord(path);
        ASSERT_TRUE(first) << path << ": " << first.error();
        EXPECT_EQ(*first, 208u);
        EXPECT_EQ(ReadAll(path), older) << path;
        EXPECT_EQ(ReadAll(PreviousPath(path)), newer) << path;

        const base::Result<std::size_t> second = PutBackPreviousRecord(path);
        ASSERT_TRUE(second) << path << ": " << second.error();
        EXPECT_EQ(*second, 209u);
        EXPECT_EQ(ReadAll(path), newer) << path;
        EXPECT_EQ(ReadAll(PreviousPath(path)), older) << path;
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        std::filesystem::remove(PreviousPath(path));
    }
}

TEST(RecordUndoTest, AMissingOrDamagedPreviousVersionChangesNothing) {
    const std::string newer = Newer();
    TempFolder folder;
    const std::string path = folder / "draws.csv";
    WriteAll(path, newer);
    const base::Result<std::size_t> missing = PutBackPreviousRecord(path);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().find("does not exist"), std::string::npos) << missing.error();

    const std::string damaged = "draw,date,n1,n2,n3,n4,n5,n6\n1,1991-01-12,1,2,3,4,5,5\n";
    WriteAll(PreviousPath(path), damaged);
    const base::Result<std::size_t> refused = PutBackPreviousRecord(path);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error().find("it was not put back"), std::string::npos) << refused.error();
    EXPECT_EQ(ReadAll(path), newer);
    EXPECT_EQ(ReadAll(PreviousPath(path)), damaged);
}

}  // namespace
