#pragma once
// A per-class table that maps keys (child ids, command numbers, window messages) to
// handlers, falling back to the table of the parent class. It only finds handlers; routing
// a message to the right window is the Application's job.
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/Messages.h"

namespace platform {

enum class KeyKind { Child, Command, Message };

using Handler = std::function<void(Window& self, const Message& msg)>;

struct HandlerEntry {
    KeyKind kind;
    int first;  // the key, or the first of a range of keys
    int last;   // the last key of the range (== first for one key)
    Handler handler;
};

class HandlerTable {
  public:
    HandlerTable(const HandlerTable* base, std::initializer_list<HandlerEntry> entries)
        : base_(base), entries_(entries) {}

    // The handler for the key in this table, else in the base tables; null when none.
    const Handler* Find(KeyKind kind, int number) const;

  private:
    const HandlerTable* base_;
    std::vector<HandlerEntry> entries_;
};

// Entry builders that read like the table they describe.
inline HandlerEntry OnChild(int id, Handler h) {
    return {KeyKind::Child, id, id, std::move(h)};
}
inline HandlerEntry OnChildren(int first, int last, Handler h) {
    return {KeyKind::Child, first, last, std::move(h)};
}
inline HandlerEntry OnCommand(int id, Handler h) {
    return {KeyKind::Command, id, id, std::move(h)};
}
inline HandlerEntry OnCommands(int first, int last, Handler h) {
    return {KeyKind::Command, first, last, std::move(h)};
}
inline HandlerEntry OnMessage(int message, Handler h) {
    return {KeyKind::Message, message, message, std::move(h)};
}

}  // namespace platform
