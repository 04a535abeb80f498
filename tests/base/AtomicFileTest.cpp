// The atomic replace of a file's content: a reader sees the old content or the new one,
// never a mix; a refusal leaves what is at the path as it was; nothing is left beside it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/AtomicFile.h"
#include "base/FileFixture.h"

namespace {

using base::testing::FileNames;
using base::testing::ReadAll;
using base::testing::TempFolder;
using base::testing::WriteAll;
using base::testing::WriteWithLink;

TEST(AtomicFileTest, ReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const std::string path = folder / "record.csv";
    // The old content is far longer than the new, so overwriting without cutting the file would
    // leave a tail of 'o' for ReadAll to find.
    WriteAll(path, std::string(10000, 'o'));
    ::chmod(path.c_str(), 0600);

    const base::Status replaced = base::ReplaceFileContent(path, "new");
    ASSERT_TRUE(replaced) << replaced.error();
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"record.csv"});
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries. A replacement file made with
    // default permissions would normally be readable by others too, so 0600 has to be carried
    // over.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the file keeps its permission bits";
}

// The two contents differ in both letter and length, so a cut-off read or a blend of the two
// equals neither of them.
TEST(AtomicFileTest, AReaderSeesTheOldContentOrTheNewOneNeverAMix) {
    TempFolder folder;
    const std::string path = folder / "record.csv";
    const std::string first(256 * 1024, 'a');
    const std::string second(128 * 1024, 'b');
    WriteAll(path, first);

    std::atomic<bool> writing{true};
    std::vector<std::string> mixed;
    int reads = 0;
    std::thread reader([&] {
        // At least one read after the last replace, whatever the order of the threads.
        bool last = false;
        // The flag is loaded before the file is read. Once it is seen cleared, the read that
        // follows in the same pass starts after the last replace, and only then does the loop end.
        while (!last) {
            last = !writing.load();
            const std::string seen = ReadAll(path);
            ++reads;
            if (seen != first && seen != second)
                mixed.push_back(seen.substr(0, 16) + "... (" + std::to_string(seen.size()) + ")");
        }
    });
    base::Status replaced;
    // Even passes write the shorter content and odd ones the longer, so the file both shrinks and
    // grows. The first failure ends the loop and stays in `replaced` for the check below.
    for (int i = 0; i < 200 && replaced; ++i)
        replaced = base::ReplaceFileContent(path, i % 2 == 0 ? second : first);
    // The flag must be cleared before the join, or the reader would loop forever. Nothing between
    // starting the thread and joining it may return early, since destroying a joinable std::thread
    // terminates the program.
    writing = false;
    reader.join();

    EXPECT_TRUE(replaced) << replaced.error();
    EXPECT_GT(reads, 0);
    // The streamed operands are evaluated only when the expectation fails, so front() is never
    // called on an empty vector. Reading `mixed` and `reads` without a lock is fine because the
    // reader has been joined.
    EXPECT_TRUE(mixed.empty()) << mixed.size()
                               << " reads saw neither content, first: " << mixed.front();
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"record.csv"});
}

TEST(AtomicFileTest, RefusesWhatIsNoRegularFileAndLeavesItAsItIs) {
    TempFolder folder;
    const std::string sub = folder / "folder";
    const std::string fifo = folder / "fifo";
    ASSERT_TRUE(std::filesystem::create_directory(sub));
    // Opening a FIFO for writing normally waits for a reader, and none exists here, so the replace
    // has to refuse it without blocking.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    for (const std::string& path : {sub, fifo}) {
        const base::Status replaced = base::ReplaceFileContent(path, "new");
        EXPECT_FALSE(replaced) << path;
        EXPECT_FALSE(replaced.error().empty()) << path;
    }
    EXPECT_TRUE(std::filesystem::is_directory(sub));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"fifo", "folder"}));
}

// The parent folder `gone` is never created; the empty listing shows that the replace neither
// makes it nor drops a temporary file higher up.
TEST(AtomicFileTest, AFileInAMissingFolderIsRefusedAndNothingIsMade) {
    TempFolder folder;
    const base::Status replaced = base::ReplaceFileContent(folder / "gone/record.csv", "new");
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(replaced.error().empty());
    EXPECT_TRUE(FileNames(folder.Path()).empty());
}

TEST(AtomicFileTest, ALinkIsFollowedOrRefusedAsAsked) {
    TempFolder folder;
    const std::string target = folder / "target.csv";
    const std::string link = folder / "link.csv";
    WriteWithLink(target, link, "old");

    base::ReplaceOptions refuse;
    refuse.followLink = false;
    const base::Status refused = base::ReplaceFileContent(link, "refused", refuse);
    EXPECT_FALSE(refused);
    // The error text tells a refusal because of the link from any other failure.
    EXPECT_NE(refused.error().find("symbolic link"), std::string::npos) << refused.error();
    EXPECT_EQ(ReadAll(target), "old");

    const base::Status followed = base::ReplaceFileContent(link, "followed");
    ASSERT_TRUE(followed) << followed.error();
    // Renaming a new file over the link's own path would turn the link into a regular file and
    // leave the target old; this check and the next rule that out.
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link is kept";
    EXPECT_EQ(ReadAll(target), "followed");
}

}  // namespace
