// The main window after start-up: the shared state, the picture on the light grey client
// area, the buttons and the window's style.
#include <set>

#include "ShellFixture.h"
#include "platform/Resources.h"
#include "platform/WindowHost.h"
#include "resources/ResourceNames.h"
#include "shell/AnalyzerWindow.h"
#include "shell/Colors.h"
#include "shell/MainWindow.h"

namespace {

class MainWindowTest : public ShellFixture {};

TEST_F(MainWindowTest, StartUpPreparesTheSharedState) {
    EXPECT_EQ(S().ScreenState, 0);
    EXPECT_EQ(S().TestedNumber, 1);
    EXPECT_EQ(S().TimePeriod, 0);
    EXPECT_EQ(S().DrawCursor, 0);
    EXPECT_EQ(S().History.TotalDraws, 625);
    EXPECT_EQ(S().History.TwoYearTable[208], (history::Draw{1, 16, 19, 23, 33, 46}));
    EXPECT_EQ(S().History.TwoYearTable[209], (history::Draw{0, 0, 0, 0, 0, 0}));
    const std::set<int> set(S().RandomSet.begin(), S().RandomSet.end());
    EXPECT_EQ(set.size(), 6u);
    EXPECT_GE(*set.begin(), 1);
    EXPECT_LE(*set.rbegin(), 47);
}

TEST_F(MainWindowTest, ThePictureStandsAt180By20OnLightGrey) {
    const platform::Surface& s = main_->ClientSurface();
    const auto picture = platform::ResourceRegistry::LoadImage(resources::kPictureName);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), 321);
    ASSERT_EQ(picture->Height(), 201);
    for (int y = 0; y < 440; ++y) {
        for (int x = 0; x < platform::Window::kClientWidth; ++x) {
            const bool inPicture = x >= 180 && x <= 500 && y >= 20 && y <= 220;
            const platform::COLORREF expected =
                inPicture ? picture->Pixel(x - 180, y - 20) : shell::color::LightGrey;
            ASSERT_EQ(s.Pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
    EXPECT_NE(static_cast<shell::AnalyzerWindow*>(main_)->Picture, nullptr);
}

TEST_F(MainWindowTest, OnlyTheMainWindowHoldsThePicture) {
    Press(1001);
    EXPECT_EQ(static_cast<shell::AnalyzerWindow*>(Active())->Picture, nullptr);
}

TEST_F(MainWindowTest, StyleAndButtons) {
    EXPECT_EQ(main_->Title, "Tallyra");
    EXPECT_EQ(main_->Attr.style, 0x90CA0000u);
    EXPECT_EQ(main_->Attr.menuName, "menum");
    const auto buttons = main_->Buttons();
    ASSERT_EQ(buttons.size(), 11u);
    const int order[] = {1000, 1001, 1002, 1003, 1004, 1005, 1008, 1007, 1006, 1009, 1010};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->ButtonId(), order[i]);
    }
    EXPECT_EQ(buttons[6]->Title, "Skipping Habit Table");
    EXPECT_EQ(buttons[6]->ButtonRect(), (platform::Rect{379, 295, 608, 330}));
    EXPECT_EQ(buttons[10]->ButtonRect(), (platform::Rect{259, 260, 379, 330}));
}

// The caption names the record in use after "Tallyra", counting its reconstructed draws.
TEST_F(MainWindowTest, TheCaptionNamesTheRecordInUse) {
    EXPECT_EQ(main_->Title, "Tallyra");  // no record named
    const base::Result<history::DrawRecord> parsed =
        history::ParseDrawRecord(history::BuiltInRecordText());
    ASSERT_TRUE(parsed);
    struct Case {
        std::string name;
        std::vector<history::DrawSource> sources;
        std::string caption;
    };
    const std::vector<Case> cases = {
        {"built-in record", parsed->sources,
         "Tallyra - built-in record, 609 of 625 draws reconstructed"},
        {"official.csv", std::vector<history::DrawSource>(625, history::DrawSource::Unknown),
         "Tallyra - official.csv"},
        {"data folder's record",
         {history::DrawSource::Reconstructed, history::DrawSource::Imported},
         "Tallyra - data folder's record, 1 of 2 draws reconstructed"},
    };
    for (const Case& c : cases) {
        S().RecordName = c.name;
        S().DrawSources = c.sources;
        static_cast<shell::MainWindow*>(main_)->ShowRecordInUse();
        EXPECT_EQ(main_->Title, c.caption);
        EXPECT_EQ(main_->Host()->TopLevel()->windowTitle().toStdString(), c.caption);
    }
}

}  // namespace
