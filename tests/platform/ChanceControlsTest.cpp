// What the "Chance" menus and dialog need of the window layer, offscreen: check items whose
// mark a handler sets and the script's menustate reads, a menu item's key that works while
// its window shows, and a read-only text of many lines in a dialog: it takes the keyboard,
// its selection copies as text, a screen reader reads it, and Return and Escape still close.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/DialogBox.h"
#include "platform/HandlerTable.h"
#include "platform/Resources.h"
#include "platform/Window.h"
#include "platform/WindowHost.h"

namespace {

using namespace platform;

std::vector<int> commands;

const HandlerTable kTable(nullptr,
                          {
                              OnCommand(21,
                                        [](Window&, const Message&) { commands.push_back(21); }),
                              OnCommand(22,
                                        [](Window& self, const Message&) {
                                            commands.push_back(22);
                                            self.CheckMenuItem(22, !self.IsMenuItemChecked(22));
                                        }),
                          });

class TestWindow : public Window {
  public:
    using Window::Window;
    const HandlerTable* Handlers() const override { return &kTable; }
};

MenuItemResource Item(std::string text, int id, bool checkable, std::string shortcut) {
    MenuItemResource item;
    item.text = std::move(text);
    item.id = id;
    item.checkable = checkable;
    item.shortcut = std::move(shortcut);
    return item;
}

class ChanceControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        commands.clear();
        MenuItemResource help{"Help", 0, {{"Help item", 13, {}}}, true};
        MenuItemResource chance{"Chance", 0, {}, true};
        chance.items = {Item("Verdict", 21, false, "Ctrl+B"), Item("Range", 22, true, "")};
        ResourceRegistry::AddMenu({"chancemenu", {help, chance}});
    }
    void TearDown() override { Application::Instance().Reset(); }

    static TestWindow* Open() {
        auto* window = new TestWindow(nullptr, "main");
        window->Attr.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
        window->Attr.menuName = "chancemenu";
        Application::Instance().SetMainWindow(window);
        Application::Instance().MakeWindow(window);
        QWidget* top = window->Host()->TopLevel();
        top->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(top, 60'000));
        return window;
    }

    static DialogResource TextDialog(const std::string& text) {
        DialogResource dialog;
        dialog.name = "TEXT_DIALOG";
        dialog.caption = "A Text";
        dialog.width = 200;
        dialog.height = 120;
        dialog.controls = {{ControlKind::ReadOnlyText, text, 100, 6, 6, 188, 80},
                           {ControlKind::PushButton, "OK", 1, 80, 96, 40, 14}};
        return dialog;
    }
};

TEST_F(ChanceControlsTest, ACheckItemsMarkFollowsItsHandlerAndIsReported) {
    TestWindow* main = Open();
    EXPECT_FALSE(main->IsMenuItemChecked(22));
    ASSERT_TRUE(Application::Instance().SendCommand(main, 22));
    EXPECT_TRUE(main->IsMenuItemChecked(22));
    const std::vector<MenuItemState> items = main->MenuItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[1].checkable);
    EXPECT_TRUE(items[2].checkable);
    EXPECT_TRUE(items[2].checked);
    Application::Instance().SendCommand(main, 22);
    EXPECT_FALSE(main->IsMenuItemChecked(22));
    EXPECT_FALSE(main->CheckMenuItem(99, true)) << "no such item";
}

TEST_F(ChanceControlsTest, AMenuItemsKeySendsItsCommand) {
    TestWindow* main = Open();
    QTest::keyClick(main->Host()->TopLevel(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(commands, std::vector<int>{21});
}

// A bar of several menus is one row from the start: the frame has its size as it shows and
// keeps it (a two-row hint before showing made it shrink once shown, which moved a placed
// frame by its caption's height).
TEST_F(ChanceControlsTest, AMenuBarOfSeveralMenusIsOneRowAsTheFrameShows) {
    MenuItemResource numbers{"Number to Test", 0, {{"1", 601, {}}}};
    MenuItemResource period{"Time Period", 0, {{"Past 2 Years", 101, {}}}};
    MenuItemResource help{"Help", 0, {{"Help item", 13, {}}}, true};
    MenuItemResource chance{"Chance", 0, {Item("Verdict", 21, false, "")}, true};
    ResourceRegistry::AddMenu({"widemenu", {numbers, period, help, chance}});
    auto* window = new TestWindow(nullptr, "main");
    window->Attr.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
    window->Attr.menuName = "widemenu";
    Application::Instance().SetMainWindow(window);
    Application::Instance().MakeWindow(window);
    QWidget* top = window->Host()->TopLevel();
    const int shown = top->height();  // before any event has settled the layout
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents();
    const QMenuBar* bar = top->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(shown, top->height());
    EXPECT_EQ(top->height(), Window::kClientHeight + bar->heightForWidth(Window::kClientWidth));
}

TEST_F(ChanceControlsTest, AReadOnlyTextTakesTheKeyboardCopiesAndIsRead) {
    const std::string text = "The first paragraph.\n\nThe second, p = 0.0131.";
    DialogBox dialog(nullptr, TextDialog(text));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 60'000));
    auto* edit = dialog.findChild<QPlainTextEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->toPlainText().toStdString(), text);
    EXPECT_EQ(dialog.focusWidget(), edit) << "the text has the keyboard when it opens";

    // Its selection copies as text (not the dialog's picture), and typing changes nothing.
    QApplication::clipboard()->clear();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), text);
    QTest::keyClicks(edit, "typed");
    EXPECT_EQ(edit->toPlainText().toStdString(), text);

    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::EditableText);
    EXPECT_TRUE(read->state().readOnly);
    EXPECT_EQ(read->text(QAccessible::Name).toStdString(), "A Text");
    EXPECT_NE(read->text(QAccessible::Value).toStdString().find("p = 0.0131"), std::string::npos);
}

TEST_F(ChanceControlsTest, ReturnAndEscapeCloseADialogWhileItsTextHasTheKeyboard) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        DialogBox dialog(nullptr, TextDialog("Some text."));
        QTimer::singleShot(0, [&] {
            auto* text = dialog.findChild<QPlainTextEdit*>();
            if (text == nullptr || dialog.focusWidget() != text) {
                ADD_FAILURE() << "the text does not have the dialog's keyboard";
                dialog.reject();
                return;
            }
            QTest::keyClick(text, key);
        });
        EXPECT_EQ(dialog.exec(), key == Qt::Key_Return ? 1 : 0) << key;
    }
}

}  // namespace
