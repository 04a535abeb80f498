// The screens whose own tables take the left mouse button ahead of the shared table: which
// clicks they accept.
#include "ShellFixture.h"
#include "analyses/ConjunctionAnalyzer.h"

namespace {

class ClickTablesTest : public ShellFixture {};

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
    for (auto [x, y, taken] :
         {std::tuple{300, 24, true}, {635, 352, true}, {300, 23, false}, {300, 353, false}}) {
        S().ClickY = -1;
        Click(x, y);
        EXPECT_EQ(S().ClickY, taken ? y : -1) << x << "," << y;
    }
}

}  // namespace
