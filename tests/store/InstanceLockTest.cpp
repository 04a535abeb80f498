// The single-instance lock against lock files as a crash, a damaged disk or another machine
// leave them: only a live holder keeps a second copy out.
#include "store/InstanceLock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "base/FileFixture.h"

namespace {

using store::InstanceLock;
namespace fs = std::filesystem;

// The helpers are public because the lambdas in the case table reach them through a reference to
// this base class, where protected access from the test's derived class would not compile.
class InstanceLockFiles : public testing::Test {
  public:
    std::string Dir() const { return folder_.Path(); }
    std::string LockPath() const { return Dir() + "/" + InstanceLock::kFileName; }

    // The stream is a temporary, so the text is flushed and the file closed when the statement
    // ends, before a lock opens it. Any earlier content is truncated.
    void WriteLock(const std::string& content) const {
        std::ofstream(LockPath(), std::ios::binary) << content;
    }

    // What the holder writes: its process id and host, a line each, and nothing after.
    static std::string OwnerText() {
        // The buffer is zeroed and gethostname is offered 255 of its 256 bytes, so the text ends
        // in a zero even if a long name is cut without one.
        char host[256] = {};
        gethostname(host, sizeof host - 1);
        return std::to_string(getpid()) + "\n" + host + "\n";
    }

    std::string ReadLock() const {
        // Reads byte by byte, so line ends and zero bytes are kept. A file that cannot be opened
        // reads as an empty text.
        std::ifstream in(LockPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    base::testing::TempFolder folder_;
};

TEST_F(InstanceLockFiles, ALiveHolderKeepsASecondCopyOutUntilItEnds) {
    {
        // The block sets the lifetimes: at its end second goes before first, and the checks after
        // it see what the holder leaves.
        InstanceLock first;
        const base::Result<InstanceLock::Outcome> taken = first.Acquire(Dir());
        ASSERT_EQ(taken, InstanceLock::Outcome::Acquired) << taken.error();
        EXPECT_EQ(ReadLock().substr(0, ReadLock().find('\n')), std::to_string(getpid()));
        InstanceLock second;
        // Both locks live in one process, so a lock owned by the process as a whole, like the
        // classic fcntl record locks, would let this one in.
        EXPECT_EQ(second.Acquire(Dir()), InstanceLock::Outcome::HeldByAnother);
        EXPECT_TRUE(fs::exists(LockPath())) << "a refused copy must leave the holder's file";
    }
    EXPECT_FALSE(fs::exists(LockPath())) << "the holder removes its file when it ends";
    InstanceLock later;
    const base::Result<InstanceLock::Outcome> taken = later.Acquire(Dir());
    EXPECT_EQ(taken, InstanceLock::Outcome::Acquired) << taken.error();
}

TEST_F(InstanceLockFiles, ALockFileNoLiveProcessHoldsIsTakenOver) {
    struct Case {
        const char* what;
        std::function<void(InstanceLockFiles&)> make;
    };
    const std::vector<Case> cases = {
        {"empty", [](InstanceLockFiles& t) { t.WriteLock(""); }},
        {"two days old and empty",
         [](InstanceLockFiles& t) {
             t.WriteLock("");
             // Access time, then modification time, each set back 2 * 86400 = 172800 seconds.
             const timeval old[2] = {{time(nullptr) - 2 * 86400, 0},
                                     {time(nullptr) - 2 * 86400, 0}};
             utimes(t.LockPath().c_str(), old);
         }},
        {"garbage", [](InstanceLockFiles& t) { t.WriteLock(std::string("\0\xff\x01zz\n\n", 7)); }},
        {"another host",
         [](InstanceLockFiles& t) {
             // Process 1 exists on a running system, so its id alone would look like a live
             // holder. The long host name makes leftovers show if the file is overwritten without
             // being cut.
             t.WriteLock("1\ntallyra\nelsewhere.example.with.a.long.name.that.outruns.ours\n");
         }},
        {"a process gone", [](InstanceLockFiles& t) { t.WriteLock("999999999\ntallyra\n"); }},
        {"this very process, not holding it",
         [](InstanceLockFiles& t) { t.WriteLock(std::to_string(getpid()) + "\n"); }},
        {"unreadable",
         [](InstanceLockFiles& t) {
             // Written before the chmod, since with mode 0 only root could still open the file.
             t.WriteLock("1\n");
             chmod(t.LockPath().c_str(), 0);
         }},
        {"a dangling symbolic link",
         [](InstanceLockFiles& t) { fs::create_symlink(t.Dir() + "/nowhere", t.LockPath()); }},
        {"a FIFO", [](InstanceLockFiles& t) { mkfifo(t.LockPath().c_str(), 0600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder. In the first pass there is nothing to remove, which is no
        // error, and for a symbolic link the link itself goes.
        fs::remove(LockPath());
        c.make(*this);
        InstanceLock lock;
        // In the FIFO case a plain blocking open for reading would hang here, as no writer ever
        // comes.
        const base::Result<InstanceLock::Outcome> taken = lock.Acquire(Dir());
        ASSERT_EQ(taken, InstanceLock::Outcome::Acquired) << taken.error();
        // symlink_status does not follow links, so a link left in place would fail this check.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(LockPath())));
        EXPECT_EQ(ReadLock(), OwnerText()) << "the holder's names, with nothing of the old text";
        InstanceLock second;
        EXPECT_EQ(second.Acquire(Dir()), InstanceLock::Outcome::HeldByAnother);
    }
    EXPECT_FALSE(fs::exists(Dir() + "/nowhere")) << "a link's target is never created";
}

TEST_F(InstanceLockFiles, AFolderInTheLockFilesPlaceIsReportedNotTakenOver) {
    fs::create_directory(LockPath());
    InstanceLock lock;
    const base::Result<InstanceLock::Outcome> taken = lock.Acquire(Dir());
    EXPECT_FALSE(taken);
    const std::string& error = taken.error();
    EXPECT_NE(error.find(LockPath()), std::string::npos) << error;
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
    // The folder is empty, so a plain remove would have succeeded; this shows that none was done.
    EXPECT_TRUE(fs::is_directory(LockPath()));
}

TEST_F(InstanceLockFiles, AMissingDataFolderIsMadeAndLockedOnce) {
    // Two levels are missing, data and deeper, so making just the last one would fail.
    const std::string folder = Dir() + "/data/deeper";
    InstanceLock first;
    const base::Result<InstanceLock::Outcome> taken = first.Acquire(folder);
    EXPECT_EQ(taken, InstanceLock::Outcome::Acquired) << taken.error();
    InstanceLock second;
    EXPECT_EQ(second.Acquire(folder), InstanceLock::Outcome::HeldByAnother);
}

}  // namespace
