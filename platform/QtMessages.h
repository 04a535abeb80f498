#pragma once
// Keeps the offscreen platform's notes about window operations it cannot do (raise, size
// hints) and the note on a missing runtime folder out of the program's output; every other
// Qt message passes through. Qt's fatal message that no platform could start (after which Qt
// would abort) can be turned into the program's own end instead.
#include <functional>
#include <string>

namespace platform {

void InstallQtMessageFilter();

// On Qt's fatal message that its platform cannot start, `end` is called with the message's
// first line, and the process then ends at once with exit code 1 (nothing of the run is held
// yet: Qt says so while the application object is made).
void EndRunOnPlatformFailure(std::function<void(const std::string&)> end);

}  // namespace platform
