// The screens whose own tables take the left mouse button ahead of the shared table: which
// clicks they accept.
#include "analyses/ConjunctionAnalyzer.h"
#include "shell/ShellFixture.h"

namespace {

// Each test opens its screen with Press, plants a known value in the field the screen's click code
// writes, then clicks and reads the field back.
class ClickTablesTest : public ShellFixture {};

// Accepted clicks run from x 55 to 618 and y 31 to 392, both ends included; the refused cases lie
// one pixel outside each edge.
TEST_F(ClickTablesTest, ConjunctionAcceptsClicksInTheGraphAreaOnly) {
    Press(1002);
    auto* screen = static_cast<analyses::ConjunctionAnalyzer*>(Active());
    EXPECT_EQ(screen->ConjunctionClickX, analyses::ConjunctionAnalyzer::kNoClick);
    struct Case {
        int x, y;
        bool accepted;
    };
    for (const Case& c :
         {Case{55, 200, true}, Case{618, 31, true}, Case{300, 392, true}, Case{54, 200, false},
          Case{619, 200, false}, Case{300, 30, false}, Case{300, 393, false}}) {
        // 123 is none of the x values clicked, so an accepted case cannot pass on a value left by
        // the one before.
        screen->ConjunctionClickX = 123;
        Click(c.x, c.y);
        EXPECT_EQ(screen->ConjunctionClickX,
                  c.accepted ? c.x : analyses::ConjunctionAnalyzer::kNoClick)
            << c.x << "," << c.y;
    }
}

TEST_F(ClickTablesTest, PatternsTakesClicksInTheNumberBandWithAnyX) {
    Press(1005);
    EXPECT_EQ(S().ClickY, -1);
    struct Case {
        int x, y, number;  // number 0: the click is not taken
    };
    // Rows are 7 pixels high from y 24, so the number is (y - 24) / 7 + 1: y 30 gives 1, y 31
    // gives 2 and y 352 gives 47.
    for (const Case& c : {Case{300, 24, 1}, Case{635, 352, 47}, Case{300, 23, 0}, Case{300, 353, 0},
                          Case{2, 30, 1}, Case{300, 31, 2}}) {
        S().TestedNumber = 12;
        Click(c.x, c.y);
        EXPECT_EQ(S().TestedNumber, c.number != 0 ? c.number : 12) << c.x << "," << c.y;
        EXPECT_EQ(S().ClickY, -1) << "no click is left pending";
    }
}

}  // namespace
