// Every help command opens its dialog in the window that received it and changes no
// selection; while a screen is open the main menu's help items are greyed.
#include <tuple>
#include <vector>

#include "platform/WindowHost.h"

#include "ShellFixture.h"

namespace {

class HelpTest : public ShellFixture {};

struct HelpCase {
    std::vector<int> path;  // buttons pressed to reach the window with the item
    int command;
    const char* caption;
};

TEST_F(HelpTest, EveryHelpItemOpensItsDialog) {
    const std::vector<HelpCase> cases = {
        {{}, 12, "About "},
        {{}, 109, "Frequency Analyses Help"},
        {{}, 110, "Regression Analyses Help"},
        {{}, 111, "Conjunction Analyses Help"},
        {{}, 112, "'OVERDUE' Chart Analyses Help"},
        {{}, 113, "Frequency Chart Help"},
        {{}, 114, "'PATTERNS' Analyses Help"},
        {{}, 115, "Enter New or Change Old Data Help"},
        {{}, 116, "Archives and Trend Graph Help"},
        {{}, 117, "Skipping Habit Table Help"},
        {{}, 118, "Random Number Generator Help"},
        {{1000}, 109, "Frequency Analyses Help"},
        {{1001}, 110, "Regression Analyses Help"},
        {{1002}, 111, "Conjunction Analyses Help"},
        {{1003}, 112, "'OVERDUE' Chart Analyses Help"},
        {{1004}, 1131, "Frequency Chart - Select Date Help"},
        {{1004, 1020}, 1132, "Frequency Chart Help"},
        {{1005}, 114, "'PATTERNS' Analyses Help"},
        {{1006}, 1151, "Enter New or Change Old Data - Select Date Help"},
        {{1006, 1020}, 1152, "Enter New or Change Old Data Help"},
        {{1007}, 1161, "Archives and Trend Graph - Select Date Help"},
        {{1007, 1020}, 1162, "Trend Graph Help"},
        {{1008}, 117, "Skipping Habit Table Help"},
        {{1009}, 118, "Random Number Generator Help"},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.caption);
        for (int button : c.path)
            Press(button);
        platform::Window* window = Active();
        const auto before = std::tuple(S().ScreenState, S().TestedNumber, S().TimePeriod,
                                       S().DrawCursor, S().EntryRow);
        platform::Window* parent = nullptr;
        std::string caption;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = App().OpenDialog()) {
                caption = dialog->Resource().caption;
                parent = App().ActiveWindow();
                EXPECT_EQ(dialog->parentWidget(), window->Host()->TopLevel());
                dialog->PressButton(1);
            }
        });
        EXPECT_TRUE(Menu(c.command));
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(parent, window);
        EXPECT_EQ(App().OpenDialog(), nullptr);
        EXPECT_EQ(before, std::tuple(S().ScreenState, S().TestedNumber, S().TimePeriod,
                                     S().DrawCursor, S().EntryRow));
        for (std::size_t i = 0; i < c.path.size(); ++i) {
            Press(S().ScreenState >= 11 ? 1017 : 1013);
        }
    }
}

TEST_F(HelpTest, MainHelpItemsAreGreyedWhileAScreenIsOpen) {
    Press(1009);
    for (int id : {12, 109, 113, 118}) {
        EXPECT_FALSE(main_->IsMenuItemEnabled(id)) << id;
    }
}

}  // namespace
