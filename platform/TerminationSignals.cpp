#include "platform/TerminationSignals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

#include "platform/Application.h"

namespace platform {

namespace {

int pipeEnds[2] = {-1, -1};
volatile std::sig_atomic_t received = 0;

void OnSignal(int signal) {
    received = signal;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

}  // namespace

void EndRunOnTerminationSignals() {
    if (pipeEnds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds) != 0)
        return;
    auto* notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte = 0;
        if (::read(pipeEnds[1], &byte, 1) == 1)
            Application::Instance().EndRun(128 + byte);
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a script read waiting on its input returns, and the run can end.
    action.sa_flags = 0;
    for (const int signal : {SIGTERM, SIGINT}) {
        // A signal ignored when the program started stays ignored (a shell does so for
        // SIGINT in the programs it starts in the background).
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

int TerminationSignal() {
    return received;
}

}  // namespace platform
