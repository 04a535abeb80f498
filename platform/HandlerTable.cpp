#include "platform/HandlerTable.h"

namespace platform {

const Handler* HandlerTable::Find(KeyKind kind, int number) const {
    for (const HandlerTable* table = this; table != nullptr; table = table->base_) {
        for (const HandlerEntry& entry : table->entries_) {
            if (entry.kind == kind && number >= entry.first && number <= entry.last) {
                return &entry.handler;
            }
        }
    }
    return nullptr;
}

}  // namespace platform
