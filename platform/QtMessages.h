#pragma once
// Keeps the offscreen platform's notes about window operations it cannot do (raise, size
// hints) and the note on a missing runtime folder out of the program's output; every other
// Qt message passes through.

namespace platform {

void InstallQtMessageFilter();

}  // namespace platform
