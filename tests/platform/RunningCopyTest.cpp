// The word between two copies: a second start's request reaches the running copy with the
// launcher's activation token, also through a socket path too long for a socket address;
// anything else a peer sends raises nothing.
#include "platform/RunningCopy.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::RunningCopy;

// Asks from another thread, as a second copy would from another process, while this one's
// event loop answers.
void Ask(const std::string& socket, const std::string& token) {
    auto answer = std::async(std::launch::async,
                             [&] { return RunningCopy::AskToComeToFront(socket, token); });
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents();
    EXPECT_TRUE(answer.get()) << socket;
    QCoreApplication::processEvents();
}

TEST(RunningCopy, ASecondStartBringsTheRunningCopyForwardWithItsToken) {
    const QTemporaryDir base;
    // Too long for a socket's address (108 bytes): reached through its folder.
    const std::string deep =
        base.path().toStdString() + "/" + std::string(60, 'd') + "/" + std::string(60, 'e');
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(deep)));
    for (const std::string& folder : {base.path().toStdString(), deep}) {
        SCOPED_TRACE(folder);
        std::vector<std::string> asked;
        RunningCopy running;
        ASSERT_TRUE(running.Listen(folder, [&](const std::string& t) { asked.push_back(t); }));
        const std::string socket = RunningCopy::SocketPathOf(folder);
        Ask(socket, "");
        Ask(socket, "kwin-token_42");
        // A token that is no token (a blank in it) is not passed on.
        Ask(socket, "two words");
        EXPECT_EQ(asked, (std::vector<std::string>{"", "kwin-token_42", ""}));
    }
}

// Sends `bytes` to the socket and waits for the running copy to hang up.
void Send(const std::string& socket, const std::string& bytes) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socket.c_str(), socket.size() + 1);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::shutdown(fd, SHUT_WR);
    char ignored;
    QElapsedTimer waited;
    waited.start();
    while (::recv(fd, &ignored, 1, MSG_DONTWAIT) != 0 && waited.elapsed() < 60'000)
        QCoreApplication::processEvents();
    ::close(fd);
}

TEST(RunningCopy, AnythingButTheRequestRaisesNothing) {
    const QTemporaryDir folder;
    int raised = 0;
    RunningCopy running;
    ASSERT_TRUE(running.Listen(folder.path().toStdString(), [&](const std::string&) { ++raised; }));
    const std::string socket = RunningCopy::SocketPathOf(folder.path().toStdString());
    for (const std::string& bytes :
         {std::string("front"), std::string("front \n"), std::string("frontx\n"),
          std::string("front a b\n"), std::string("front \x01\n"), std::string("back\n"),
          "front " + std::string(RunningCopy::kLongestToken + 1, 't') + "\n",
          std::string(5000, 'f')}) {
        Send(socket, bytes);
    }
    EXPECT_EQ(raised, 0);
    Send(socket, "front t\n");
    EXPECT_EQ(raised, 1);
}

TEST(RunningCopy, OnlyASocketOfThisUsersIsAsked) {
    const QTemporaryDir folder;
    const std::string file = folder.filePath("tallyra.socket").toStdString();
    // A plain file where the socket should be: not asked, whatever it is.
    ASSERT_TRUE(QFile(QString::fromStdString(file)).open(QIODevice::WriteOnly));
    EXPECT_FALSE(RunningCopy::AskToComeToFront(file, "", 0));
}

}  // namespace
