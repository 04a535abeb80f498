#include "shell/SharedState.h"

namespace shell {

SharedState& State() {
    static SharedState state;
    return state;
}

void ResetState(history::DrawHistory history) {
    State() = SharedState{};
    State().History = std::move(history);
}

void MarkDrawSource(int drawIndex, history::DrawSource source) {
    std::vector<history::DrawSource>& sources = State().DrawSources;
    if (sources.size() != State().History.DrawArchive.size() || drawIndex < 0 ||
        static_cast<std::size_t>(drawIndex) > sources.size())
        return;
    if (static_cast<std::size_t>(drawIndex) == sources.size())
        sources.push_back(source);
    else
        sources[static_cast<std::size_t>(drawIndex)] = source;
}

bool IsReconstructedDraw(int drawIndex) {
    const std::vector<history::DrawSource>& sources = State().DrawSources;
    return drawIndex >= 0 && static_cast<std::size_t>(drawIndex) < sources.size() &&
           sources[static_cast<std::size_t>(drawIndex)] == history::DrawSource::Reconstructed;
}

}  // namespace shell
