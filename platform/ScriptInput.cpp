#include "platform/ScriptInput.h"

#include <poll.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

#include "platform/ScriptLine.h"

namespace platform {

ScriptInput::ScriptInput(int fd) : fd_(fd) {}

ScriptInput::~ScriptInput() = default;

ScriptInput::Next ScriptInput::NextLine(std::string& line) {
    while (lines_.empty()) {
        if (atEnd_) {
            if (partial_.empty())
                return Next::End;
            line = std::move(partial_);
            partial_.clear();
            return Next::Line;
        }
        if (!HasData())
            return Next::Wait;
        ReadChunk();
    }
    line = std::move(lines_.front());
    lines_.pop_front();
    return Next::Line;
}

void ScriptInput::WhenReadable(std::function<void()> callback) {
    callback_ = std::move(callback);
    if (!notifier_) {
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
            notifier_->setEnabled(false);
            if (auto callback = std::move(callback_))
                callback();
        });
    }
    notifier_->setEnabled(true);
}

// Whether a read would return at once: data, the end, or an error (a file always would).
bool ScriptInput::HasData() const {
    pollfd entry{fd_, POLLIN, 0};
    int ready;
    do {
        ready = poll(&entry, 1, 0);
    } while (ready < 0 && errno == EINTR);
    return ready != 0;
}

// Reads what is there (a pipe's read returns what it holds) into whole lines: a line feed
// ends a line; past the longest line plus one byte the rest of it is skipped.
void ScriptInput::ReadChunk() {
    char chunk[4096];
    ssize_t count;
    do {
        count = read(fd_, chunk, sizeof chunk);
    } while (count < 0 && errno == EINTR);
    if (count <= 0) {
        atEnd_ = true;
        return;
    }
    for (ssize_t i = 0; i < count; ++i) {
        if (chunk[i] == '\n') {
            lines_.push_back(std::move(partial_));
            partial_.clear();
        } else if (partial_.size() <= kMaximumScriptLineLength) {
            partial_ += chunk[i];
        }
    }
}

}  // namespace platform
