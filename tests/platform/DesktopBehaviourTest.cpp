// What a desktop user meets in the window layer, offscreen: screens opening inside the one
// frame and Exit showing what lay beneath, which window-manager buttons the frame asks for,
// the keys (F10, Return and Enter on a button, Ctrl+C, and Ctrl+C / Ctrl+S on an open
// dialog), dialog texts that fit their dialogs and the default button drawn at its size.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/DialogBox.h"
#include "platform/DialogDecoration.h"
#include "platform/HandlerTable.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/ScreenCopy.h"
#include "platform/SystemFont.h"
#include "platform/Window.h"
#include "platform/WindowHost.h"
#include "resources/RegisterResources.h"

namespace {

using namespace platform;

std::vector<int> pressed;

const HandlerTable kTable(nullptr,
                          {
                              OnChild(5, [](Window&, const Message&) { pressed.push_back(5); }),
                              OnCommand(13, [](Window&, const Message&) { pressed.push_back(13); }),
                          });

class TestWindow : public Window {
  public:
    using Window::Window;
    const HandlerTable* Handlers() const override { return &kTable; }
};

class DesktopBehaviourTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pressed.clear();
        ResourceRegistry::AddMenu(
            {"deskmenu",
             {{"File", 0, {{"One", 11, {}}}}, {"Help", 0, {{"Help item", 13, {}}}, true}}});
    }
    void TearDown() override { Application::Instance().Reset(); }

    static TestWindow* Open(Window* parent, std::uint32_t style) {
        auto* window = new TestWindow(parent, parent == nullptr ? "main" : "screen");
        window->Attr.style = style;
        window->Attr.menuName = "deskmenu";
        window->AddButton(5, "Five", 10, 10, 100, 30);
        if (parent == nullptr)
            Application::Instance().SetMainWindow(window);
        Application::Instance().MakeWindow(window);
        QWidget* top = window->Host()->TopLevel();
        top->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(top, 60'000));
        return window;
    }
    static constexpr std::uint32_t kMainStyle =
        WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    static constexpr std::uint32_t kScreenStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION;
};

std::vector<QWidget*> VisibleTopLevels() {
    std::vector<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown.push_back(widget);
    }
    return shown;
}

TEST_F(DesktopBehaviourTest, ScreensOpenInsideTheOneFrameAndExitShowsWhatWasBeneath) {
    TestWindow* main = Open(nullptr, kMainStyle);
    QWidget* frame = main->Host()->TopLevel();
    const QSize frameSize = frame->size();
    auto* mainButton = main->Host()->Client()->findChild<QPushButton*>();
    TestWindow* screen = Open(main, kScreenStyle);
    TestWindow* second = Open(screen, kScreenStyle);
    second->SetCaption("second");
    for (const TestWindow* window : {screen, second}) {
        EXPECT_EQ(window->Host()->TopLevel(), frame);
        EXPECT_EQ(window->Host()->Client()->mapTo(frame, QPoint(0, 0)),
                  main->Host()->Client()->mapTo(frame, QPoint(0, 0)));
    }
    EXPECT_EQ(VisibleTopLevels(), std::vector<QWidget*>{frame});
    EXPECT_EQ(frame->windowTitle(), "second");
    EXPECT_TRUE(second->Host()->Client()->isVisible());
    EXPECT_FALSE(screen->Host()->Client()->isVisible());
    EXPECT_FALSE(main->Host()->Client()->isVisible());
    EXPECT_EQ(frame->size(), frameSize);

    second->CloseWindow();
    EXPECT_EQ(frame->windowTitle(), "screen");
    EXPECT_TRUE(screen->Host()->Client()->isVisible());
    screen->CloseWindow();
    EXPECT_EQ(frame->windowTitle(), "main");
    EXPECT_TRUE(main->Host()->Client()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), mainButton) << "the keyboard is back where it was";
    main->SetCaption("main - renamed");
    EXPECT_EQ(frame->windowTitle(), "main - renamed");
}

TEST_F(DesktopBehaviourTest, TheFrameAsksOnlyForTheButtonsTheMainStyleNames) {
    TestWindow* main = Open(nullptr, kMainStyle);
    Open(main, kScreenStyle);
    QWidget* frame = main->Host()->TopLevel();
    const Qt::WindowFlags flags = frame->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Fixed size, the client area under the menu bar: nothing to maximise to.
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    const auto* bar = frame->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame->height(), Window::kClientHeight + bar->height());
    EXPECT_EQ(frame->width(), Window::kClientWidth);
}

TEST_F(DesktopBehaviourTest, TheRightAlignedHelpStandsInTheOneBarTheKeyboardWalks) {
    TestWindow* main = Open(nullptr, kMainStyle);
    const QList<QMenuBar*> bars = main->Host()->TopLevel()->findChildren<QMenuBar*>();
    ASSERT_EQ(bars.size(), 1);
    QMenuBar* bar = bars.front();
    QAction* file = nullptr;
    QAction* help = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() == "File")
            file = action;
        if (action->text() == "Help")
            help = action;
    }
    ASSERT_NE(file, nullptr);
    ASSERT_NE(help, nullptr);
    EXPECT_LT(bar->actionGeometry(file).left(), 10);
    EXPECT_GT(bar->actionGeometry(help).right(), bar->width() - 10) << "Help at the right end";

    // F10 opens the first menu; Right goes on to Help; Return on its item sends command 13.
    QTest::keyClick(main->Host()->TopLevel(), Qt::Key_F10);
    EXPECT_EQ(bar->activeAction(), file);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), help);
    QWidget* helpMenu = QApplication::activePopupWidget();
    ASSERT_NE(helpMenu, nullptr);
    QTest::keyClick(helpMenu, Qt::Key_Down);
    QTest::keyClick(helpMenu, Qt::Key_Return);
    EXPECT_EQ(pressed, std::vector<int>{13});
}

TEST_F(DesktopBehaviourTest, ReturnAndEnterPressTheFocusedButton) {
    TestWindow* main = Open(nullptr, kMainStyle);
    auto* button = main->Host()->Client()->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    button->setFocus();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(pressed, (std::vector<int>{5, 5, 5}));
}

TEST_F(DesktopBehaviourTest, CtrlCCopiesTheClientPictureExactly) {
    TestWindow* main = Open(nullptr, kMainStyle);
    HDC dc = main->GetDC();
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, {0, 0, 7, 3}, red);
    DeleteObject(red);
    main->ReleaseDC(dc);
    QApplication::clipboard()->clear();
    QTest::keyClick(main->Host()->TopLevel(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(Window::kClientWidth, Window::kClientHeight));
    EXPECT_EQ(copied.pixel(6, 2) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(copied.pixel(7, 2) & 0xFFFFFF, 0xFFFFFFu);  // the class background: white
}

TEST(ScreenCopy, TheSuggestedNameIsTheCaptionAsAFileName) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Regression Analyzer", "Regression Analyzer.png"},
        {"'OVERDUE' Chart", "'OVERDUE' Chart.png"},
        {"Frequency Chart - Select Date", "Frequency Chart - Select Date.png"},
        {"a/b\\c:d", "a_b_c_d.png"},
        {"..", "screen.png"},
        {"", "screen.png"},
    };
    for (const auto& [caption, name] : cases)
        EXPECT_EQ(SuggestedFileName(caption), name) << caption;
}

class DialogLayoutTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { resources::RegisterAll(); }
    static std::vector<std::string> Names() {
        return {"DIALOG_1",  "DIALOG_2",  "DIALOG_3", "DIALOG_4",  "DIALOG_5",  "DIALOG_5a",
                "DIALOG_5b", "DIALOG_6",  "DIALOG_7", "DIALOG_7a", "DIALOG_7b", "DIALOG_8",
                "DIALOG_8a", "DIALOG_8b", "DIALOG_9", "DIALOG_0",  "About"};
    }
};

TEST_F(DialogLayoutTest, EveryTextFitsItsRectangleAndItsDialog) {
    for (const std::string& name : Names()) {
        const DialogResource* dialog = ResourceRegistry::FindDialog(name);
        ASSERT_NE(dialog, nullptr) << name;
        const Rect client = DialogUnitsToPixels(0, 0, dialog->width, dialog->height);
        for (const DialogControl& control : dialog->controls) {
            if (control.kind != ControlKind::StaticText &&
                control.kind != ControlKind::CenteredText)
                continue;
            const Rect r = DialogUnitsToPixels(control.x, control.y, control.width, control.height);
            const std::vector<std::string> lines = WrapText(control.text, r.right - r.left);
            EXPECT_LE(static_cast<int>(lines.size()) * SystemFont::kCellHeight, r.bottom - r.top)
                << name << ": " << control.text;
            for (const std::string& line : lines) {
                EXPECT_LE(SystemFont::TextWidth(line), r.right - r.left) << name << ": " << line;
                EXPECT_LE(r.left + SystemFont::TextWidth(line), client.right)
                    << name << ": '" << line << "' runs past the dialog's right edge";
            }
        }
    }
}

TEST_F(DialogLayoutTest, TheDefaultButtonIsDrawnOverItsWholeRectangle) {
    DialogBox dialog(nullptr, *ResourceRegistry::FindDialog("DIALOG_1"));
    dialog.show();
    auto* ok = dialog.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->isDefault());
    const QImage image = ok->grab().toImage();
    ASSERT_EQ(image.size(), QSize(80, 36));
    const QRgb frame = image.pixel(0, 0);
    for (int x = 0; x < image.width(); ++x) {
        EXPECT_EQ(image.pixel(x, 0), frame) << "top, x " << x;
        EXPECT_EQ(image.pixel(x, image.height() - 1), frame) << "bottom, x " << x;
    }
    for (int y = 0; y < image.height(); ++y) {
        EXPECT_EQ(image.pixel(0, y), frame) << "left, y " << y;
        EXPECT_EQ(image.pixel(image.width() - 1, y), frame) << "right, y " << y;
    }
}

// A dialog with an edit box and a read-only text, as "Go to Date..." and the chance dialogs
// have them.
DialogResource TextBoxesDialog() {
    DialogResource dialog;
    dialog.name = "TextBoxes";
    dialog.caption = "Text Boxes";
    dialog.width = 160;
    dialog.height = 90;
    dialog.controls = {
        {ControlKind::StaticText, "Date or draw:", -1, 6, 4, 60, 9},
        {ControlKind::EditText, "625", 100, 70, 3, 80, 12},
        {ControlKind::ReadOnlyText, "A report's first line.\nIts second line.", 101, 6, 20, 148,
         40},
        {ControlKind::PushButton, "OK", 1, 30, 68, 40, 16},
        {ControlKind::PushButton, "Cancel", 2, 90, 68, 40, 16},
    };
    return dialog;
}

TEST_F(DialogLayoutTest, AnEditBoxTakesTheKeyboardAndWhatWasTypedGoesBackToTheCaller) {
    for (const auto& [key, button, text] :
         {std::tuple(Qt::Key_Return, 1, "1995-07-29"), std::tuple(Qt::Key_Escape, 0, "12")}) {
        std::vector<std::string> shown;
        QTimer::singleShot(0, [&, key = key] {
            auto* dialog = Application::Instance().OpenDialog();
            ASSERT_NE(dialog, nullptr);
            auto* edit = qobject_cast<QLineEdit*>(dialog->focusWidget());
            ASSERT_NE(edit, nullptr) << "the keyboard is not in the edit box";
            // What it held is selected: typing replaces it.
            QTest::keyClicks(edit, text);
            shown = dialog->ShownTexts();
            QTest::keyClick(edit, key);
        });
        std::map<int, std::string> typed;
        EXPECT_EQ(Application::Instance().DialogBox(nullptr, TextBoxesDialog(), &typed), button);
        EXPECT_EQ(typed, (std::map<int, std::string>{{100, text}}));
        EXPECT_EQ(shown, (std::vector<std::string>{"Date or draw:", text,
                                                   "A report's first line.\nIts second line."}));
    }
}

TEST_F(DialogLayoutTest, AReadOnlyTextIsSelectedAndCopiedButNotChangedAndIsRead) {
    DialogBox dialog(nullptr, TextBoxesDialog());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 60'000));
    auto* text = dialog.findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    const QString report = "A report's first line.\nIts second line.";
    text->setFocus();
    QTest::keyClicks(text, "typed");
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_EQ(text->toPlainText(), report);

    // Ctrl+C copies the selected text, not the dialog's picture.
    QApplication::clipboard()->clear();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), report);
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());

    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::EditableText);
    EXPECT_TRUE(read->state().readOnly);
    EXPECT_EQ(read->text(QAccessible::Value), report);
    EXPECT_EQ(read->text(QAccessible::Name), "Text Boxes");
}

// Dialogs over a window: layers inside the one frame.
class InFrameDialogTest : public DesktopBehaviourTest {
  protected:
    void SetUp() override {
        DesktopBehaviourTest::SetUp();
        resources::RegisterAll();
        main_ = Open(nullptr, kMainStyle);
        frame_ = main_->Host()->TopLevel();
    }
    // Runs the dialog over the main window; `inside` runs once it is open and closes it.
    int WithDialog(const DialogResource& resource, const std::function<void(DialogBox&)>& inside,
                   std::map<int, std::string>* typed = nullptr) {
        QTimer::singleShot(0, [&] {
            DialogBox* dialog = Application::Instance().OpenDialog();
            ASSERT_NE(dialog, nullptr);
            inside(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        return Application::Instance().DialogBox(main_, resource, typed);
    }
    static QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

    TestWindow* main_ = nullptr;
    QWidget* frame_ = nullptr;
};

TEST_F(InFrameDialogTest, ADialogIsDrawnInsideTheFrameAtItsPlaceWithItsOwnPixels) {
    for (const char* name : {"DIALOG_1", "DIALOG_7b", "About"}) {
        SCOPED_TRACE(name);
        const DialogResource& resource = *ResourceRegistry::FindDialog(name);
        // The dialog's own pixels: as a window of its own draws its inside.
        DialogBox alone(nullptr, resource);
        alone.show();
        alone.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&alone, 60'000));
        const QImage inside = Rgb(alone.Grab());
        alone.hide();
        frame_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame_, 60'000));
        WithDialog(resource, [&](DialogBox& dialog) {
            EXPECT_EQ(VisibleTopLevels(), std::vector<QWidget*>{frame_});
            EXPECT_TRUE(dialog.InFrame());
            EXPECT_FALSE(dialog.isWindow());
            // A screen reader finds it by its caption and reads its painted texts.
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&dialog);
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->role(), QAccessible::Dialog);
            EXPECT_EQ(read->text(QAccessible::Name).toStdString(), resource.caption);
            for (const DialogControl& control : resource.controls) {
                if (control.kind == ControlKind::StaticText ||
                    control.kind == ControlKind::CenteredText) {
                    EXPECT_TRUE(read->text(QAccessible::Description)
                                    .contains(QString::fromStdString(control.text)))
                        << control.text;
                }
            }
            // Its client area at the resource's place from the window's client area.
            const Rect place = DialogUnitsToPixels(resource.x, resource.y, 0, 0);
            const QPoint client = main_->Host()->Client()->mapTo(frame_, QPoint(0, 0)) +
                                  QPoint(place.left, place.top);
            const QImage seen = Rgb(frame_->grab().toImage());
            EXPECT_EQ(seen.copy(QRect(client, inside.size())), inside);
            const Rect r = dialog.PlaceInClient();
            EXPECT_EQ(QPoint(r.left, r.top) + QPoint(DialogDecoration::ClientOrigin().x,
                                                     DialogDecoration::ClientOrigin().y),
                      QPoint(place.left, place.top));
            // Ctrl+C copies it as it is seen, caption bar and border included.
            QApplication::clipboard()->clear();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(Rgb(QApplication::clipboard()->image()),
                      seen.copy(QRect(dialog.pos(), dialog.size())));
        });
    }
}

TEST_F(InFrameDialogTest, ADialogHasTheKeyboardAtOnceAndKeepsItAndTheMouseFromThePage) {
    auto* pageButton = main_->Host()->Client()->findChild<QPushButton*>();
    pageButton->setFocus();
    QMenuBar* bar = frame_->findChild<QMenuBar*>();
    const int result = WithDialog(*ResourceRegistry::FindDialog("DIALOG_1"), [&](DialogBox& d) {
        auto* ok = d.findChild<QPushButton*>();
        EXPECT_EQ(QApplication::focusWidget(), ok) << "the keyboard is not on OK";
        // Tab goes round the dialog's own controls; Alt and F10 open no menu beneath it.
        QTest::keyClick(ok, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Alt);
        QTest::keyClick(ok, Qt::Key_F10);
        EXPECT_EQ(bar->activeAction(), nullptr);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // A click on the page's button beneath does nothing.
        const QPoint at = pageButton->mapTo(frame_, pageButton->rect().center());
        QTest::mouseClick(frame_->childAt(at), Qt::LeftButton, {},
                          frame_->childAt(at)->mapFrom(frame_, at));
        EXPECT_TRUE(pressed.empty());
        QTest::keyClick(ok, Qt::Key_Escape);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Application::Instance().OpenDialog(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), pageButton) << "the keyboard is back where it was";
    QTest::keyClick(pageButton, Qt::Key_Return);
    EXPECT_EQ(pressed, std::vector<int>{5});
}

TEST_F(InFrameDialogTest, TheDefaultButtonFollowsTheKeyboardAndReturnPressesIt) {
    std::map<int, std::string> typed;
    const int result = WithDialog(
        TextBoxesDialog(),
        [&](DialogBox& dialog) {
            const auto buttons = dialog.findChildren<QPushButton*>();
            ASSERT_EQ(buttons.size(), 2);
            QPushButton* ok = buttons[0];
            QPushButton* cancel = buttons[1];
            EXPECT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            EXPECT_TRUE(ok->isDefault());
            QTest::keyClicks(QApplication::focusWidget(), "480");
            for (int i = 0; i < 3; ++i)  // the read-only text, OK, Cancel
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), cancel);
            EXPECT_TRUE(cancel->isDefault());
            EXPECT_FALSE(ok->isDefault());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // round to the box
            EXPECT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            EXPECT_TRUE(ok->isDefault());
            EXPECT_FALSE(cancel->isDefault());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        &typed);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(typed.at(100), "480");
}

TEST_F(InFrameDialogTest, CtrlSSavesTheDialogAsSeenAndEndingTheRunClosesItFirst) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("dialog.png");
    QImage seen;
    WithDialog(*ResourceRegistry::FindDialog("DIALOG_1"), [&](DialogBox& dialog) {
        seen = Rgb(dialog.Grab());
        // The file dialog is the desktop's own window, answered as a person would.
        QTimer::singleShot(0, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(files, nullptr) << "Ctrl+S opened no file dialog";
            files->selectFile(path);
            QMetaObject::invokeMethod(files, "accept");
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(Application::Instance().OpenDialog(), &dialog) << "the dialog stays open";
        Application::Instance().EndRun(0);
    });
    EXPECT_EQ(Application::Instance().OpenDialog(), nullptr);
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull()) << "nothing saved at " << path.toStdString();
    EXPECT_EQ(Rgb(saved), seen);
    QCoreApplication::processEvents();
    EXPECT_TRUE(main_->IsClosed()) << "the run did not end after the dialog";
}

TEST_F(InFrameDialogTest, AMessageBoxFitsItsTextAndAnswersWithItsButtons) {
    const std::string path = "/home/someone/" + std::string(200, 'x') + "/draws.csv";
    for (const std::string& text :
         {std::string("The save failed: the disk is full."), "cannot write " + path,
          std::string("First paragraph.\n\nAfter a blank line.")}) {
        const DialogResource box = MessageBoxDialog(text, "Tallyra", MB_OK);
        EXPECT_TRUE(box.centred);
        const Rect client = DialogUnitsToPixels(0, 0, box.width, box.height);
        std::string shown;
        for (const DialogControl& control : box.controls) {
            if (control.kind != ControlKind::StaticText)
                continue;
            const Rect r = DialogUnitsToPixels(control.x, control.y, control.width, control.height);
            const std::vector<std::string> lines = WrapText(control.text, r.right - r.left);
            EXPECT_LE(static_cast<int>(lines.size()) * SystemFont::kCellHeight, r.bottom - r.top);
            for (const std::string& line : lines)
                EXPECT_LE(SystemFont::TextWidth(line), r.right - r.left) << line;
            EXPECT_LE(r.right, client.right) << control.text;
            shown += control.text;
        }
        std::string unbroken = text;
        std::erase(unbroken, '\n');
        std::erase(unbroken, ' ');
        std::erase(shown, ' ');
        EXPECT_EQ(shown, unbroken) << "no character of the text is lost";
    }
    // A text longer than the frame scrolls in a read-only text.
    std::string many;
    for (int i = 1; i <= 40; ++i)
        many += "Line " + std::to_string(i) + "\n";
    const DialogResource scrolled = MessageBoxDialog(many, "Tallyra", MB_OK);
    const auto text =
        std::find_if(scrolled.controls.begin(), scrolled.controls.end(),
                     [](const DialogControl& c) { return c.kind == ControlKind::ReadOnlyText; });
    ASSERT_NE(text, scrolled.controls.end());
    EXPECT_EQ(text->text, many);
    EXPECT_LT(DialogUnitsToPixels(0, 0, 0, scrolled.height).bottom, Window::kClientHeight);

    struct Case {
        std::uint32_t style;
        Qt::Key key;
        int answer;
        std::vector<std::string> buttons;
    };
    for (const Case& c : {
             Case{MB_OK, Qt::Key_Escape, IDOK, {"OK"}},
             Case{MB_OKCANCEL, Qt::Key_Escape, IDCANCEL, {"OK", "Cancel"}},
             Case{MB_YESNO, Qt::Key_Escape, IDNO, {"Yes", "No"}},
             Case{MB_YESNO, Qt::Key_Return, IDYES, {"Yes", "No"}},
             Case{MB_YESNO | MB_DEFBUTTON2, Qt::Key_Return, IDNO, {"Yes", "No"}},
             Case{MB_YESNOCANCEL, Qt::Key_Return, IDYES, {"Yes", "No", "Cancel"}},
         }) {
        std::vector<std::string> buttons;
        QTimer::singleShot(0, [&] {
            DialogBox* dialog = Application::Instance().OpenDialog();
            ASSERT_NE(dialog, nullptr);
            for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                buttons.push_back(button->text().toStdString());
            QTest::keyClick(QApplication::focusWidget(), c.key);
        });
        EXPECT_EQ(MessageBox(nullptr, "Undo the last save?", "Tallyra", c.style), c.answer);
        EXPECT_EQ(buttons, c.buttons);
    }
}

TEST_F(InFrameDialogTest, ItsCaptionBarMovesItWithinTheFrameAndItsSystemMenuBoxClosesIt) {
    const int result = WithDialog(*ResourceRegistry::FindDialog("DIALOG_1"), [&](DialogBox& d) {
        const QPoint start = d.pos();
        const QPoint grip(DialogDecoration::SystemMenuBox().right + 40, 8);
        QTest::mousePress(&d, Qt::LeftButton, {}, grip);
        QTest::mouseMove(&d, grip + QPoint(-30, 25));
        QTest::mouseRelease(&d, Qt::LeftButton, {}, grip + QPoint(-30, 25));
        EXPECT_EQ(d.pos(), start + QPoint(-30, 25));
        // Never beyond the frame's edges.
        const QPoint at = d.mapFrom(frame_, QPoint(0, 0));
        QTest::mousePress(&d, Qt::LeftButton, {}, grip);
        QTest::mouseMove(&d, grip + QPoint(-2000, -2000));
        QTest::mouseRelease(&d, Qt::LeftButton, {}, grip + QPoint(-2000, -2000));
        EXPECT_EQ(d.pos(), QPoint(0, 0)) << at.x();
        // The system menu's Close.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no system menu";
            ASSERT_EQ(menu->actions().size(), 1);
            EXPECT_EQ(menu->actions()[0]->text(), "Close\tAlt+F4");
            menu->actions()[0]->trigger();
            menu->close();
        });
        const Rect box = DialogDecoration::SystemMenuBox();
        QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(box.left + 4, box.top + 4));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(result, 0);
}

}  // namespace
