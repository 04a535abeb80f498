// Every command by keyboard: the cursor over the numbers that the arrows move and Return or
// Space pick on the Conjunction Analyzer, Patterns and the data-entry grid, as the mouse does;
// the keyboard's mark drawn over the picture on the screen but never into the surface; and the
// cursor keys of the date selections.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "ShellFixture.h"
#include "analyses/ConjunctionAnalyzer.h"
#include "entry/EnterNewData.h"
#include "entry/EntryGrid.h"
#include "platform/WindowHost.h"
#include "shell/KeyboardPicks.h"
#include "shell/ScreenIds.h"

namespace {

using namespace platform;

TEST(KeyboardCursor, StepsAlongALineAndOverTheGrid) {
    struct Case {
        int number;
        int key;
        int line;  // StepAlongLine
        int grid;  // StepOnGrid
    };
    const std::vector<Case> cases{
        {1, VK_LEFT, 1, 1},     {1, VK_UP, 1, 1},      {5, VK_RIGHT, 6, 12},
        {47, VK_RIGHT, 47, 47}, {47, VK_DOWN, 47, 47}, {46, VK_DOWN, 47, 47},
        {7, VK_DOWN, 8, 7},     {8, VK_UP, 7, 8},      {41, VK_RIGHT, 42, 41},
        {40, VK_RIGHT, 41, 47}, {43, VK_LEFT, 42, 36}, {20, VK_HOME, 1, 1},
        {20, VK_END, 47, 47},   {20, VK_RETURN, 0, 0}, {20, VK_PRIOR, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::StepAlongLine(c.number, c.key), c.line) << c.number << " key " << c.key;
        EXPECT_EQ(shell::StepOnGrid(c.number, c.key), c.grid) << c.number << " key " << c.key;
    }
    EXPECT_TRUE(shell::IsPickKey(VK_RETURN));
    EXPECT_TRUE(shell::IsPickKey(VK_SPACE));
    EXPECT_FALSE(shell::IsPickKey(VK_DOWN));
}

class KeyboardTest : public ShellFixture {
  protected:
    static QWidget* ClientOf(Window* window) { return window->Host()->Client(); }
    static QPushButton* ButtonOf(Window* window, int id) {
        for (auto* push : ClientOf(window)->findChildren<QPushButton*>()) {
            if (push->property("tallyraButtonId").toInt() == id)
                return push;
        }
        return nullptr;
    }
    // The keys as a person types them on the widget that holds the keyboard.
    static void Type(const std::vector<Qt::Key>& keys) {
        for (const Qt::Key key : keys) {
            QTest::keyClick(QApplication::focusWidget(), key);
            Settle();
        }
    }
    // Tab from the screen's last button wraps round to its picture.
    static void TabToPicture(Window* screen) {
        QWidget* frame = screen->Host()->TopLevel();
        frame->activateWindow();
        for (int i = 0; i < 12 && QApplication::focusWidget() != ClientOf(screen); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ClientOf(screen));
    }
    // The pixels of the screen as a person sees them, inside the client area.
    static QImage Seen(Window* screen) { return ClientOf(screen)->grab().toImage(); }
};

// Each pick by keyboard gives the tested number, the state and the very surface that the
// mouse gives: the same screen opened afresh and clicked where the number stands.
TEST_F(KeyboardTest, PicksByKeyboardDoWhatTheMouseDoes) {
    struct Case {
        int button;  // opens the screen
        std::vector<Qt::Key> keys;
        int tested;  // TestedNumber after the pick
        int clickX;  // the mouse's click on the same number
        int clickY;
    };
    const std::vector<Case> cases{
        {1002, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, 4, 95, 100},
        {1002, {Qt::Key_End, Qt::Key_Left, Qt::Key_Space}, 46, 600, 300},
        {1005, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}, 3, 10, 40},
        {1005, {Qt::Key_End, Qt::Key_Return}, 47, 635, 352},
    };
    for (const Case& c : cases) {
        S().TestedNumber = 1;
        Press(c.button);
        Window* screen = Active();
        TabToPicture(screen);
        Type(c.keys);
        EXPECT_EQ(S().TestedNumber, c.tested) << screen->Title;
        const Surface byKeyboard = screen->ClientSurface();
        Press(shell::child::Exit);

        S().TestedNumber = 1;
        Press(c.button);
        Click(c.clickX, c.clickY);
        EXPECT_EQ(S().TestedNumber, c.tested);
        EXPECT_TRUE(Active()->ClientSurface().Pixels() == byKeyboard.Pixels())
            << screen->Title << ": the surface differs from the mouse's";
        Press(shell::child::Exit);
    }
}

TEST_F(KeyboardTest, TheEntryGridTakesNumbersByKeyboard) {
    Press(1006);  // row 208: 1, 16, 19, 23, 33, 46
    Press(shell::child::OpenSecondLevel);
    Window* entry = Active();
    TabToPicture(entry);
    // 1 -> 8 -> 15 -> 22 -> 23: deselect 23, then 24 (one down) takes the empty slot.
    Type({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(S().EntryNumbers, (entry::EntrySlots{0, 0, 1, 16, 19, 33, 46}));
    Type({Qt::Key_Down, Qt::Key_Space});
    EXPECT_EQ(S().EntryNumbers, (entry::EntrySlots{0, 1, 16, 19, 24, 33, 46}));
    const Surface byKeyboard = entry->ClientSurface();
    Press(shell::child::ExitSecondLevel);

    Press(shell::child::OpenSecondLevel);
    Click(200, 190);  // 23
    Click(200, 230);  // 24
    EXPECT_TRUE(Active()->ClientSurface().Pixels() == byKeyboard.Pixels());
}

// The mark shows where the keyboard is while the picture holds it; moving it repaints the
// screen, not the surface; a button holding the keyboard leaves the picture unmarked.
TEST_F(KeyboardTest, TheMarkShowsOnTheScreenOnlyAndOnlyWhileThePictureHoldsTheKeyboard) {
    Press(1002);
    Window* screen = Active();
    Settle();
    const Surface untouched = screen->ClientSurface();
    const QImage unmarked = Seen(screen);
    TabToPicture(screen);
    Settle();
    const QImage markedAt1 = Seen(screen);
    EXPECT_NE(markedAt1, unmarked) << "no mark on the picture holding the keyboard";
    // Column 1 is x 55..66: the mark stands on its edges, nowhere else above the buttons
    // (which lose their own focus frame to the picture).
    const Rect mark = screen->KeyboardMark();
    EXPECT_EQ(mark.left, 55);
    EXPECT_EQ(mark.right, 67);
    for (int y = 0; y < 394; y += 7) {
        for (int x = 0; x < markedAt1.width(); ++x) {
            if (!mark.Contains(x, y)) {
                ASSERT_EQ(markedAt1.pixel(x, y), unmarked.pixel(x, y)) << x << "," << y;
            }
        }
    }
    Type({Qt::Key_Right});
    EXPECT_NE(Seen(screen), markedAt1);
    EXPECT_TRUE(screen->ClientSurface().Pixels() == untouched.Pixels())
        << "the mark went into the surface";
    ButtonOf(screen, 717)->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_EQ(Seen(screen).copy(0, 0, 638, 394), unmarked.copy(0, 0, 638, 394));
    Type({Qt::Key_Right, Qt::Key_Return});  // on the button: Return presses "2 Years"
    EXPECT_EQ(S().TestedNumber, 1);
    EXPECT_EQ(S().TimePeriod, 1);
}

TEST_F(KeyboardTest, CursorKeysOnTheDateSelectionsAreTheirButtonsAndMenus) {
    struct Case {
        int screen;  // button opening the date selection
        Qt::Key key;
        int from;  // DrawCursor (state 5) or EntryRow (state 7) before
        int to;
    };
    const std::vector<Case> cases{
        {1004, Qt::Key_Left, 624, 623},   {1004, Qt::Key_Right, 623, 624},
        {1004, Qt::Key_Up, 624, 616},     {1004, Qt::Key_Down, 600, 608},
        {1004, Qt::Key_Home, 300, 0},     {1004, Qt::Key_End, 0, 624},
        {1004, Qt::Key_PageUp, 624, 524}, {1004, Qt::Key_PageDown, 0, 100},
        {1006, Qt::Key_Left, 208, 207},   {1006, Qt::Key_Down, 201, 209},
        {1006, Qt::Key_End, 100, 208},    {1006, Qt::Key_Home, 100, 100},  // no such button
        {1006, Qt::Key_PageUp, 100, 100},                                  // no such menu
    };
    for (const Case& c : cases) {
        Press(c.screen);
        Window* screen = Active();
        if (c.screen == 1006) {
            S().EntryRow = c.from;
            S().DrawCursor = S().History.TotalDraws - 209 + c.from;
        } else {
            S().DrawCursor = c.from;
        }
        ButtonOf(screen, shell::child::OpenSecondLevel)->setFocus(Qt::TabFocusReason);
        Type({c.key});
        const int now = c.screen == 1006 ? S().EntryRow : S().DrawCursor;
        EXPECT_EQ(now, c.to) << screen->Title << " key " << c.key;
        Press(shell::child::Exit);
    }
}

}  // namespace
