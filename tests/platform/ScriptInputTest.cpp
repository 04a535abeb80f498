// Reading a script from a pipe: lines that come in pieces, a line too long, a last line
// without a line feed, and the call back once a line has come while the reader waited.
#include "platform/ScriptInput.h"

#include <unistd.h>

#include <gtest/gtest.h>
#include <QTest>

#include <sstream>
#include <string>
#include <vector>

#include "platform/ScriptLine.h"

namespace {

using platform::ScriptInput;
using Next = ScriptInput::Next;

class ScriptPipe : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(pipe(ends_), 0); }
    void TearDown() override {
        Close();
        close(ends_[0]);
    }
    void Write(const std::string& text) {
        ASSERT_EQ(write(ends_[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void Close() {
        if (ends_[1] >= 0)
            close(ends_[1]);
        ends_[1] = -1;
    }
    // Every line the input gives until it must wait or ends; `last` says which.
    static std::vector<std::string> Drain(ScriptInput& input, Next& last) {
        std::vector<std::string> lines;
        std::string line;
        while ((last = input.NextLine(line)) == Next::Line)
            lines.push_back(line);
        return lines;
    }
    int ends_[2] = {-1, -1};
};

TEST_F(ScriptPipe, GivesWholeLinesAndWaitsForTheRest) {
    const auto input = ScriptInput::FromDescriptor(ends_[0]);
    Next last;
    EXPECT_TRUE(Drain(*input, last).empty());
    EXPECT_EQ(last, Next::Wait);
    Write("button 1001\nsta");
    EXPECT_EQ(Drain(*input, last), std::vector<std::string>{"button 1001"});
    EXPECT_EQ(last, Next::Wait);
    Write("te\n\nquit");
    EXPECT_EQ(Drain(*input, last), (std::vector<std::string>{"state", ""}));
    EXPECT_EQ(last, Next::Wait);
    Close();
    EXPECT_EQ(Drain(*input, last), std::vector<std::string>{"quit"});
    EXPECT_EQ(last, Next::End);
}

TEST_F(ScriptPipe, CutsALongLineAsAFileIsCut) {
    const std::string text = std::string(3 * platform::kMaximumScriptLineLength, 'x') + "\nstate\n";
    std::istringstream file(text);
    const auto fromFile = ScriptInput::FromStream(file);
    const auto fromPipe = ScriptInput::FromDescriptor(ends_[0]);
    Write(text);
    Close();
    Next fileLast, pipeLast;
    const std::vector<std::string> lines = Drain(*fromFile, fileLast);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), platform::kMaximumScriptLineLength + 1);
    EXPECT_EQ(Drain(*fromPipe, pipeLast), lines);
    EXPECT_EQ(fileLast, Next::End);
    EXPECT_EQ(pipeLast, Next::End);
}

TEST_F(ScriptPipe, CallsBackOnceALineHasCome) {
    const auto input = ScriptInput::FromDescriptor(ends_[0]);
    std::string line;
    ASSERT_EQ(input->NextLine(line), Next::Wait);
    int calls = 0;
    input->WhenReadable([&] { ++calls; });
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    Write("state\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 60'000));
    EXPECT_EQ(input->NextLine(line), Next::Line);
    EXPECT_EQ(line, "state");
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

}  // namespace
