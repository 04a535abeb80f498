#include "shell/RecordCommands.h"

namespace shell {

namespace {
RecordCommands* installed = nullptr;
}  // namespace

void SetRecordCommands(RecordCommands* commands) {
    installed = commands;
}

RecordCommands* CurrentRecordCommands() {
    return installed;
}

}  // namespace shell
