// A results file dropped on the main window, with a record store that plans and saves in
// memory: Cancel is the default and changes nothing; Import saves once and the stores, the
// caption and the screens opened afterwards follow the merged record.
#include <QPushButton>

#include "ShellFixture.h"
#include "platform/DialogBox.h"
#include "shell/ImportOffer.h"
#include "shell/MainWindow.h"
#include "shell/RecordStore.h"
#include "shell/ScreenIds.h"

namespace {

// Plans an import that appends one draw; counts the saves.
class MemoryStore : public shell::RecordStore {
  public:
    base::Status SaveDraw(const history::DrawHistory&, int, const history::Draw&) override {
        return base::Fail("not kept");
    }
    base::Result<shell::ImportPlan> PlanImport(const history::DrawRecord& inUse,
                                               const std::string& path) override {
        if (path == "refused.csv")
            return base::Fail("refused.csv: line 3: Thursday 1991-01-17 is not a draw day");
        shell::ImportPlan plan;
        plan.merged = inUse;
        plan.merged.draws.push_back({1, 2, 3, 4, 5, 6});
        plan.merged.sources.push_back(history::DrawSource::Imported);
        plan.summary = {"Appended: 1 draw"};
        plan.changesRecord = true;
        return plan;
    }
    base::Status SaveImport(const shell::ImportPlan&) override {
        ++saves;
        return base::Ok();
    }
    std::string SavedRecordName() const override { return "data folder's record"; }
    void ReportFailure(const std::string&) override {}

    int saves = 0;
};

class ImportOfferTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        shell::SetRecordStore(&store_);
    }
    void TearDown() override {
        shell::SetRecordStore(nullptr);
        ShellFixture::TearDown();
    }

    // Drops `path` on the main window; `answer` runs on the dialog once it is open.
    std::vector<std::string> Drop(const std::string& path,
                                  const std::function<void(platform::DialogBox&)>& answer) {
        std::vector<std::string> texts;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = App().OpenDialog()) {
                for (const auto& control : dialog->Resource().controls) {
                    if (control.kind != platform::ControlKind::Icon)  // the program's icon
                        texts.push_back(control.text);
                }
                answer(*dialog);
            }
        });
        main_->FileDropped(path);
        Settle();
        return texts;
    }

    static void Press(platform::DialogBox& dialog, int id) { dialog.PressButton(id); }

    MemoryStore store_;
};

TEST_F(ImportOfferTest, CancelIsTheDefaultAndChangesNothing) {
    std::string defaultText;
    const auto texts = Drop("results.csv", [&](platform::DialogBox& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->isDefault())
                defaultText = button->text().toStdString();
        }
        dialog.reject();  // Escape
    });
    EXPECT_EQ(defaultText, "Cancel");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Appended: 1 draw"), texts.end());
    EXPECT_EQ(store_.saves, 0);
    EXPECT_EQ(S().History.TotalDraws, 625);
}

TEST_F(ImportOfferTest, ImportSavesAndTheScreensFollow) {
    S().RecordName = "built-in record";
    Drop("results.csv", [](platform::DialogBox& dialog) { Press(dialog, shell::kImportButton); });
    EXPECT_EQ(store_.saves, 1);
    EXPECT_EQ(S().History.TotalDraws, 626);
    EXPECT_EQ(S().History.TwoYearTable[208], (history::Draw{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(S().History.TwoYearTable[209], (history::Draw{}));
    EXPECT_EQ(S().DrawSources.size(), 626u);
    EXPECT_EQ(main_->Title, "Tallyra - data folder's record");
    ShellFixture::Press(1004);  // Frequency Chart - Select Date opens on the new draw
    EXPECT_EQ(S().CursorLimit, 626);
    EXPECT_EQ(S().DrawCursor, 625);
}

TEST_F(ImportOfferTest, ARefusedFileIsShownAndNothingChanges) {
    const auto texts = Drop(
        "refused.csv", [](platform::DialogBox& dialog) { Press(dialog, shell::kImportButton); });
    ASSERT_EQ(texts.size(), 3u);  // two lines and OK
    EXPECT_EQ(texts[0], "refused.csv cannot be imported, and nothing was changed:");
    EXPECT_EQ(texts[1], "refused.csv: line 3: Thursday 1991-01-17 is not a draw day");
    EXPECT_EQ(store_.saves, 0);
    EXPECT_EQ(S().History.TotalDraws, 625);
}

TEST_F(ImportOfferTest, NothingIsOfferedWhileAScreenIsOpen) {
    ShellFixture::Press(1001);
    const auto texts = Drop("results.csv", [](platform::DialogBox&) {});
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(store_.saves, 0);
}

}  // namespace
