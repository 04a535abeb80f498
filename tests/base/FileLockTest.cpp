// The one lock rule: one holder at a time, nothing but a regular file locked, a link refused
// unless followed, the file removed on release only while it is still the one locked, and
// the holder's note.
#include "base/FileLock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "base/FileFixture.h"

namespace {

using base::FileLock;
using base::testing::ReadAll;
using base::testing::TempFolder;
using base::testing::WriteAll;
using Outcome = FileLock::Outcome;
namespace fs = std::filesystem;

// The tests that need a lock file made on demand share this rule; those passing `{}` use the
// defaults, which neither create a file, follow a link nor remove anything on release.
const FileLock::Rule kLockFile{.create = true, .mode = 0600, .removeWhenReleased = true};

TEST(FileLockTest, OneHolderAtATimeAndTheNextOnceItLetsGo) {
    TempFolder folder;
    const std::string path = folder / "held.lock";
    FileLock first;
    ASSERT_EQ(first.Take(path, kLockFile).outcome, Outcome::Acquired);
    EXPECT_TRUE(first.Held());

    // Both holders live in one process, so the lock must conflict between two FileLock objects.
    // Classic POSIX record locks belong to the process and would let the second one in.
    FileLock second;
    EXPECT_EQ(second.Take(path, kLockFile).outcome, Outcome::HeldByAnother);
    // The holder is on this same thread and cannot let go during the wait, so the 30 ms must run
    // out.
    FileLock::Rule patient = kLockFile;
    patient.patience = std::chrono::milliseconds(30);
    EXPECT_EQ(second.Take(path, patient).outcome, Outcome::HeldByAnother)
        << "patience runs out while the holder keeps the lock";
    EXPECT_FALSE(second.Held());

    // Ownership moves to `handedOn`; if the move dropped the lock, the next Take would succeed.
    FileLock handedOn(std::move(first));
    EXPECT_EQ(second.Take(path, kLockFile).outcome, Outcome::HeldByAnother)
        << "a lock handed on is still held";
    handedOn.Release();
    // This has to be checked before the next Take, which creates the file again.
    EXPECT_FALSE(fs::exists(path)) << "the holder removes its file";
    EXPECT_EQ(second.Take(path, kLockFile).outcome, Outcome::Acquired);
}

TEST(FileLockTest, OnlyARegularFileIsLockedAndALinkOnlyWhenFollowed) {
    TempFolder folder;
    const std::string record = folder / "record.csv";
    const std::string link = folder / "link.csv";
    FileLock lock;
    // A missing file and a missing folder give the same outcome.
    EXPECT_EQ(lock.Take(record, {}).outcome, Outcome::NoFile) << "a rule that makes none";
    EXPECT_EQ(lock.Take(folder / "gone/record.csv", {}).outcome, Outcome::NoFile);
    EXPECT_FALSE(fs::exists(record));

    WriteAll(record, "draws");
    fs::create_symlink(record, link);
    const FileLock::Taken refused = lock.Take(link, {});
    EXPECT_EQ(refused.outcome, Outcome::CannotOpen);
    // ELOOP is what open reports for a symbolic link when told not to follow it.
    EXPECT_EQ(refused.error, ELOOP);
    EXPECT_EQ(lock.Take(link, {.followLink = true}).outcome, Outcome::Acquired);
    FileLock other;
    // The lock was taken through the link, yet the direct path meets it, because it sits on the
    // file and not on the name used.
    EXPECT_EQ(other.Take(record, {}).outcome, Outcome::HeldByAnother)
        << "the link's lock is the file's";
    lock.Release();
    EXPECT_TRUE(fs::exists(record)) << "a file only locked is never removed";

    const std::string fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO can block until its other end is opened, so this Take must come back by
    // itself.
    EXPECT_EQ(lock.Take(fifo, kLockFile).outcome, Outcome::NotAFile) << "not waited on";
    fs::create_directory(folder / "folder");
    EXPECT_EQ(lock.Take(folder / "folder", {}).outcome, Outcome::NotAFile);
}

TEST(FileLockTest, ReleaseRemovesOnlyTheFileLockedWhereverItsFolderWent) {
    TempFolder folder;
    fs::create_directory(folder / "a");
    FileLock lock;
    ASSERT_EQ(lock.Take(folder / "a/x.lock", kLockFile).outcome, Outcome::Acquired);
    // After this rename the path given to Take no longer exists, so a release that removed by that
    // path would leave x.lock behind.
    fs::rename(folder / "a", folder / "b");
    lock.Release();
    EXPECT_FALSE(fs::exists(folder / "b/x.lock")) << "removed from the folder it was made in";

    ASSERT_EQ(lock.Take(folder / "b/y.lock", kLockFile).outcome, Outcome::Acquired);
    WriteAll(folder / "other", "someone else's");
    // The rename puts a different file under the locked name, while the lock stays on the old one,
    // which now has no name. Release must compare the files themselves, not the path, before
    // removing.
    fs::rename(folder / "other", folder / "b/y.lock");
    lock.Release();
    EXPECT_EQ(ReadAll(folder / "b/y.lock"), "someone else's") << "another file is left alone";
}

TEST(FileLockTest, TheHoldersNoteReplacesWhatTheFileHeld) {
    TempFolder folder;
    const std::string path = folder / "noted.lock";
    // The file exists already, which the creating rule accepts, and its text is longer than the
    // new note, so writing without truncating would leave the old end behind.
    WriteAll(path, "a much longer note left by a copy that was killed\n");
    FileLock lock;
    // Without a lock there is no file to write to, so the call reports failure.
    EXPECT_FALSE(lock.WriteNote("nothing held"));
    ASSERT_EQ(lock.Take(path, kLockFile).outcome, Outcome::Acquired);
    ASSERT_TRUE(lock.WriteNote("4242\n"));
    EXPECT_EQ(ReadAll(path), "4242\n");
    EXPECT_EQ(FileLock::ReadNote(path, 64), "4242\n");
    // The note is 5 bytes with its newline: a limit of 4 yields an empty string, not the first
    // four characters.
    EXPECT_EQ(FileLock::ReadNote(path, 4), "") << "a note longer than asked for is not read";
    fs::create_symlink(path, folder / "link");
    EXPECT_EQ(FileLock::ReadNote(folder / "link", 64), "") << "a link is not read";
}

}  // namespace
