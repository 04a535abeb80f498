// Reading a script from a pipe or a file: lines that come in pieces, a line too long, a last
// line without a line feed, and the call back once a line has come while the reader waited.
#include "platform/ScriptInput.h"

#include <unistd.h>

#include <gtest/gtest.h>
#include <QTest>

#include <cstdio>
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
    const auto input = std::make_unique<ScriptInput>(ends_[0]);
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

TEST_F(ScriptPipe, CutsALongLineInAPipeAndAFileAlike) {
    const std::string text = std::string(3 * platform::kMaximumScriptLineLength, 'x') + "\nstate";
    const std::vector<std::string> expected{
        std::string(platform::kMaximumScriptLineLength + 1, 'x'), "state"};
    Write(text);
    Close();
    ScriptInput fromPipe(ends_[0]);
    Next last;
    EXPECT_EQ(Drain(fromPipe, last), expected);
    EXPECT_EQ(last, Next::End);

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
    std::fflush(file);
    std::rewind(file);
    ScriptInput fromFile(fileno(file));
    EXPECT_EQ(Drain(fromFile, last), expected);
    EXPECT_EQ(last, Next::End);
    std::fclose(file);
}

TEST_F(ScriptPipe, CallsBackOnceALineHasCome) {
    const auto input = std::make_unique<ScriptInput>(ends_[0]);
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
