// What a screen reader learns through Qt's accessibility interfaces: each screen's picture is
// named by its caption and described in words from the figures it shows, its buttons by their
// captions; the description follows the picture when a command changes it.
#include <QAccessible>
#include <QPushButton>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/WindowHost.h"

namespace {

class AccessibilityTest : public ShellFixture {
  protected:
    static QAccessibleInterface* Picture() {
        return QAccessible::queryAccessibleInterface(Active()->Host()->Client());
    }
    static std::string Description() {
        return Picture()->text(QAccessible::Description).toStdString();
    }
};

TEST_F(AccessibilityTest, EveryPictureIsNamedByItsCaptionAndSaysWhatItShows) {
    struct Case {
        std::vector<int> buttons;  // from the main window
        std::vector<std::string> said;
    };
    const std::vector<Case> cases{
        {{}, {"eleven buttons", "The record holds 625 draws"}},
        {{1000}, {"Past 2 Years - 208 Draws", "Highest count: 36", "Lowest count: 17"}},
        {{1001},
         {"Tested number: 1.", "Drawn in the newest 208 draws: 25.",
          "Past 2 Years: regression factor -0.93, correlation -0.1717, frequency 12.02%"}},
        {{1002}, {"tested number 1, drawn 25 times", "Highest count: 7", "Lowest count: 0"}},
        {{1003}, {"Coldest (highest rating): 26. Hottest (lowest rating): 33."}},
        {{1004}, {"draw 625 of 625"}},
        {{1005}, {"Indicated number: 1, marked in yellow in 25 draws."}},
        {{1006}, {"draw 625 of 625"}},
        {{1007}, {"draw 1 of 625; numbers drawn: 5, 17, 18, 19, 22, 24."}},
        {{1008}, {"Tested number: 1, Past 2 Years", "Gaps counted: 25."}},
        {{1009}, {"Random numbers: "}},
        {{1004, 1020}, {"(625 draws)"}},
        {{1007, 1020},
         {"Tested number: 1.", "from Saturday January 12, 1991", "(600 draws): drawn 82 times"}},
        {{1006, 1020}, {"Numbers: 1, 16, 19, 23, 33, 46. Data is VALID and CAN be Saved."}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        for (const int id : c.buttons)
            Press(id);
        const platform::Window* screen = Active();
        QAccessibleInterface* picture = Picture();
        ASSERT_NE(picture, nullptr) << screen->Title;
        EXPECT_EQ(picture->role(), QAccessible::Graphic);
        EXPECT_EQ(picture->text(QAccessible::Name).toStdString(), screen->Title);
        const std::string description = Description();
        for (const std::string& text : c.said)
            EXPECT_NE(description.find(text), std::string::npos)
                << screen->Title << ": '" << description << "' lacks '" << text << "'";
        for (auto* push : screen->Host()->Client()->findChildren<QPushButton*>()) {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(push);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(QAccessible::Name), push->text()) << screen->Title;
            EXPECT_EQ(button->role(), QAccessible::Button);
        }
    }
}

TEST_F(AccessibilityTest, TheDescriptionFollowsThePicture) {
    Press(1001);
    Press(1016);  // Number UP
    EXPECT_NE(Description().find("Tested number: 2."), std::string::npos) << Description();
    Press(1013);
    Press(1006);
    Press(1020);
    Click(200, 190);  // 23 out
    EXPECT_NE(Description().find("Numbers: empty, 1, 16, 19, 33, 46. Data is INVALID"),
              std::string::npos)
        << Description();
}

}  // namespace
