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

    std::string error;
    auto first = std::make_unique<RecordLock>();
    ASSERT_EQ(first->Acquire(record, error), RecordLock::Result::Acquired) << error;
    EXPECT_TRUE(std::filesystem::exists(RecordLock::LockPathFor(record)));

    for (const std::string& path : {record, link, folder.Path() + "/./draws.csv"}) {
        RecordLock second;
        EXPECT_EQ(second.Acquire(path, error), RecordLock::Result::HeldByAnother) << path;
    }

    first.reset();
    EXPECT_FALSE(std::filesystem::exists(RecordLock::LockPathFor(record)))
        << "a holder that ends removes its lock file";
    RecordLock second;
    EXPECT_EQ(second.Acquire(link, error), RecordLock::Result::Acquired) << error;
}

TEST(RecordLockTest, ALockFileNoOneHoldsIsTakenOver) {
    TempFolder folder;
    const std::string record = folder / "draws.csv";
    WriteAll(RecordLock::LockPathFor(record), "left by a copy that was killed\n");

    RecordLock lock;
    std::string error;
    EXPECT_EQ(lock.Acquire(record, error), RecordLock::Result::Acquired) << error;
}

TEST(RecordLockTest, ARecordInAMissingFolderNeedsNoLock) {
    TempFolder folder;
    RecordLock lock;
    std::string error;
    EXPECT_EQ(lock.Acquire(folder / "gone/draws.csv", error), RecordLock::Result::NotLockable);
}

}  // namespace
