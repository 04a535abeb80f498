// Opening and closing screens, the greyed menu items, the ScreenState guards, the routing of
// commands and the precedence of the screens' own tables.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "ShellFixture.h"
#include "platform/WindowHost.h"
#include "shell/AnalyzerWindow.h"
#include "shell/InternalCommands.h"
#include "shell/ScreenIds.h"

namespace {

using shell::CM_REDRAW_DATE_PANEL;

constexpr int kMainItems[] = {12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118};

struct FirstLevelCase {
    int button;
    int state;
    const char* caption;
    const char* menu;
    int helpItem;
    std::vector<int> buttons;  // ids in creation order
};

const std::vector<FirstLevelCase> kFirstLevel = {
    {1000, 1, "Frequency Analyzer", "menu1", 109, {717, 718, 719, 720, 721, 1013}},
    {1001, 2, "Regression Analyzer", "menu2", 110, {1015, 1016, 1013}},
    {1002, 3, "Conjunction Analyzer", "menu3", 111, {717, 718, 719, 720, 721, 1013}},
    {1003, 4, "'OVERDUE' Chart", "menu4", 112, {1013}},
    {1004,
     5,
     "Frequency Chart - Select Date",
     "menu5",
     1131,
     {1020, 1013, 1021, 1023, 1025, 1022, 1024, 1026}},
    {1005, 6, "Patterns", "menu6", 114, {1013}},
    {1006,
     7,
     "Enter New or Change Old Data - Select Date",
     "menu7",
     1151,
     {1020, 1013, 1021, 1023, 1022, 1024, 1026}},
    {1007,
     8,
     "Archives - Trend Graph Select Date",
     "menu8",
     1161,
     {1020, 1013, 1021, 1023, 1025, 1022, 1024, 1026}},
    {1008, 9, "Skipping Habit Table", "menu9", 117, {1015, 1016, 1013}},
    {1009, 10, "Random Numbers Generator", "menu0", 118, {1019, 1013}},
};

std::vector<int> ButtonIds(const platform::Window* window) {
    std::vector<int> ids;
    for (const platform::Window* b : window->Buttons())
        ids.push_back(b->ButtonId());
    return ids;
}

class NavigationTest : public ShellFixture {
  protected:
    void ExpectMainItems(bool enabled) {
        for (int id : kMainItems) {
            EXPECT_EQ(main_->IsMenuItemEnabled(id), enabled) << "main menu item " << id;
        }
    }
};

TEST_F(NavigationTest, EveryMainButtonOpensItsScreenAndExitReturns) {
    for (const FirstLevelCase& c : kFirstLevel) {
        SCOPED_TRACE(c.caption);
        Press(c.button);
        platform::Window* screen = Active();
        ASSERT_NE(screen, main_);
        EXPECT_EQ(screen->Title, c.caption);
        EXPECT_EQ(S().ScreenState, c.state);
        EXPECT_EQ(screen->Attr.style, 0x90C00000u);
        EXPECT_EQ(screen->Attr.menuName, c.menu);
        EXPECT_TRUE(screen->HasMenuItem(c.helpItem));
        EXPECT_EQ(ButtonIds(screen), c.buttons);
        EXPECT_EQ(screen->Parent(), main_);
        ExpectMainItems(false);

        Press(shell::child::Exit);
        EXPECT_EQ(Active(), main_);
        EXPECT_EQ(S().ScreenState, 0);
        EXPECT_EQ(App().OpenWindows().size(), 1u);
        ExpectMainItems(true);
    }
}

TEST_F(NavigationTest, ScreensSetTheirSelectionsOnOpening) {
    struct Case {
        int button;
        int timePeriod;
    };
    for (const Case& c : {Case{1000, 1}, Case{1001, 1}, Case{1002, 1}, Case{1003, 1}, Case{1005, 1},
                          Case{1008, 1}, Case{1009, 0}}) {
        S().TimePeriod = 0;
        Press(c.button);
        EXPECT_EQ(S().TimePeriod, c.timePeriod) << "button " << c.button;
        Press(shell::child::Exit);
    }
    Press(1004);
    EXPECT_EQ(S().DrawCursor, 624);
    EXPECT_EQ(S().CursorLimit, 625);
    Press(shell::child::Exit);
    Press(1007);
    EXPECT_EQ(S().DrawCursor, 0);
    EXPECT_EQ(S().CursorLimit, 625);
    Press(shell::child::Exit);
    Press(1006);
    EXPECT_EQ(S().EntryRow, 208);
    EXPECT_EQ(S().DrawCursor, 624);
}

TEST_F(NavigationTest, MainButtonsActOnlyWithNoScreenOpen) {
    Press(1001);
    platform::Window* regression = Active();
    Press(1000);  // the main window's button, reached after moving the screen aside
    Press(1010);
    EXPECT_EQ(Active(), regression);
    EXPECT_EQ(S().ScreenState, 2);
    EXPECT_FALSE(main_->IsClosed());
    EXPECT_EQ(App().OpenWindows().size(), 2u);
}

TEST_F(NavigationTest, SecondLevelScreensGreyAndRestoreTheirParentsItems) {
    struct Case {
        int mainButton;
        int state;
        int secondState;
        const char* caption;
        int helpItem;
        bool cursorMenus;
        std::vector<int> buttons;
    };
    const std::vector<Case> cases = {
        {1004, 5, 11, "Frequency Chart", 1131, true, {1017}},
        {1006, 7, 13, "Enter New Data", 1151, false, {1000, 1017}},
        {1007, 8, 12, "Trend Graph", 1161, true, {1015, 1016, 1017}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Press(c.mainButton);
        platform::Window* selection = Active();
        const int cursor = S().DrawCursor;
        Press(shell::child::OpenSecondLevel);
        platform::Window* second = Active();
        EXPECT_EQ(second->Title, c.caption);
        EXPECT_EQ(second->Parent(), selection);
        EXPECT_EQ(S().ScreenState, c.secondState);
        EXPECT_EQ(ButtonIds(second), c.buttons);
        EXPECT_FALSE(selection->IsMenuItemEnabled(c.helpItem));
        if (c.cursorMenus) {
            for (int id : {301, 302, 303, 304, 401, 402, 403, 404}) {
                EXPECT_FALSE(selection->IsMenuItemEnabled(id)) << id;
            }
        }

        // The covered screen's buttons do nothing while its second level is in front.
        for (int id : {1013, 1020, 1021, 1022, 1023, 1024, 1026}) {
            App().NotifyParent(selection->FindButton(id));
            Settle();
        }
        EXPECT_EQ(Active(), second);
        EXPECT_EQ(S().ScreenState, c.secondState);
        EXPECT_EQ(S().DrawCursor, cursor);

        Press(shell::child::ExitSecondLevel);
        EXPECT_EQ(Active(), selection);
        EXPECT_EQ(S().ScreenState, c.state);
        EXPECT_TRUE(selection->IsMenuItemEnabled(c.helpItem));
        if (c.cursorMenus) {
            for (int id : {301, 302, 303, 304, 401, 402, 403, 404}) {
                EXPECT_TRUE(selection->IsMenuItemEnabled(id)) << id;
            }
        }
        Press(shell::child::Exit);
        EXPECT_EQ(S().ScreenState, 0);
    }
}

TEST_F(NavigationTest, EnterNewDataTakesButton1000ItselfInsteadOfOpeningAScreen) {
    Press(1006);
    Press(1022);  // the empty next draw: the save has nothing to save and the screen stays
    Press(shell::child::OpenSecondLevel);
    platform::Window* entry = Active();
    Press(shell::child::SaveNewData);
    EXPECT_EQ(Active(), entry);
    EXPECT_EQ(S().ScreenState, 13);
    EXPECT_EQ(App().OpenWindows().size(), 3u);
}

TEST_F(NavigationTest, InternalCommandReachesTheScreenWhileOneOfItsButtonsHasTheFocus) {
    Press(1004);
    platform::Window* selection = Active();
    QPushButton* button = nullptr;
    for (auto* push : selection->Host()->Client()->findChildren<QPushButton*>()) {
        if (push->property("tallyraButtonId").toInt() == 1021)
            button = push;
    }
    ASSERT_NE(button, nullptr);
    selection->Host()->TopLevel()->activateWindow();
    button->setFocus(Qt::MouseFocusReason);
    Settle();
    if (QApplication::focusWidget() == button) {
        EXPECT_TRUE(App().FocusWindow()->IsButton());
    }
    S().DrawCursor = 0;
    shell::SendInternalCommand(CM_REDRAW_DATE_PANEL);  // sent to the main window
    EXPECT_EQ(S().SelectedDateText, "Saturday January 12, 1991");
}

TEST_F(NavigationTest, ChartAreaRepaintLeavesTheButtonsAreaAlone) {
    Press(1000);
    auto* screen = static_cast<shell::AnalyzerWindow*>(Active());
    const platform::COLORREF marker = platform::RGB(1, 2, 3);
    platform::HDC dc = screen->GetDC();
    for (auto [x, y] : {std::pair{2, 2}, {320, 394}, {636, 393}, {3, 3}}) {
        dc->Target()->SetPixel(x, y, marker);
    }
    screen->ReleaseDC(dc);
    Press(718);  // "1 Year": TimePeriod 2 and the chart area repaints
    EXPECT_EQ(S().TimePeriod, 2);
    const platform::Surface& surface = screen->ClientSurface();
    EXPECT_EQ(surface.Pixel(2, 2), marker) << "outside the chart area";
    EXPECT_EQ(surface.Pixel(320, 394), marker) << "the buttons' area";
    EXPECT_NE(surface.Pixel(636, 393), marker) << "inside the chart area";
    EXPECT_NE(surface.Pixel(3, 3), marker) << "inside the chart area";
}

TEST_F(NavigationTest, ExitProgramClosesTheMainWindowOnlyInStateZero) {
    Press(1010);  // the main window is destroyed and, once the handler is done, freed
    EXPECT_EQ(App().MainWindow(), nullptr);
    EXPECT_TRUE(App().OpenWindows().empty());
}

}  // namespace

namespace {

class CloseButtonTest : public ShellFixture {};

// The frame's close button and Alt+F4 end the run at any screen: the screens go, then the
// main window.
TEST_F(CloseButtonTest, TheFrameClosesFromEveryLevel) {
    const std::vector<std::vector<int>> openings{{}, {1004}, {1004, 1020}, {1006, 1020}};
    for (const bool altF4 : {false, true}) {
        for (const std::vector<int>& buttons : openings) {
            TearDown();  // a fresh start for each case
            SetUp();
            for (const int id : buttons)
                Press(id);
            const std::size_t open = App().OpenWindows().size();
            QWidget* frame = main_->Host()->TopLevel();
            if (altF4)
                QTest::keyClick(frame, Qt::Key_F4, Qt::AltModifier);
            else
                frame->close();
            Settle();
            EXPECT_TRUE(App().OpenWindows().empty())
                << open << " windows open" << (altF4 ? ", Alt+F4" : ", the close button");
            EXPECT_EQ(App().MainWindow(), nullptr);
            main_ = nullptr;  // freed with every screen
        }
    }
}

}  // namespace
