#include "shell/ScriptState.h"

#include <string>

#include "shell/SharedState.h"

namespace shell {

namespace {

template <typename Numbers>
std::string Joined(const Numbers& numbers, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < numbers.size(); ++i) {
        if (!text.empty())
            text += ',';
        text += std::to_string(numbers[i]);
    }
    return text;
}

}  // namespace

platform::StateLines ScriptStateLines() {
    const SharedState& s = State();
    return {
        {"screen_state", std::to_string(s.ScreenState)},
        {"tested_number", std::to_string(s.TestedNumber)},
        {"time_period", std::to_string(s.TimePeriod)},
        {"draw_cursor", std::to_string(s.DrawCursor)},
        {"cursor_limit", std::to_string(s.CursorLimit)},
        {"entry_row", std::to_string(s.EntryRow)},
        {"total_draws", std::to_string(s.History.TotalDraws)},
        {"random_set", Joined(s.RandomSet, 0)},
        {"entry_numbers", Joined(s.EntryNumbers, 1)},
        {"selected_date_text", s.SelectedDateText},
        {"selected_draw_count_text", s.SelectedDrawCountText},
        {"ticket", Joined(s.Ticket, 0)},
    };
}

}  // namespace shell
