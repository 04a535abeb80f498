#pragma once
// The program's window, or a --script run of it, from the display to the exit code: the
// desktop chosen before Qt starts, the Qt application in the classic look with the program's
// icon and system font, the record session opened (a second start brings the copy that holds
// the data folder or the record to the front instead), the screens and the record's store and
// commands installed, what became of the record told once the window is up, the script run.
#include <string>

#include "app/CommandLine.h"
#include "store/RememberedRecords.h"

namespace app {

// `argc` and `argv` are main()'s (the Qt application keeps them); `record` is the record file
// the run works on, in the data folder `dataDir`. The exit code of the run.
int RunWindow(int& argc, char** argv, const CommandLine& options, store::RecordFileChoice record,
              const std::string& dataDir);

}  // namespace app
