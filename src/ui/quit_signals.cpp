/*
 * Carries SIGTERM, SIGINT and SIGHUP from the signal handler onto the event loop. The handler
 * writes one byte into one end of a socket pair, and a notifier on the other end reads that byte
 * and emits quitRequested.
 */
#include "quit_signals.h"

#include <QSocketNotifier>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace aurelo {

#ifndef Q_OS_WIN
namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // Only async-signal-safe calls here: one byte into the pipe.
    const char byte = 1;
    // The byte goes into end 0, and the notifier reads it from end 1.
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
}

} // namespace
#endif

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
#ifndef Q_OS_WIN
    // If the pair cannot be made, no handler is installed and the signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_signalPipe[1], &byte, 1);
        Q_EMIT quitRequested();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the handler interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
#endif
}

QuitSignals::~QuitSignals()
{
#ifndef Q_OS_WIN
    // After the object is gone, a signal takes its default action again rather than writing to the
    // pair.
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
#endif
}

} // namespace aurelo
