// The data folder: where it is by default, which folders are fit to hold the record, and
// the record a reading run takes from it (a damaged one refused and left alone).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "store/DataFolder.h"
#include "store/RecordFiles.h"
#include "store/StoreFixture.h"

namespace store {
namespace {

using namespace store::testing;

// Sets an environment variable (nullptr: unsets it) for the test, and puts it back after.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        Set(value);
    }
    ~ScopedVariable() { Set(old_ ? old_->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    void Set(const char* value) {
        if (value != nullptr)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

struct DefaultCase {
    const char* xdgDataHome;  // nullptr: unset
    const char* home;
    const char* folder;  // nullptr: no data folder
};

TEST(DataFolderTest, TheDefaultFollowsTheXdgRules) {
    const DefaultCase cases[] = {
        {"/data", "/home/u", "/data/Tallyra"},
        {nullptr, "/home/u", "/home/u/.local/share/Tallyra"},
        {"", "/home/u", "/home/u/.local/share/Tallyra"},
        {"relative/data", "/home/u", "/home/u/.local/share/Tallyra"},
        {nullptr, "relative/home", nullptr},
    };
    for (const DefaultCase& c : cases) {
        ScopedVariable xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedVariable home("HOME", c.home);
        const std::string label = std::string("XDG_DATA_HOME=") +
                                  (c.xdgDataHome ? c.xdgDataHome : "(unset)") + " HOME=" + c.home;
        const base::Result<std::string> folder = DefaultDataFolder();
        ASSERT_EQ(folder.ok(), c.folder != nullptr) << label;
        if (c.folder != nullptr) {
            EXPECT_EQ(*folder, c.folder) << label;
        } else {
            EXPECT_NE(folder.error().find("--data-dir"), std::string::npos)
                << label << ": " << folder.error();
        }

        // A folder given on the command line wins over every default, a missing one too.
        EXPECT_EQ(DataFolderInUse(std::string("/given")), std::string("/given")) << label;
    }
}

struct FolderCase {
    const char* what;
    mode_t mode;      // 0: no folder at all
    const char* why;  // nullptr: the folder is fit; else what the refusal says
};

TEST(DataFolderTest, OnlyAFolderOfTheUsersOwnThatOthersCannotWriteToIsUsed) {
    const FolderCase cases[] = {
        {"missing (made by the first save)", 0, nullptr},
        {"private", 0700, nullptr},
        {"readable by all", 0755, nullptr},
        {"writable by all", 0777, "everyone can write to it"},
        {"sticky and writable by all", 01777, "everyone can write to it"},
    };
    for (const FolderCase& c : cases) {
        TempFolder parent;
        const std::string folder = parent / "Tallyra";
        if (c.mode != 0) {
            ASSERT_TRUE(std::filesystem::create_directory(folder));
            ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0);
        }
        const base::Status fit = CheckDataFolder(folder);
        EXPECT_EQ(fit.ok(), c.why == nullptr) << c.what << ": " << fit.error();
        if (c.why != nullptr) {
            EXPECT_NE(fit.error().find(c.why), std::string::npos) << c.what << ": " << fit.error();
        }
    }
}

TEST(DataFolderTest, AFileOrAnotherUsersFolderIsRefused) {
    TempFolder parent;
    const std::string file = parent / "file";
    WriteAll(file, "");
    const base::Status fileFit = CheckDataFolder(file);
    EXPECT_FALSE(fileFit);
    EXPECT_NE(fileFit.error().find("it is not a folder"), std::string::npos) << fileFit.error();

    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    const std::string others = parent / "others";
    ASSERT_TRUE(std::filesystem::create_directory(others));
    ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
    const base::Status othersFit = CheckDataFolder(others);
    EXPECT_FALSE(othersFit);
    EXPECT_NE(othersFit.error().find("it belongs to"), std::string::npos) << othersFit.error();
}

TEST(DataFolderTest, AReadingRunRefusesADamagedRecordAndLeavesItWhereItIs) {
    TempFolder dataDir;
    const std::string saved = SavedRecordPath(dataDir.Path());
    WriteAll(saved, "draw,date,n1,n2,n3,n4,n5,n6\n1,1991-01-12,5,17,18,19,22,99\n");
    const std::string before = ReadAll(saved);

    const base::Result<RecordInUse> inUse = ReadRecordInUse(std::nullopt, dataDir.Path());
    EXPECT_FALSE(inUse);
    EXPECT_NE(inUse.error().find(saved), std::string::npos) << inUse.error();
    EXPECT_EQ(ReadAll(saved), before);
    EXPECT_EQ(FileNames(dataDir.Path()), std::vector<std::string>{"draws.csv"});
}

TEST(DataFolderTest, AReadingRunTakesTheBuiltInRecordFromAnEmptyFolderAndMakesNothing) {
    TempFolder parent;
    const std::string dataDir = parent / "Tallyra";
    const base::Result<RecordInUse> inUse = ReadRecordInUse(std::nullopt, dataDir);
    ASSERT_TRUE(inUse) << inUse.error();
    EXPECT_FALSE(inUse->loaded.identity.exists);
    EXPECT_EQ(inUse->savePath, SavedRecordPath(dataDir));
    EXPECT_FALSE(std::filesystem::exists(dataDir));

    // A folder others can write to is refused before anything in it is read.
    ASSERT_TRUE(std::filesystem::create_directory(dataDir));
    ASSERT_EQ(::chmod(dataDir.c_str(), 0777), 0);
    const base::Result<RecordInUse> refused = ReadRecordInUse(std::nullopt, dataDir);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error().find("everyone can write to it"), std::string::npos)
        << refused.error();
}

}  // namespace
}  // namespace store
