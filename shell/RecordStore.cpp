#include "shell/RecordStore.h"

namespace shell {

namespace {
RecordStore* installed = nullptr;
}  // namespace

void SetRecordStore(RecordStore* store) {
    installed = store;
}

RecordStore* CurrentRecordStore() {
    return installed;
}

}  // namespace shell
