// Writes ids.bash for the end-to-end scripts: the numbers the program is driven by (screen
// states, child ids, menu commands, the dialogs' buttons) as readonly bash variables named
// after the program's own constants, and the middle of each number's cell on the data-entry
// grid and on the ticket screen's grid, where a script clicks to pick it. The values are the
// program's, taken from its headers and its grids when the build runs this; the scripts
// never write a number of their own for them. Not a test: the scripts that source the file
// are.
#include <cctype>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "analyses/TicketGrid.h"
#include "entry/EntryGrid.h"
#include "entry/ReplaceConfirmation.h"
#include "history/Draw.h"
#include "platform/MessageBox.h"
#include "shell/GoToDate.h"
#include "shell/ImportOffer.h"
#include "shell/MessageBox.h"
#include "shell/ScreenIds.h"

namespace {

// "command::FirstTimePeriod" with prefix "COMMAND" gives COMMAND_FIRST_TIME_PERIOD: the
// constant's own name (after its namespace) in capitals, a word to each capital.
std::string BashName(std::string_view prefix, std::string_view constant) {
    const auto colons = constant.rfind("::");
    if (colons != std::string_view::npos)
        constant.remove_prefix(colons + 2);
    std::string name(prefix);
    for (std::size_t i = 0; i < constant.size(); ++i) {
        const char c = constant[i];
        const bool wordStarts = std::isupper(static_cast<unsigned char>(c)) && i > 0 &&
                                !std::isupper(static_cast<unsigned char>(constant[i - 1]));
        if (i == 0 || wordStarts)
            name += '_';
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

class IdsFile {
  public:
    explicit IdsFile(std::ostream& out) : out_(out) {}

    void Id(std::string_view prefix, std::string_view constant, int value) {
        Named(BashName(prefix, constant), value);
    }
    void Named(std::string_view name, int value) {
        out_ << "readonly " << name << '=' << value << '\n';
    }
    void Comment(std::string_view text) { out_ << "\n# " << text << '\n'; }

    // NAME[a], a = 1..47: "x y", the middle of number a's cell as `centre` gives it.
    template <typename Centre>
    void Cells(std::string_view name, Centre centre) {
        out_ << "readonly -a " << name << "=(";
        for (int a = 1; a <= history::kHighestNumber; ++a) {
            const auto at = centre(a);
            out_ << (a > 1 ? " " : "") << '[' << a << "]=\"" << at.x << ' ' << at.y << '"';
        }
        out_ << ")\n";
    }

  private:
    std::ostream& out_;
};

#define SCREEN(name) ids.Id("SCREEN", #name, shell::screen::name)
#define CHILD(name) ids.Id("CHILD", #name, shell::child::name)
#define COMMAND(name) ids.Id("COMMAND", #name, resources::command::name)

void WriteIds(IdsFile& ids) {
    ids.Comment("ScreenState values.");
    SCREEN(Main);
    SCREEN(FrequencyAnalyzer);
    SCREEN(RegressionAnalyzer);
    SCREEN(ConjunctionAnalyzer);
    SCREEN(OverdueChart);
    SCREEN(FrequencyChartSelectDate);
    SCREEN(Patterns);
    SCREEN(EnterDataSelectDate);
    SCREEN(ArchivesSelectDate);
    SCREEN(SkippingHabitTable);
    SCREEN(RandomGenerator);
    SCREEN(FrequencyChart);
    SCREEN(TrendGraph);
    SCREEN(EnterNewData);
    SCREEN(CheckTicket);

    ids.Comment("Child ids of push buttons.");
    CHILD(FrequencyAnalyses);
    CHILD(RegressionAnalyses);
    CHILD(ConjunctionAnalyses);
    CHILD(OverdueChart);
    CHILD(FrequencyChart);
    CHILD(Patterns);
    CHILD(EnterData);
    CHILD(ArchivesAndTrend);
    CHILD(SkippingHabitTable);
    CHILD(RandomGenerator);
    CHILD(FirstScreenButton);
    CHILD(LastScreenButton);
    CHILD(SaveNewData);
    CHILD(ExitProgram);
    CHILD(Exit);
    CHILD(NumberDown);
    CHILD(NumberUp);
    CHILD(ExitSecondLevel);
    CHILD(GenerateRandomNumbers);
    CHILD(OpenSecondLevel);
    CHILD(OneDrawBack);
    CHILD(OneDrawAhead);
    CHILD(EightDrawsBack);
    CHILD(EightDrawsAhead);
    CHILD(FirstEnteredDraw);
    CHILD(LastEnteredDraw);
    CHILD(TwoYears);
    CHILD(OneYear);
    CHILD(SixMonths);
    CHILD(ThreeMonths);
    CHILD(SixWeeks);
    CHILD(FirstPeriodButton);
    CHILD(LastPeriodButton);
    CHILD(ClearTicket);

    ids.Comment("Menu commands; a family's k-th item goes through its first command.");
    COMMAND(About);
    COMMAND(FrequencyAnalyzerHelp);
    COMMAND(RegressionAnalyzerHelp);
    COMMAND(ConjunctionAnalyzerHelp);
    COMMAND(OverdueChartHelp);
    COMMAND(FrequencyChartHelp);
    COMMAND(PatternsHelp);
    COMMAND(EnterDataHelp);
    COMMAND(ArchivesHelp);
    COMMAND(SkippingHabitTableHelp);
    COMMAND(RandomGeneratorHelp);
    COMMAND(FirstMainHelp);
    COMMAND(LastMainHelp);
    COMMAND(FrequencyChartSelectDateHelp);
    COMMAND(FrequencyChartScreenHelp);
    COMMAND(EnterDataSelectDateHelp);
    COMMAND(EnterNewDataHelp);
    COMMAND(ArchivesSelectDateHelp);
    COMMAND(TrendGraphHelp);
    COMMAND(FirstTimePeriod);
    COMMAND(LastTimePeriod);
    COMMAND(FirstGoBack);
    COMMAND(LastGoBack);
    COMMAND(FirstGoForward);
    COMMAND(LastGoForward);
    COMMAND(GoToDate);
    COMMAND(OpenRecord);
    COMMAND(UseDataFolderRecord);
    COMMAND(ImportResultsFile);
    COMMAND(ExportRecord);
    COMMAND(UndoLastSave);
    COMMAND(Print);
    COMMAND(RecordMenuHelp);
    COMMAND(FirstRecentRecord);
    COMMAND(LastRecentRecord);
    COMMAND(CheckTicket);
    COMMAND(TicketHelp);
    COMMAND(FirstNumberToTest);
    COMMAND(LastNumberToTest);
    COMMAND(IsThisBeyondChance);
    COMMAND(ShowFairRange);
    COMMAND(UseSimulatedFairRecord);

    ids.Comment("The dialogs' buttons: the period's OK and Cancel, and those a dialog names.");
    ids.Named("IDOK", platform::IDOK);
    ids.Named("IDCANCEL", platform::IDCANCEL);
    ids.Named("MESSAGE_OK", shell::kMessageOk);
    ids.Named("MESSAGE_CANCEL", shell::kMessageCancel);
    ids.Named("GO_TO_DATE_OK", shell::kGoToDateOk);
    ids.Named("GO_TO_DATE_CANCEL", shell::kGoToDateCancel);
    ids.Named("IMPORT_BUTTON", shell::kImportButton);
    ids.Named("IMPORT_CANCEL", shell::kCancelButton);
    ids.Named("REPLACE_BUTTON", entry::kReplaceButton);
    ids.Named("REPLACE_CANCEL", entry::kCancelButton);

    ids.Comment("The middle of number a's cell, \"x y\": on the data-entry grid, on the ticket's.");
    ids.Cells("ENTRY_CELL_CENTRE", entry::CellCentre);
    ids.Cells("TICKET_CELL_CENTRE", analyses::CellCentre);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_ids FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::trunc);
    out << "# The program's ids for the end-to-end scripts, written by the build: never edit.\n";
    IdsFile ids(out);
    WriteIds(ids);
    out.close();
    if (!out) {
        std::cerr << "write_ids: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
