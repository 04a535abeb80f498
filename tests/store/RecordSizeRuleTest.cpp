// The one size rule of a record, in draws, and the byte limit on a file that is read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "store/FileText.h"
#include "store/RecordSizeRule.h"
#include "store/StoreFixture.h"

namespace store {
namespace {

using namespace store::testing;

TEST(RecordSizeRuleTest, AtMostAMillionDraws) {
    EXPECT_EQ(RecordSizeRuleText(), "at most 1,000,000 draws");
    EXPECT_EQ(RecordSizeProblem(0), "");
    EXPECT_EQ(RecordSizeProblem(kMaximumRecordDraws), "");
    EXPECT_EQ(RecordSizeProblem(kMaximumRecordDraws + 1),
              "it would hold 1,000,001 draws, and a draw record holds at most 1,000,000 draws");
}

TEST(RecordSizeRuleTest, AFileIsReadOnlyUpToTheByteLimit) {
    TempFolder folder;
    const std::string atLimit = folder / "at-limit.csv";
    const std::string beyond = folder / "beyond.csv";
    // Sparse files: the size is what counts, not the bytes on the disk.
    for (const auto& [path, size] :
         {std::pair{atLimit, kMaximumRecordBytes}, std::pair{beyond, kMaximumRecordBytes + 1}}) {
        WriteAll(path, "");
        std::filesystem::resize_file(path, size);
    }

    const base::Result<std::string> read = ReadFileText(atLimit);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->size(), kMaximumRecordBytes);

    const base::Result<std::string> tooLarge = ReadFileText(beyond);
    EXPECT_FALSE(tooLarge);
    EXPECT_NE(tooLarge.error().find(beyond), std::string::npos) << tooLarge.error();
}

TEST(RecordSizeRuleTest, WhatIsNoRegularFileIsNotRead) {
    TempFolder folder;
    const std::string fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {folder.Path(), fifo, folder / "missing.csv"}) {
        const base::Result<std::string> read = ReadFileText(path);
        EXPECT_FALSE(read) << path;
        EXPECT_NE(read.error().find(path), std::string::npos) << read.error();
    }
}

}  // namespace
}  // namespace store
