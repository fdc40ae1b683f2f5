/*
 * Turns SIGTERM and SIGHUP into a call of EndProgram(0) from the event loop. The socket pair is
 * shared by the whole file, so only one SessionSignals may exist at a time.
 */
#include "shell/sessionsignals.h"

#include "shell/programend.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int SessionEndSignals[] = {SIGTERM, SIGHUP};
int signalPipe[2] = {-1, -1}; // the handler writes into [0], the loop reads [1]

extern "C" void TellTheLoop(int signal) {
    // The interrupted code may be about to read errno, which write can change.
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = saved;
}
} // namespace

SessionSignals::SessionSignals(QObject* parent) : QObject(parent) {
    // On failure m_notifier stays null, the signals keep their previous handling and the
    // destructor does nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
        EndProgram(0);
    });
    struct sigaction action = {};
    action.sa_handler = TellTheLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : SessionEndSignals)
        ::sigaction(signal, &action, nullptr);
}

SessionSignals::~SessionSignals() {
    if (!m_notifier)
        return;
    // Handlers go first, so that no later signal writes to a closed descriptor.
    for (const int signal : SessionEndSignals)
        std::signal(signal, SIG_DFL);
    delete m_notifier;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}
