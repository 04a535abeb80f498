// The one way a record is written: only over the file as it was loaded (a change another
// program made meanwhile is refused and kept), within the size rule, never over a file with
// other names or a read-only one, the replaced record kept whole as a version.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "history/DrawRecord.h"
#include "store/RecordFiles.h"
#include "store/RecordSizeRule.h"
#include "store/RecordVersions.h"
#include "store/RecordWriter.h"
#include "store/StoreFixture.h"

namespace {

using store::testing::NumberedDrawRecord;
using store::testing::ReadAll;
using store::testing::TempFolder;
using store::testing::VersionTexts;
using store::testing::WriteAll;

constexpr const char* kHeader = "written by a test";

// A record file in a folder of its own, loaded as a start loads it, and the record a save
// would write in its place (draw 1 changed).
struct SavedRecord {
    TempFolder folder;
    std::string path = folder / "draws.csv";
    std::string loadedText;
    FileIdentity identity;
    history::DrawRecord changed;

    SavedRecord() {
        WriteAll(path, history::FormatDrawRecord(NumberedDrawRecord(), kHeader));
        const base::Result<LoadedRecord> loaded = LoadRecord(path);
        EXPECT_TRUE(loaded) << loaded.error();
        if (loaded)
            identity = loaded->identity;
        loadedText = ReadAll(path);
        changed = NumberedDrawRecord();
        changed.draws[0] = changed.draws[1];
        changed.sources[0] = history::DrawSource::Entered;
    }
    RecordWriter Writer() const { return RecordWriter(path, LinkRule::Refuse, identity); }
};

TEST(RecordWriterTest, WritesTheRecordAndKeepsTheOneItReplaces) {
    SavedRecord saved;
    RecordWriter writer = saved.Writer();
    const base::Status written = writer.Write(saved.changed, kHeader);
    ASSERT_TRUE(written) << written.error();

    const base::Result<LoadedRecord> reloaded = LoadRecord(saved.path);
    ASSERT_TRUE(reloaded) << reloaded.error();
    EXPECT_EQ(reloaded->record.draws, saved.changed.draws);
    EXPECT_EQ(VersionTexts(saved.path), std::vector<std::string>{saved.loadedText});

    // The writer now expects what it wrote: a second save goes through, and keeps the first
    // beside the version before it.
    const std::string first = ReadAll(saved.path);
    saved.changed.draws[1] = saved.changed.draws[2];
    const base::Status again = writer.Write(saved.changed, kHeader);
    EXPECT_TRUE(again) << again.error();
    EXPECT_EQ(VersionTexts(saved.path), (std::vector<std::string>{saved.loadedText, first}));
}

TEST(RecordWriterTest, KeepsTheLastVersionsEachInAFileOfItsOwn) {
    SavedRecord saved;
    RecordWriter writer = saved.Writer();
    std::vector<std::string> replaced = {saved.loadedText};
    const std::size_t saves = kKeptVersions + 5;
    for (std::size_t i = 0; i < saves; ++i) {
        history::DrawRecord record = NumberedDrawRecord(static_cast<int>(209 + i));
        const base::Status written = writer.Write(record, kHeader);
        ASSERT_TRUE(written) << written.error();
        if (i + 1 < saves)
            replaced.push_back(ReadAll(saved.path));
    }
    const std::vector<std::string> kept(replaced.end() - kKeptVersions, replaced.end());
    EXPECT_EQ(VersionTexts(saved.path), kept);
    // Numbered on: the newest is version 25, the oldest left version 6.
    EXPECT_TRUE(std::filesystem::exists(saved.folder / "draws.csv.versions/version-25.csv"));
    EXPECT_TRUE(std::filesystem::exists(saved.folder / "draws.csv.versions/version-6.csv"));
    EXPECT_FALSE(std::filesystem::exists(saved.folder / "draws.csv.versions/version-5.csv"));
}

TEST(RecordWriterTest, AFileWithOtherNamesOrReadOnlyIsNeverReplaced) {
    {
        SavedRecord saved;
        std::filesystem::create_hard_link(saved.path, saved.folder / "other-name.csv");
        const base::Status written = saved.Writer().Write(saved.changed, kHeader);
        EXPECT_FALSE(written);
        EXPECT_NE(written.error().find("2 names (hard links)"), std::string::npos)
            << written.error();
        EXPECT_EQ(ReadAll(saved.folder / "other-name.csv"), saved.loadedText);
        EXPECT_EQ(std::filesystem::hard_link_count(saved.path), 2u);
    }
    {
        SavedRecord saved;
        std::filesystem::permissions(saved.path, std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
        const base::Status written = saved.Writer().Write(saved.changed, kHeader);
        EXPECT_FALSE(written);
        EXPECT_NE(written.error().find("it is read-only"), std::string::npos) << written.error();
        EXPECT_EQ(ReadAll(saved.path), saved.loadedText);
        EXPECT_TRUE(VersionTexts(saved.path).empty());
    }
}

// What another program may do to the file between the load and the save.
struct ChangeCase {
    const char* what;
    std::function<void(const SavedRecord&)> change;
    bool saved;  // whether the save still goes through
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.what;
}

class RecordWriterChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(RecordWriterChangeTest, WritesOnlyOverTheFileAsItWasLoaded) {
    SavedRecord saved;
    GetParam().change(saved);
    const std::string before = ReadAll(saved.path);
    const bool existed = std::filesystem::exists(saved.path);

    const base::Status written = saved.Writer().Write(saved.changed, kHeader);
    EXPECT_EQ(written.ok(), GetParam().saved) << written.error();
    if (!GetParam().saved) {
        EXPECT_FALSE(written.error().empty());
        EXPECT_EQ(std::filesystem::exists(saved.path), existed);
        EXPECT_EQ(ReadAll(saved.path), before) << "the other program's change is kept";
        EXPECT_TRUE(VersionTexts(saved.path).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RecordWriterChangeTest,
    ::testing::Values(
        ChangeCase{"nothing", [](const SavedRecord&) {}, true},
        ChangeCase{"rewritten with the same bytes",
                   [](const SavedRecord& s) {
                       std::filesystem::remove(s.path);
                       WriteAll(s.path, s.loadedText);
                   },
                   true},
        ChangeCase{"a draw added by another program",
                   [](const SavedRecord& s) {
                       WriteAll(s.path,
                                history::FormatDrawRecord(NumberedDrawRecord(209), kHeader));
                   },
                   false},
        ChangeCase{"one byte changed, same size",
                   [](const SavedRecord& s) {
                       std::string text = s.loadedText;
                       text[2] = text[2] == 'x' ? 'y' : 'x';  // inside the header comment
                       WriteAll(s.path, text);
                   },
                   false},
        ChangeCase{"removed", [](const SavedRecord& s) { std::filesystem::remove(s.path); }, false},
        ChangeCase{"replaced by a link",
                   [](const SavedRecord& s) {
                       const std::string elsewhere = s.folder / "elsewhere.csv";
                       std::filesystem::rename(s.path, elsewhere);
                       std::filesystem::create_symlink(elsewhere, s.path);
                   },
                   false}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(RecordWriterTest, ARecordBeyondTheSizeRuleIsRefusedAndNothingIsWritten) {
    SavedRecord saved;
    history::DrawRecord huge = NumberedDrawRecord();
    huge.draws.resize(kMaximumRecordDraws + 1, huge.draws.back());
    huge.sources.resize(huge.draws.size(), history::DrawSource::Entered);

    const base::Status written = saved.Writer().Write(huge, kHeader);
    EXPECT_FALSE(written);
    EXPECT_NE(written.error().find(RecordSizeRuleText()), std::string::npos) << written.error();
    EXPECT_EQ(ReadAll(saved.path), saved.loadedText);
    EXPECT_TRUE(VersionTexts(saved.path).empty());
}

}  // namespace
