#include "platform/ScriptInput.h"

#include <poll.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <deque>

#include "platform/ScriptLine.h"

namespace platform {

namespace {

// Adds byte `c` to the line being read: a line feed ends it; past the longest line plus one
// byte the rest is skipped.
bool TakeByte(char c, std::string& partial) {
    if (c == '\n')
        return true;
    if (partial.size() <= kMaximumScriptLineLength)
        partial += c;
    return false;
}

class StreamInput : public ScriptInput {
  public:
    explicit StreamInput(std::istream& stream) : stream_(stream) {}

    Next NextLine(std::string& line) override {
        line.clear();
        bool any = false;
        for (int c = stream_.get(); c != std::istream::traits_type::eof(); c = stream_.get()) {
            any = true;
            if (TakeByte(static_cast<char>(c), line))
                return Next::Line;
        }
        return any ? Next::Line : Next::End;
    }

    void WhenReadable(std::function<void()> callback) override { callback(); }

  private:
    std::istream& stream_;
};

class DescriptorInput : public ScriptInput {
  public:
    explicit DescriptorInput(int fd) : fd_(fd) {}

    Next NextLine(std::string& line) override {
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

    void WhenReadable(std::function<void()> callback) override {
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

  private:
    // Whether a read would return at once: data, the end, or an error.
    bool HasData() const {
        pollfd entry{fd_, POLLIN, 0};
        int ready;
        do {
            ready = poll(&entry, 1, 0);
        } while (ready < 0 && errno == EINTR);
        return ready != 0;
    }

    // Reads what is there (a pipe's read returns what it holds) into whole lines. A read
    // error ends the input, as the end of a stream would.
    void ReadChunk() {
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
            if (TakeByte(chunk[i], partial_)) {
                lines_.push_back(std::move(partial_));
                partial_.clear();
            }
        }
    }

    int fd_;
    std::deque<std::string> lines_;  // whole lines read and not yet taken
    std::string partial_;            // the line under way (empty: none)
    bool atEnd_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> callback_;
};

}  // namespace

std::unique_ptr<ScriptInput> ScriptInput::FromStream(std::istream& stream) {
    return std::make_unique<StreamInput>(stream);
}

std::unique_ptr<ScriptInput> ScriptInput::FromDescriptor(int fd) {
    return std::make_unique<DescriptorInput>(fd);
}

}  // namespace platform
