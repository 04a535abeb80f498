// Check items in the window layer, offscreen: a handler sets and clears an item's mark, and
// the script's menustate reads it.
#include <QTest>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/HandlerTable.h"
#include "platform/Resources.h"
#include "platform/Window.h"
#include "platform/WindowHost.h"

namespace {

using namespace platform;

const HandlerTable kTable(nullptr, {
                                       OnCommand(22,
                                                 [](Window& self, const Message&) {
                                                     self.CheckMenuItem(
                                                         22, !self.IsMenuItemChecked(22));
                                                 }),
                                   });

class TestWindow : public Window {
  public:
    using Window::Window;
    const HandlerTable* Handlers() const override { return &kTable; }
};

MenuItemResource Item(std::string text, int id, bool checkable) {
    MenuItemResource item;
    item.text = std::move(text);
    item.id = id;
    item.checkable = checkable;
    return item;
}

TEST(CheckItems, AMarkFollowsItsHandlerAndIsReported) {
    MenuItemResource chance{"Chance", 0, {}};
    chance.items = {Item("Verdict", 21, false), Item("Range", 22, true)};
    ResourceRegistry::AddMenu({"checkmenu", {chance}});
    auto* main = new TestWindow(nullptr, "main");
    main->Attr.menuName = "checkmenu";
    Application::Instance().SetMainWindow(main);
    Application::Instance().MakeWindow(main);

    EXPECT_FALSE(main->IsMenuItemChecked(22));
    ASSERT_TRUE(Application::Instance().SendCommand(main, 22));
    EXPECT_TRUE(main->IsMenuItemChecked(22));
    const std::vector<MenuItemState> items = main->MenuItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].checkable);
    EXPECT_TRUE(items[1].checkable);
    EXPECT_TRUE(items[1].checked);
    Application::Instance().SendCommand(main, 22);
    EXPECT_FALSE(main->IsMenuItemChecked(22));
    EXPECT_FALSE(main->CheckMenuItem(99, true)) << "no such item";
    Application::Instance().Reset();
}

}  // namespace
