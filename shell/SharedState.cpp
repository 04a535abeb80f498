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

}  // namespace shell
