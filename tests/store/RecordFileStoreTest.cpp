// The record store keeps the draws' sources, the one place they are kept: those of the record
// loaded, then of every record it writes (a saved draw entered, imported draws imported) or
// puts back, and none changed by a write that fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "history/DrawRecord.h"
#include "store/RecordFileStore.h"
#include "store/RecordFiles.h"
#include "store/StoreFixture.h"

namespace store {
namespace {

using history::DrawSource;
using namespace store::testing;

// A store on a record file of 208 reconstructed draws, the first one published, as a start
// loads it.
struct LoadedStore {
    TempFolder folder;
    std::string path = folder / "draws.csv";
    history::DrawRecord record = NumberedDrawRecord();
    std::vector<std::string> told;

    RecordFileStore Open() {
        record.sources[0] = DrawSource::Published;
        WriteAll(path, history::FormatDrawRecord(record, "a test's record"));
        const base::Result<LoadedRecord> loaded = LoadRecord(path);
        EXPECT_TRUE(loaded) << loaded.error();
        return RecordFileStore(RecordWriter(path, LinkRule::Refuse, loaded->identity),
                               loaded->record.sources,
                               [this](const std::string& message) { told.push_back(message); });
    }
};

TEST(RecordFileStoreTest, TheSourcesFollowEveryRecordWrittenAndTheFileHoldsThem) {
    LoadedStore loaded;
    RecordFileStore store = loaded.Open();
    ASSERT_EQ(store.DrawSources(), loaded.record.sources);
    const history::DrawHistory history(loaded.record.draws);

    // Draw 1 replaced, draw 209 added: each entered, the others as loaded.
    ASSERT_TRUE(store.SaveDraw(history, 1, {1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(store.DrawSources()[0], DrawSource::Entered);
    EXPECT_EQ(store.DrawSources()[1], DrawSource::Reconstructed);
    history::DrawHistory grown(history);
    grown.ReplaceDraw(1, {1, 2, 3, 4, 5, 7});  // row 1 of 208 draws is draw 1
    ASSERT_TRUE(store.SaveDraw(grown, 209, {7, 8, 9, 10, 11, 12}));
    ASSERT_EQ(store.DrawSources().size(), 209u);
    EXPECT_EQ(store.DrawSources()[208], DrawSource::Entered);
    const base::Result<LoadedRecord> reread = LoadRecord(loaded.path);
    ASSERT_TRUE(reread) << reread.error();
    EXPECT_EQ(reread->record.sources, store.DrawSources());

    // An undo puts back the record before the last save, and its sources.
    const UndoResult undone = store.UndoLastSave();
    ASSERT_TRUE(undone.done) << undone.failure.reason;
    ASSERT_EQ(store.DrawSources().size(), 208u);
    EXPECT_EQ(store.DrawSources()[0], DrawSource::Entered);
}

TEST(RecordFileStoreTest, AnImportPlannedOnTheKeptSourcesSavesTheMergedOnes) {
    LoadedStore loaded;
    RecordFileStore store = loaded.Open();
    const std::string results = loaded.folder / "results.csv";
    // Draw 209 falls on Saturday January 9, 1993.
    WriteAll(results, "Date,N1,N2,N3,N4,N5,N6\n1993-01-09,3,14,15,29,38,44\n");
    const base::Result<history::MergedRecord> plan = store.PlanImport(loaded.record.draws, results);
    ASSERT_TRUE(plan) << plan.error();
    ASSERT_EQ(plan->summary.appended, 1);
    EXPECT_EQ(plan->record.sources[0], DrawSource::Published) << "planned on the kept sources";
    EXPECT_EQ(store.DrawSources().size(), 208u) << "a plan writes and changes nothing";

    ASSERT_TRUE(store.SaveImport(*plan));
    EXPECT_EQ(store.DrawSources(), plan->record.sources);
    EXPECT_EQ(store.DrawSources().back(), DrawSource::Imported);
}

TEST(RecordFileStoreTest, AWriteThatFailsKeepsTheSourcesAndIsCounted) {
    LoadedStore loaded;
    RecordFileStore store = loaded.Open();
    WriteAll(loaded.path, "changed by another program\n");
    const base::Status saved =
        store.SaveDraw(history::DrawHistory(loaded.record.draws), 2, {1, 2, 3, 4, 5, 7});
    EXPECT_FALSE(saved);
    EXPECT_EQ(store.DrawSources(), loaded.record.sources);
    EXPECT_EQ(store.Failures(), 1);
}

}  // namespace
}  // namespace store
