#pragma once

// Runs the framework's threads: releases what a thread has bound when its work is done, and joins it afterwards,
// so that nobody has to keep a thread in order to end it.

#include <QtGlobal>

#include <functional>

namespace korvale {

class TThreadRunner {
public:
    using TRunId = quint64;

    /// `work` must not throw. It is destroyed on the new thread. Throws EOSError when no thread can be had.
    static TRunId Start(int threadGroup, std::function<void()> work);

    /// These return when the threads have ended, and never wait for the calling thread.
    static void WaitFor(TRunId run);
    static void WaitForGroup(int threadGroup);

    static bool RunsCurrentThread();
    /// Whether a thread has started and not yet ended, its objects released, whether it is registered or not.
    static bool AnyRunning();
};

} // namespace korvale
