#pragma once
// A clean end on SIGTERM and SIGINT: the signal only notes itself (through a pipe the event
// loop watches), then the program ends as closing the main window would: an open dialog
// first, then the windows, then the loop, so the instance lock and the data are released
// in order. The process then exits with 128 + the signal's number.
namespace platform {

// Installs the handlers; call once, after the Qt application object exists. A signal that
// was ignored when the program started is left ignored.
void EndRunOnTerminationSignals();

// The signal that ended the run, 0 when none did.
int TerminationSignal();

}  // namespace platform
