// The record session: one copy at a time on a data folder and on a record file, whichever data
// folder leads to it; another record taken only under its own lock, the one in use kept when
// it cannot be; a remembered record that no longer opens left for the data folder's.
#include <gtest/gtest.h>

#include <string>

#include "history/DrawRecord.h"
#include "store/RecordSession.h"
#include "store/RememberedRecords.h"
#include "store/StoreFixture.h"

namespace store {
namespace {

using namespace store::testing;

struct Folders {
    TempFolder root;
    std::string data = root / "data";
    std::string other = root / "other";
    std::string record = root / "official.csv";

    Folders() { WriteAll(record, history::FormatDrawRecord(NumberedDrawRecord(), "a record")); }
};

TEST(RecordSessionTest, ASecondSessionOnTheDataFolderOrTheRecordFindsTheFirst) {
    Folders f;
    RecordSession first;
    const base::Result<RecordSession::Opened> opened = first.Open(f.record, f.data);
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(opened->heldByAnother, "");
    EXPECT_EQ(first.Record().loaded.record.draws.size(), 208u);

    RecordSession sameFolder;
    const base::Result<RecordSession::Opened> refused = sameFolder.Open(std::nullopt, f.data);
    ASSERT_TRUE(refused) << refused.error();
    EXPECT_EQ(refused->heldByAnother,
              "another copy of Tallyra is running on the data folder " + f.data);

    RecordSession otherFolder;
    const base::Result<RecordSession::Opened> held = otherFolder.Open(f.record, f.other);
    ASSERT_TRUE(held) << held.error();
    EXPECT_EQ(held->heldByAnother, "another copy of Tallyra is using the record " + f.record);
}

TEST(RecordSessionTest, AnotherRecordIsTakenUnderItsOwnLockOrTheOneInUseStays) {
    Folders f;
    RecordSession holder;
    ASSERT_TRUE(holder.Open(f.record, f.other));
    RecordSession session;
    ASSERT_TRUE(session.Open(std::nullopt, f.data));

    const base::Result<std::string> switched = session.Switch(f.record);
    EXPECT_FALSE(switched);
    EXPECT_EQ(switched.error(), "another copy of Tallyra is using the record " + f.record);
    EXPECT_EQ(session.Record().savePath, SavedRecordPath(f.data));
    EXPECT_FALSE(session.History());

    RecordSession later;
    ASSERT_TRUE(later.Open(std::nullopt, f.root / "third"));
    EXPECT_EQ(later.Switch(SavedRecordPath(f.data)).error(),
              "another copy of Tallyra is using the record " + SavedRecordPath(f.data))
        << "the record in use keeps its lock";
}

TEST(RecordSessionTest, ARememberedRecordThatNoLongerOpensLeavesTheDataFoldersRecord) {
    Folders f;
    WriteAll(f.record, "not a record\n");
    RecordFileChoice choice;
    choice.history = f.record;
    choice.remembered = true;
    RecordSession session;
    const base::Result<RecordSession::Opened> opened = session.Open(choice, f.data);
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_TRUE(opened->notice.starts_with("The record Tallyra worked on, " + f.record +
                                           ", cannot be opened ("))
        << opened->notice;
    EXPECT_EQ(session.Record().loaded.origin, "the built-in record");

    choice.remembered = false;  // --history FILE: no other record is taken in its place
    RecordSession named;
    EXPECT_FALSE(named.Open(choice, f.other));
}

}  // namespace
}  // namespace store
