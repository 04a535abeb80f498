// Taking a save back: the newest version that differs from the record is written back as a
// save is, and the record it replaces becomes the newest version, so the next undo takes the
// first back; a version named by its number, a record that does not load, nothing to put
// back, and a version that is not the user's.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "history/DrawRecord.h"
#include "store/RecordUndo.h"
#include "store/RecordVersions.h"
#include "store/RecordWriter.h"
#include "store/StoreFixture.h"

namespace {

using store::testing::NumberedDrawRecord;
using store::testing::ReadAll;
using store::testing::TempFolder;
using store::testing::VersionTexts;
using store::testing::WriteAll;

std::string RecordOf(int draws) {
    return history::FormatDrawRecord(NumberedDrawRecord(draws), "draws: " + std::to_string(draws));
}

RecordWriter WriterOf(const std::string& path) {
    return RecordWriter(path, LinkRule::Follow, IdentityOf(ReadAll(path)));
}

TEST(RecordUndoTest, EachUndoPutsBackTheNewestOtherVersionAndKeepsTheRecordItReplaces) {
    TempFolder folder;
    const std::string target = folder / "draws.csv";
    const std::string link = folder / "link.csv";
    std::filesystem::create_symlink(target, link);
    WriteAll(target, RecordOf(210));
    const RecordVersions versions(target);
    ASSERT_TRUE(versions.Keep(RecordOf(208)));
    ASSERT_TRUE(versions.Keep(RecordOf(209)));
    // The newest version holds the record itself (a kill after it was kept): passed over.
    ASSERT_TRUE(versions.Keep(RecordOf(210)));

    // Through the link, the versions are those of the file it leads to.
    RecordWriter writer = WriterOf(link);
    const UndoResult first = UndoSave(writer);
    ASSERT_TRUE(first.done) << first.failure.reason;
    EXPECT_EQ(first.done->putBack, 2);
    EXPECT_EQ(first.done->record.draws.size(), 209u);
    EXPECT_EQ(ReadAll(target), RecordOf(209));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(std::filesystem::exists(link + ".versions"));

    // The undo is undone by the next one.
    const UndoResult second = UndoSave(writer);
    ASSERT_TRUE(second.done) << second.failure.reason;
    EXPECT_EQ(second.done->putBack, first.done->keptAs);
    EXPECT_EQ(ReadAll(target), RecordOf(210));

    // Version 1 by its number; every record that was replaced is still a version.
    const UndoResult third = UndoSave(writer, 1);
    ASSERT_TRUE(third.done) << third.failure.reason;
    EXPECT_EQ(ReadAll(target), RecordOf(208));
    EXPECT_EQ(VersionTexts(target),
              (std::vector<std::string>{RecordOf(208), RecordOf(209), RecordOf(210), RecordOf(209),
                                        RecordOf(210)}));
}

TEST(RecordUndoTest, ThePlanNamesTheVersionTheUndoPutsBackAndWritesNothing) {
    TempFolder folder;
    const std::string path = folder / "draws.csv";
    WriteAll(path, RecordOf(210));
    const RecordVersions versions(path);
    ASSERT_TRUE(versions.Keep(RecordOf(208)));
    ASSERT_TRUE(versions.Keep(RecordOf(209)));
    RecordWriter writer = WriterOf(path);

    const PlannedUndo planned = PlanUndo(writer);
    ASSERT_TRUE(planned.plan) << planned.failure.reason;
    EXPECT_EQ(planned.plan->number, 2);
    EXPECT_EQ(planned.plan->record.draws.size(), 209u);
    EXPECT_EQ(ReadAll(path), RecordOf(210));
    EXPECT_EQ(VersionTexts(path), (std::vector<std::string>{RecordOf(208), RecordOf(209)}));

    const UndoResult undone = UndoSave(writer, planned.plan->number);
    ASSERT_TRUE(undone.done) << undone.failure.reason;
    EXPECT_EQ(undone.done->putBack, planned.plan->number);
    EXPECT_EQ(ReadAll(path), RecordOf(209));
}

TEST(RecordUndoTest, NothingToPutBackOrAVersionNotToBeUsedChangesNothing) {
    TempFolder folder;
    const std::string path = folder / "draws.csv";
    WriteAll(path, RecordOf(209));
    RecordWriter writer = WriterOf(path);
    const UndoResult none = UndoSave(writer);
    ASSERT_FALSE(none.done);
    EXPECT_TRUE(none.failure.nothingToPutBack);
    EXPECT_NE(none.failure.reason.find("Nothing to put back"), std::string::npos);

    const RecordVersions versions(path);
    ASSERT_TRUE(versions.Keep(RecordOf(209)));
    const UndoResult same = UndoSave(writer);
    ASSERT_FALSE(same.done);
    EXPECT_TRUE(same.failure.nothingToPutBack) << same.failure.reason;
    const UndoResult missing = UndoSave(writer, 7);
    ASSERT_FALSE(missing.done);
    EXPECT_NE(missing.failure.reason.find("there is no version 7"), std::string::npos);

    // A version that does not load is named, and not put back.
    const std::string damaged = "draw,date,n1,n2,n3,n4,n5,n6\n1,1991-01-12,1,2,3,4,5,5\n";
    ASSERT_TRUE(versions.Keep(damaged));
    const UndoResult refused = UndoSave(writer);
    ASSERT_FALSE(refused.done);
    EXPECT_FALSE(refused.failure.nothingToPutBack);
    EXPECT_NE(refused.failure.reason.find("version 2 of " + path + " does not load"),
              std::string::npos)
        << refused.failure.reason;
    EXPECT_EQ(ReadAll(path), RecordOf(209));
    EXPECT_EQ(VersionTexts(path), (std::vector<std::string>{RecordOf(209), damaged}));
}

TEST(RecordUndoTest, ARecordThatDoesNotLoadIsReplacedAndKept) {
    TempFolder folder;
    const std::string path = folder / "draws.csv";
    const std::string damaged = "draw,date,n1\n1,1991-01-12,1\n";
    WriteAll(path, damaged);
    ASSERT_TRUE(RecordVersions(path).Keep(RecordOf(209)));
    RecordWriter writer = WriterOf(path);
    const UndoResult undone = UndoSave(writer);
    ASSERT_TRUE(undone.done) << undone.failure.reason;
    EXPECT_EQ(ReadAll(path), RecordOf(209));
    EXPECT_EQ(VersionTexts(path), (std::vector<std::string>{RecordOf(209), damaged}));
}

TEST(RecordUndoTest, AnotherUsersVersionIsNeverPutBack) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    TempFolder folder;
    const std::string path = folder / "draws.csv";
    WriteAll(path, RecordOf(209));
    const RecordVersions versions(path);
    ASSERT_TRUE(versions.Keep(RecordOf(208)));
    ASSERT_TRUE(versions.Keep(RecordOf(210)));
    ASSERT_EQ(::chown((folder / "draws.csv.versions/version-2.csv").c_str(), 65534, 65534), 0);
    RecordWriter writer = WriterOf(path);
    // The newest is another user's: passed over for the one before; by number, refused.
    const UndoResult named = UndoSave(writer, 2);
    ASSERT_FALSE(named.done);
    EXPECT_NE(named.failure.reason.find("is refused: it belongs to"), std::string::npos)
        << named.failure.reason;
    const UndoResult undone = UndoSave(writer);
    ASSERT_TRUE(undone.done) << undone.failure.reason;
    EXPECT_EQ(undone.done->putBack, 1);
    EXPECT_EQ(ReadAll(path), RecordOf(208));
}

}  // namespace
