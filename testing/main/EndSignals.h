#pragma once

// The stand-in servers run as programs until they are told to end, by SIGTERM or SIGINT.

#include <csignal>

#include <pthread.h>

namespace korvale {

/// Blocks both signals in this thread and in the threads that it starts afterwards, so that only Wait takes them.
/// Make it before the first thread.
class TEndSignals {
public:
    TEndSignals()
    {
        sigemptyset(&FSignals);
        sigaddset(&FSignals, SIGTERM);
        sigaddset(&FSignals, SIGINT);
        pthread_sigmask(SIG_BLOCK, &FSignals, nullptr);
    }

    /// Returns when one of them arrives: 0, or the error number of the wait.
    int Wait() const
    {
        int received = 0;
        return sigwait(&FSignals, &received);
    }

private:
    sigset_t FSignals{};
};

} // namespace korvale
