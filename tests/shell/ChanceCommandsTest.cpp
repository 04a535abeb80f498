// The "Chance" commands in the shell: "Use a Simulated Fair Record" puts a fair record in
// place of the record in use and back, untouched, with the caption and check mark following,
// and refuses entry and import while it is shown; "Is This Beyond Chance?" asks the installed
// source for the open screen's selection and shows its text; "Show Fair Range" toggles its
// mark and the chart's band.
#include <gtest/gtest.h>

#include "history/FairRecord.h"
#include "shell/ChanceDialog.h"
#include "shell/ImportOffer.h"
#include "shell/MainWindow.h"
#include "shell/ScreenIds.h"
#include "shell/ShellFixture.h"
#include "shell/SimulatedFairRecord.h"

namespace {

using shell::command::IsThisBeyondChance;
using shell::command::ShowFairRange;
using shell::command::UseSimulatedFairRecord;

class ChanceCommandsTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        S().DrawSources.assign(625, history::DrawSource::Reconstructed);
        S().RecordName = "built-in record";
        S().ReportName = "the built-in record";
        shell::SetSimulatedSeed(7);
    }
    void TearDown() override {
        shell::UseRecordInUse();
        shell::SetChanceTextSource(nullptr);
        ShellFixture::TearDown();
    }
};

TEST_F(ChanceCommandsTest, TheSimulatedRecordTakesThePlaceOfTheRecordInUseAndGivesItBack) {
    const std::vector<history::Draw> inUse = S().History.DrawArchive;
    ASSERT_TRUE(Menu(UseSimulatedFairRecord));
    EXPECT_TRUE(shell::SimulatedRecordInUse());
    EXPECT_EQ(S().History.DrawArchive, history::FairRecord(7, 625));
    EXPECT_EQ(S().History.TotalDraws, 625);
    EXPECT_TRUE(S().DrawSources.empty());
    EXPECT_EQ(main_->Title, "Tallyra - simulated fair record, seed 7, 625 draws");
    EXPECT_TRUE(main_->IsMenuItemChecked(UseSimulatedFairRecord));

    ASSERT_TRUE(Menu(UseSimulatedFairRecord));
    EXPECT_FALSE(shell::SimulatedRecordInUse());
    EXPECT_EQ(S().History.DrawArchive, inUse);
    EXPECT_EQ(S().DrawSources.size(), 625u);
    EXPECT_EQ(S().ReportName, "the built-in record");
    EXPECT_EQ(main_->Title, "Tallyra - built-in record, 625 of 625 draws reconstructed");
    EXPECT_FALSE(main_->IsMenuItemChecked(UseSimulatedFairRecord));
}

TEST_F(ChanceCommandsTest, EntryAndImportAreRefusedWhileItIsShown) {
    ASSERT_TRUE(Menu(UseSimulatedFairRecord));
    EXPECT_EQ(WithDialog([] { Press(shell::child::EnterData); }), "Simulated Fair Record");
    EXPECT_EQ(S().ScreenState, shell::screen::Main);
    EXPECT_EQ(WithDialog([this] { EXPECT_FALSE(shell::OfferImport(*main_, "/no/such.csv")); }),
              "Import Results");
    // Under a screen the main window's item is greyed with its About and Help.
    Press(shell::child::FrequencyAnalyses);
    EXPECT_FALSE(main_->IsMenuItemEnabled(UseSimulatedFairRecord));
}

TEST_F(ChanceCommandsTest, TheDialogShowsTheSourcesTextForTheOpenScreensSelection) {
    std::vector<shell::ChanceSelection> asked;
    shell::SetChanceTextSource([&](const shell::ChanceSelection& selection) {
        asked.push_back(selection);
        return std::string("Within what a fair draw often gives.");
    });
    Press(shell::child::ConjunctionAnalyses);
    Press(shell::child::SixWeeks);
    Click(12 * 8 + 49, 200);  // number 8's column
    std::string shown;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = App().OpenDialog()) {
            for (const platform::DialogControl& control : dialog->Resource().controls) {
                if (control.kind == platform::ControlKind::ReadOnlyText)
                    shown = control.text;
            }
            dialog->PressButton(1);
        }
    });
    ASSERT_TRUE(Menu(IsThisBeyondChance));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].screen, shell::screen::ConjunctionAnalyzer);
    EXPECT_EQ(asked[0].testedNumber, 8);
    EXPECT_EQ(asked[0].timePeriod, 5);
    EXPECT_EQ(shown, "Within what a fair draw often gives.");
}

TEST_F(ChanceCommandsTest, ShowFairRangeIsOffWhenAScreenOpensAndTogglesItsMark) {
    Press(shell::child::FrequencyAnalyses);
    platform::Window* screen = Active();
    EXPECT_FALSE(screen->IsMenuItemChecked(ShowFairRange));
    ASSERT_TRUE(Menu(ShowFairRange));
    EXPECT_TRUE(screen->IsMenuItemChecked(ShowFairRange));
    Press(shell::child::Exit);
    Press(shell::child::FrequencyAnalyses);
    EXPECT_FALSE(Active()->IsMenuItemChecked(ShowFairRange)) << "off again when it opens";
}

}  // namespace
