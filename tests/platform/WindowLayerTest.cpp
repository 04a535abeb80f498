// The window layer: handler tables with their fallback, routing of commands from the focus
// window upwards, menu items by number, dialog units, word wrapping and the instance lock.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/DialogBox.h"
#include "platform/HandlerTable.h"
#include "platform/InstanceLock.h"
#include "platform/Resources.h"
#include "platform/SystemFont.h"
#include "platform/Window.h"

namespace {

using namespace platform;

std::vector<std::string> calls;

void Record(const std::string& what) {
    calls.push_back(what);
}

const HandlerTable kBaseTable(
    nullptr, {
                 OnChild(7, [](Window&, const Message&) { Record("base child 7"); }),
                 OnCommands(100, 199,
                            [](Window&, const Message& m) {
                                Record("base command " + std::to_string(m.id));
                            }),
                 OnCommand(300, [](Window&, const Message&) { Record("base 300"); }),
             });
const HandlerTable kVariantTable(
    &kBaseTable,
    {
        OnCommand(150, [](Window&, const Message&) { Record("variant 150"); }),
        OnMessage(WM_LBUTTONDOWN,
                  [](Window&, const Message& m) {
                      Record("click " + std::to_string(m.x) + "," + std::to_string(m.y));
                  }),
    });

class BaseWindow : public Window {
  public:
    using Window::Window;
    const HandlerTable* Handlers() const override { return &kBaseTable; }
};
class VariantWindow : public Window {
  public:
    using Window::Window;
    const HandlerTable* Handlers() const override { return &kVariantTable; }
};

class WindowLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        ResourceRegistry::AddMenu({"testmenu",
                                   {{"File", 0, {{"One", 11, {}}, {"Two", 12, {}}}},
                                    {"Help", 0, {{"Help item", 13, {}}}, true}}});
    }
    void TearDown() override { Application::Instance().Reset(); }

    // Makes and shows `window`; a window without a parent becomes the main window.
    template <typename W>
    static W* Open(W* window) {
        Application& app = Application::Instance();
        if (window->Parent() == nullptr)
            app.SetMainWindow(window);
        app.MakeWindow(window);
        return window;
    }
};

TEST_F(WindowLayerTest, VariantTableIsSearchedBeforeItsBase) {
    BaseWindow base(nullptr, "base");
    VariantWindow variant(nullptr, "variant");
    EXPECT_TRUE(variant.Dispatch(KeyKind::Command, {WM_COMMAND, 150}));
    EXPECT_TRUE(variant.Dispatch(KeyKind::Command, {WM_COMMAND, 151}));
    EXPECT_TRUE(base.Dispatch(KeyKind::Command, {WM_COMMAND, 150}));
    EXPECT_TRUE(variant.Dispatch(KeyKind::Child, {WM_COMMAND, 7}));
    EXPECT_FALSE(variant.Dispatch(KeyKind::Command, {WM_COMMAND, 7}));  // keys of one kind only
    EXPECT_FALSE(base.Dispatch(KeyKind::Message, {WM_LBUTTONDOWN}));
    EXPECT_FALSE(variant.Dispatch(KeyKind::Command, {WM_COMMAND, 200}));
    EXPECT_EQ(calls, (std::vector<std::string>{"variant 150", "base command 151",
                                               "base command 150", "base child 7"}));
}

TEST_F(WindowLayerTest, CommandsGoToTheActiveWindowAndUpToTheReceiver) {
    Application& app = Application::Instance();
    auto* main = new BaseWindow(nullptr, "main");
    main->Attr.menuName = "testmenu";
    Open(main);
    auto* screen = new VariantWindow(main, "screen");
    screen->AddButton(5, "button", 0, 0, 10, 10);
    Open(screen);
    ASSERT_EQ(app.ActiveWindow(), screen);

    // Sent to the main window, a command reaches the active screen first...
    EXPECT_TRUE(app.SendCommand(main, 150));
    // ...and what the screen lacks goes up to the window it was addressed to.
    auto* bare = Open(new Window(main, "bare"));
    EXPECT_TRUE(app.SendCommand(main, 300));
    // Addressed to the screen itself, nothing is passed on.
    EXPECT_FALSE(app.SendCommand(bare, 300));
    EXPECT_FALSE(app.SendCommand(main, 24576));  // the platform's own commands
    EXPECT_EQ(calls, (std::vector<std::string>{"variant 150", "base 300"}));

    calls.clear();
    bare->CloseWindow();
    EXPECT_FALSE(app.NotifyParent(screen->FindButton(5)));  // no child 5 entry
    EXPECT_TRUE(app.SendMouse(screen, WM_LBUTTONDOWN, 12, 34));
    EXPECT_EQ(calls, (std::vector<std::string>{"click 12,34"}));
}

TEST_F(WindowLayerTest, ClosingAWindowDestroysItsChildren) {
    Application& app = Application::Instance();
    auto* main = Open(new BaseWindow(nullptr, "main"));
    auto* screen = Open(new Window(main, "screen"));
    auto* second = Open(new Window(screen, "second"));
    EXPECT_EQ(app.OpenWindows().size(), 3u);
    screen->CloseWindow();
    EXPECT_TRUE(second->IsClosed());
    EXPECT_EQ(app.OpenWindows(), std::vector<Window*>{main});
    EXPECT_EQ(app.ActiveWindow(), main);
}

TEST_F(WindowLayerTest, AClosedWindowCanStillBeDrawnOnUntilItIsFreed) {
    // A handler that closes its own window may go on touching it before it returns.
    Application& app = Application::Instance();
    auto* main = Open(new BaseWindow(nullptr, "main"));
    auto* screen = Open(new Window(main, "screen"));
    screen->CloseWindow();
    screen->InvalidateRect(nullptr, true);
    HDC dc = screen->GetDC();
    LineTo(dc, 10, 10);
    screen->ReleaseDC(dc);
    EXPECT_FALSE(screen->EnableMenuItem(12, MF_GRAYED));
    main->CloseWindow();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(app.MainWindow(), nullptr);  // freed, and forgotten as the main window
}

TEST_F(WindowLayerTest, MenuItemsAreGreyedAndEnabledByNumber) {
    auto* main = new BaseWindow(nullptr, "main");
    main->Attr.menuName = "TESTMENU";  // resource names match without regard to case
    Open(main);
    ASSERT_TRUE(main->HasMenuItem(12));
    EXPECT_TRUE(main->EnableMenuItem(12, MF_GRAYED));
    EXPECT_FALSE(main->IsMenuItemEnabled(12));
    EXPECT_FALSE(main->EnableMenuItem(99, MF_GRAYED));  // an unknown number is ignored
    EXPECT_TRUE(main->EnableMenuItem(12, MF_ENABLED));
    std::vector<int> ids;
    for (const MenuItemState& item : main->MenuItems())
        ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(main->MenuItems()[2].text, "Help item");
}

TEST_F(WindowLayerTest, PaintIsClippedToTheInvalidRectangle) {
    struct Painter : Window {
        using Window::Window;
        void Paint(HDC dc, bool, const Rect&) override {
            HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
            FillRect(dc, {0, 0, Window::kClientWidth, Window::kClientHeight}, red);
            DeleteObject(red);
        }
    };
    Application& app = Application::Instance();
    auto* window = Open(new Painter(nullptr, "painter"));
    app.FlushPaints();
    HDC dc = window->GetDC();
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, {0, 0, Window::kClientWidth, Window::kClientHeight}, blue);
    DeleteObject(blue);
    window->ReleaseDC(dc);
    const Rect part{10, 20, 30, 40};
    window->InvalidateRect(&part, false);
    app.FlushPaints();
    EXPECT_EQ(window->ClientSurface().Pixel(10, 20), RGB(255, 0, 0));
    EXPECT_EQ(window->ClientSurface().Pixel(29, 39), RGB(255, 0, 0));
    EXPECT_EQ(window->ClientSurface().Pixel(30, 39), RGB(0, 0, 255));
    EXPECT_EQ(window->ClientSurface().Pixel(9, 20), RGB(0, 0, 255));
    EXPECT_EQ(window->ClientSurface().Pixel(10, 40), RGB(0, 0, 255));
}

TEST(DialogUnits, FollowTheSystemFontMetrics) {
    const int baseX = SystemFont::AverageCharWidth();
    const Rect r = DialogUnitsToPixels(8, 8, 40, 18);
    EXPECT_EQ(r.left, (8 * baseX + 2) / 4);
    EXPECT_EQ(r.top, 16);
    EXPECT_EQ(r.bottom - r.top, 36);
    EXPECT_EQ(r.right - r.left, (40 * baseX + 2) / 4);
}

TEST(WrapText, BreaksAtBlanksWithinTheWidth) {
    const std::string text = "Generate a Set of 6 Random Numbers.";
    const int full = SystemFont::TextWidth(text);
    EXPECT_EQ(WrapText(text, full), std::vector<std::string>{text});
    const std::vector<std::string> lines = WrapText(text, full - 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0] + " " + lines[1], text);
    for (const std::string& line : lines)
        EXPECT_LE(SystemFont::TextWidth(line), full - 1);
    // A word wider than the line is cut at the line's end; nothing of it is lost.
    const std::string path = "cannot write /home/someone/" + std::string(80, 'x') + "/draws.csv";
    const int width = SystemFont::TextWidth("cannot write /home/someone/xxx");
    std::string joined;
    for (const std::string& line : WrapText(path, width)) {
        EXPECT_LE(SystemFont::TextWidth(line), width) << line;
        joined += line;
    }
    std::erase(joined, ' ');
    std::string unbroken = path;
    std::erase(unbroken, ' ');
    EXPECT_EQ(joined, unbroken);
    // A line too narrow for one character still takes one.
    EXPECT_EQ(WrapText("ab", 1), (std::vector<std::string>{"a", "b"}));
}

TEST(InstanceLockTest, ASecondLockOnTheSameFolderIsRefused) {
    QTemporaryDir dir;
    const std::string folder = QDir(dir.path()).filePath("data/deeper").toStdString();
    InstanceLock first;
    const base::Result<InstanceLock::Outcome> taken = first.Acquire(folder);
    EXPECT_EQ(taken, InstanceLock::Outcome::Acquired) << taken.error();
    InstanceLock second;
    EXPECT_EQ(second.Acquire(folder), InstanceLock::Outcome::HeldByAnother);
}

}  // namespace
