#pragma once
// The program's exit codes, the one list of them: main() returns them, and so does a script
// run through the script runner. What each means is also told in the README and in --help.

namespace base {

constexpr int kExitDone = 0;
constexpr int kExitError = 1;           // a failure: an unreadable record, a failed write, a
                                        // script command not carried out
constexpr int kExitUsage = 2;           // a bad option or value, an unreadable script, a
                                        // malformed script line
constexpr int kExitAlreadyRunning = 3;  // a script run found another copy: it never ran
constexpr int kExitAfterSignal = 128;   // plus the signal's number: SIGTERM or SIGINT ended it

}  // namespace base
