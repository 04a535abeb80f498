// The lock of the record file: one holder at a time, whichever path leads to the file, and
// taken over once the holder lets go.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "store/RecordLock.h"
#include "store/StoreFixture.h"

namespace {

using store::testing::TempFolder;
using store::testing::WriteAll;

TEST(RecordLockTest, ASecondHolderIsRefusedThroughAnyPathUntilTheFirstLetsGo) {
    TempFolder folder;
    const std::string record = folder / "draws.csv";
    const std::string link = folder / "link.csv";
    WriteAll(record, "");
    std::filesystem::create_symlink(record, link);

    auto first = std::make_unique<RecordLock>();
    const base::Result<RecordLock::Outcome> taken = first->Acquire(record);
    ASSERT_EQ(taken, RecordLock::Outcome::Acquired) << taken.error();
    EXPECT_TRUE(std::filesystem::exists(RecordLock::LockPathFor(record)));

    // The holder's note (where a second copy finds it) is read through any path too; a
    // shorter note takes a longer one's place whole.
    ASSERT_TRUE(first->WriteHolderNote("/home/someone/.local/share/Tallyra/tallyra.socket"));
    ASSERT_TRUE(first->WriteHolderNote("/data/tallyra.socket"));
    for (const std::string& path : {record, link, folder.Path() + "/./draws.csv"}) {
        RecordLock second;
        EXPECT_EQ(second.Acquire(path), RecordLock::Outcome::HeldByAnother) << path;
        EXPECT_EQ(RecordLock::ReadHolderNote(path), "/data/tallyra.socket") << path;
    }
    EXPECT_FALSE(first->WriteHolderNote(std::string(RecordLock::kLongestNote + 1, 'n')));

    first.reset();
    EXPECT_FALSE(std::filesystem::exists(RecordLock::LockPathFor(record)))
        << "a holder that ends removes its lock file";
    RecordLock second;
    const base::Result<RecordLock::Outcome> later = second.Acquire(link);
    EXPECT_EQ(later, RecordLock::Outcome::Acquired) << later.error();
}

TEST(RecordLockTest, AHandedOnLockHoldsItsRecordAndLetsGoOfTheOneItHeld) {
    TempFolder folder;
    const std::string first = folder / "first.csv";
    const std::string second = folder / "second.csv";
    RecordLock held;
    ASSERT_EQ(held.Acquire(first), RecordLock::Outcome::Acquired);
    {
        RecordLock taken;
        ASSERT_EQ(taken.Acquire(second), RecordLock::Outcome::Acquired);
        held = std::move(taken);  // as the window does when another record is opened
    }
    RecordLock other;
    EXPECT_EQ(other.Acquire(second), RecordLock::Outcome::HeldByAnother);
    EXPECT_EQ(other.Acquire(first), RecordLock::Outcome::Acquired);
}

TEST(RecordLockTest, ALockFileNoOneHoldsIsTakenOver) {
    TempFolder folder;
    const std::string record = folder / "draws.csv";
    WriteAll(RecordLock::LockPathFor(record), "left by a copy that was killed\n");

    RecordLock lock;
    const base::Result<RecordLock::Outcome> taken = lock.Acquire(record);
    EXPECT_EQ(taken, RecordLock::Outcome::Acquired) << taken.error();
}

TEST(RecordLockTest, ARecordInAMissingFolderNeedsNoLock) {
    TempFolder folder;
    RecordLock lock;
    EXPECT_EQ(lock.Acquire(folder / "gone/draws.csv"), RecordLock::Outcome::NotLockable);
}

}  // namespace
