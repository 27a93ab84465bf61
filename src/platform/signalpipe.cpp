/*
 * Brings POSIX signals into the Qt event loop through a UNIX socket pair. The first listen()
 * creates the pair, claims the single global write end for this object, and connects a socket
 * notifier on the read end. Each listen() then installs one handler for the given signals. The
 * handler writes the signal number as one byte, and the notifier reads it back and emits
 * received(). The destructor restores the default actions and releases the claim, so that another
 * object can listen afterwards.
 */
#include "signalpipe.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler can reach nothing but this: the write end of the listening object's pair.
std::atomic<int> writeEnd{-1};
// Only lock-free atomics may be touched from inside a signal handler.
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free fd");

void onSignal(int signalNumber)
{
    const int fd = writeEnd.load();
    // The number travels as a single byte, so it is sent modulo 256.
    const unsigned char c = static_cast<unsigned char>(signalNumber);
    if (fd >= 0) {
        // The result is ignored because there is nothing else the handler could do.
        [[maybe_unused]] const ssize_t n = ::write(fd, &c, 1);
    }
}

} // namespace

SignalPipe::SignalPipe(QObject *parent) : QObject(parent)
{
}

SignalPipe::~SignalPipe()
{
    // An object that never got its pair has no handler installed and nothing to release.
    if (m_fd[1] < 0)
        return;
    // With nobody listening, the signals get their default action back: they end the program.
    for (int signalNumber : std::as_const(m_signals))
        std::signal(signalNumber, SIG_DFL);
    int mine = m_fd[1];
    // The global write end is cleared only if it still holds this object's descriptor.
    writeEnd.compare_exchange_strong(mine, -1);
    ::close(m_fd[0]);
    ::close(m_fd[1]);
}

bool SignalPipe::listen(std::initializer_list<int> signalNumbers)
{
    // Later calls reuse the existing pair and only add signals.
    if (m_fd[1] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, m_fd) != 0)
            return false;
        int none = -1;
        // Takes the global write end only when no other object holds it; otherwise the new pair is
        // closed and listening is refused.
        if (!writeEnd.compare_exchange_strong(none, m_fd[1])) {
            ::close(m_fd[0]);
            ::close(m_fd[1]);
            m_fd[0] = m_fd[1] = -1;
            return false;
        }
        m_notifier = new QSocketNotifier(m_fd[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            unsigned char c = 0;
            // One byte is read per activation, giving one signal number each time.
            if (::read(m_fd[0], &c, 1) == 1)
                emit received(c);
        });
    }
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // With SA_RESTART, system calls interrupted by the signal resume instead of failing with
    // EINTR.
    sa.sa_flags = SA_RESTART;
    for (int signalNumber : signalNumbers) {
        // Stops at the first signal that cannot be set. The signals set before it stay installed
        // and recorded, so the destructor still resets them.
        if (::sigaction(signalNumber, &sa, nullptr) != 0)
            return false;
        m_signals.append(signalNumber);
    }
    return true;
}

#else

SignalPipe::SignalPipe(QObject *parent) : QObject(parent)
{
}
SignalPipe::~SignalPipe() = default;

bool SignalPipe::listen(std::initializer_list<int>)
{
    return false;
}

#endif
