#pragma once
// The program's exit codes, and the one way a run that ends early says why: on standard
// error, after "tallyra: ". What each code means is listed in the README and in --help.
#include <string>

constexpr int kExitDone = 0;
constexpr int kExitError = 1;           // a failure: an unreadable record, a failed write
constexpr int kExitUsage = 2;           // a bad option or value, an unreadable script
constexpr int kExitAlreadyRunning = 3;  // a script run found another copy: it never ran
constexpr int kExitAfterSignal = 128;   // plus the signal's number: SIGTERM or SIGINT ended it

// Writes "tallyra: MESSAGE" on standard error and returns `code`.
int Fail(const std::string& message, int code);
