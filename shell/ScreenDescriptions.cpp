#include "shell/ScreenDescriptions.h"

#include "history/DrawCalendar.h"
#include "history/NumbersText.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace shell {

namespace {

std::string MainWindowDescription() {
    const SharedState& s = State();
    std::string text =
        "The Ohio 'Super Lotto' picture and eleven buttons: ten open the analysis and data "
        "screens, \"Exit Program\" ends the program.";
    if (s.History.TotalDraws > 0) {
        text += " The record holds " + std::to_string(s.History.TotalDraws) +
                " draws, the newest of " +
                history::FormatDrawDate(history::DateOfDraw(s.History.TotalDraws - 1)) + ".";
    }
    return text;
}

// The chosen draw as the date panel shows it: its date, its number and its numbers.
std::string DateSelectionDescription() {
    const SharedState& s = State();
    const int index = s.DrawCursor;
    std::string text = "Selected draw: " + history::FormatDrawDate(history::DateOfDraw(index)) +
                       ", draw " + std::to_string(index + 1) + " of " +
                       std::to_string(s.History.TotalDraws);
    if (index >= 0 && index < static_cast<int>(s.History.DrawArchive.size())) {
        text += "; numbers drawn: " +
                history::NumbersText(s.History.DrawArchive[static_cast<std::size_t>(index)]) + ".";
    } else {
        text += "; not drawn yet.";
    }
    return text;
}

}  // namespace

void RegisterShellDescriptions() {
    RegisterDescription(screen::Main, MainWindowDescription);
    for (const int state : {screen::FrequencyChartSelectDate, screen::EnterDataSelectDate,
                            screen::ArchivesSelectDate})
        RegisterDescription(state, DateSelectionDescription);
}

}  // namespace shell
