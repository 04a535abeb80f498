#pragma once
// A started program for shell tests: the built-in record, the main window made, and helpers
// that act as a person would (press a button, choose a menu item, click) through the same
// dispatch the program uses.
#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analyses/AnalysisScreens.h"
#include "entry/EnterNewData.h"
#include "history/DrawRecord.h"
#include "platform/Application.h"
#include "platform/DialogBox.h"
#include "resources/RegisterResources.h"
#include "shell/RecordStore.h"
#include "shell/SharedState.h"
#include "shell/StartUp.h"

// A record store that only holds the draws' sources, where the screens read them, and writes
// nothing.
class SourcesStore : public shell::RecordStore {
  public:
    const std::vector<history::DrawSource>& DrawSources() const override { return sources; }
    base::Status SaveDraw(const history::DrawHistory&, int, const history::Draw&) override {
        return base::Fail("not kept");
    }
    void ReportFailure(const std::string&) override {}

    std::vector<history::DrawSource> sources;
};

class ShellFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        resources::RegisterAll();
        analyses::RegisterScreens();
        entry::RegisterScreens();
        const base::Result<history::DrawRecord> parsed =
            history::ParseDrawRecord(history::BuiltInRecordText());
        ASSERT_TRUE(parsed) << parsed.error();
        main_ = shell::StartUp(history::DrawHistory(parsed->draws));
        Settle();
    }

    void TearDown() override {
        if (shell::CurrentRecordStore() == &sources_)
            shell::SetRecordStore(nullptr);
        App().Reset();
    }

    static platform::Application& App() { return platform::Application::Instance(); }
    static shell::SharedState& S() { return shell::State(); }
    static platform::Window* Active() { return App().ActiveWindow(); }

    // Lets deferred work (closing windows, paints) finish, as the message loop would.
    static void Settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        App().FlushPaints();
    }

    // Presses button `id` of the topmost open window that has one.
    static bool Press(int id) {
        const auto open = App().OpenWindows();
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (platform::Window* button = (*it)->FindButton(id)) {
                const bool handled = App().NotifyParent(button);
                Settle();
                return handled;
            }
        }
        ADD_FAILURE() << "no open window has button " << id;
        return false;
    }

    // Chooses menu item `id` of the active window, as long as it is there and enabled.
    static bool Menu(int id) {
        platform::Window* window = Active();
        if (window == nullptr || !window->HasMenuItem(id) || !window->IsMenuItemEnabled(id)) {
            return false;
        }
        const bool handled = App().SendCommand(window, id);
        Settle();
        return handled;
    }

    static void Click(int x, int y) {
        App().SendMouse(Active(), platform::WM_LBUTTONDOWN, x, y);
        Settle();
    }

    // Runs `action`, which opens a modal dialog, and closes the dialog with `button` once it
    // is open; returns the dialog's caption ("" when none opened).
    static std::string WithDialog(const std::function<void()>& action, int button = 1) {
        std::string caption;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = App().OpenDialog()) {
                caption = dialog->Resource().caption;
                dialog->PressButton(button);
            }
        });
        action();
        Settle();
        return caption;
    }

    // Installs a record store whose draws come from `sources`, as the program's store keeps
    // them, for the rest of the test.
    void UseSources(std::vector<history::DrawSource> sources) {
        sources_.sources = std::move(sources);
        shell::SetRecordStore(&sources_);
    }

    platform::Window* main_ = nullptr;

  private:
    SourcesStore sources_;
};
