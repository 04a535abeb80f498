#include "shell/CommandTable.h"

#include "shell/AnalyzerWindow.h"
#include "shell/ChanceDialog.h"
#include "shell/GoToDate.h"
#include "shell/HelpCommands.h"
#include "shell/InternalCommands.h"
#include "shell/KeyboardPicks.h"
#include "shell/RandomSet.h"
#include "shell/RecordMenu.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenNavigation.h"
#include "shell/SelectionCommands.h"
#include "shell/SimulatedFairRecord.h"

namespace shell {

namespace {

using platform::Message;
using platform::Window;

AnalyzerWindow& Analyzer(Window& self) {
    return static_cast<AnalyzerWindow&>(self);
}

void GenerateRandomNumbers(Window& self, const Message&) {
    Analyzer(self).InvalidateChartArea();
    DrawRandomSet();
}

void DestroyWindow(Window& self, const Message& msg) {
    AnalyzerWindow& window = Analyzer(self);
    if (window.Picture != nullptr) {
        platform::DeleteObject(window.Picture);
        window.Picture = nullptr;
    }
    window.DefaultProcessing(msg);
}

}  // namespace

const platform::HandlerTable& SharedCommandTable() {
    using namespace platform;
    static const HandlerTable table(
        nullptr,
        {
            OnChildren(child::FirstScreenButton, child::LastScreenButton, OpenFirstLevelScreen),
            OnChild(child::ExitProgram, ExitProgram),
            OnChild(child::Exit, ExitFirstLevelScreen),
            OnChild(child::ExitSecondLevel, ExitSecondLevelScreen),
            OnChild(child::OpenSecondLevel, OpenSecondLevelScreen),
            OnChild(child::NumberDown, NumberDown),
            OnChild(child::NumberUp, NumberUp),
            OnChildren(child::FirstPeriodButton, child::LastPeriodButton, SelectPeriodButton),
            OnChildren(child::FirstCursorButton, child::LastCursorButton, MoveCursorButton),
            OnChild(child::GenerateRandomNumbers, GenerateRandomNumbers),
            OnCommands(command::FirstNumberToTest, command::LastNumberToTest, SelectNumber),
            OnCommands(command::FirstTimePeriod, command::LastTimePeriod, SelectPeriodMenu),
            OnCommands(command::FirstGoBack, command::LastGoBack, MoveCursorMenu),
            OnCommands(command::FirstGoForward, command::LastGoForward, MoveCursorMenu),
            OnCommand(command::GoToDate, GoToDate),
            OnCommand(command::CheckTicket, OpenTicketScreen),
            OnCommand(command::About, ShowHelp),
            OnCommands(command::FirstMainHelp, command::LastMainHelp, ShowHelp),
            OnCommands(command::FrequencyChartSelectDateHelp, command::FrequencyChartScreenHelp,
                       ShowHelp),
            OnCommands(command::EnterDataSelectDateHelp, command::EnterNewDataHelp, ShowHelp),
            OnCommands(command::ArchivesSelectDateHelp, command::TrendGraphHelp, ShowHelp),
            OnCommand(command::IsThisBeyondChance, ShowChanceDialog),
            OnCommand(command::ShowFairRange, ToggleFairRange),
            OnCommand(command::UseSimulatedFairRecord, ToggleSimulatedRecord),
            OnCommand(command::OpenRecord, OpenRecordItem),
            OnCommand(command::UseDataFolderRecord, UseDataFolderRecordItem),
            OnCommand(command::ImportResultsFile, ImportResultsFileItem),
            OnCommand(command::ExportRecord, ExportRecordItem),
            OnCommand(command::UndoLastSave, UndoLastSaveItem),
            OnCommand(command::Print, PrintItem),
            OnCommand(command::RecordMenuHelp, ShowHelp),
            OnCommands(command::FirstRecentRecord, command::LastRecentRecord, RecentRecordItem),
            OnCommand(command::TicketHelp, ShowHelp),
            OnCommand(CM_REDRAW_DATE_PANEL,
                      [](Window& self, const Message&) { Analyzer(self).RedrawDatePanel(); }),
            OnCommand(CM_REDRAW_PATTERN_MAP,
                      [](Window& self, const Message&) { Analyzer(self).RedrawPatternMap(); }),
            OnCommand(CM_REDRAW_SKIP_TABLE,
                      [](Window& self, const Message&) { Analyzer(self).RedrawSkipTable(); }),
            OnCommand(CM_ENTRY_CLICK,
                      [](Window& self, const Message&) { Analyzer(self).ProcessEntryClick(); }),
            OnMessage(WM_KEYDOWN, DateSelectionKey),
            OnMessage(WM_DESTROY, DestroyWindow),
        });
    return table;
}

// Every window of the class answers from the shared table; three screens put a table of their
// own before it.
const platform::HandlerTable* AnalyzerWindow::Handlers() const {
    return &SharedCommandTable();
}

}  // namespace shell
