#pragma once

// The watchdog of one post: a thread that cancels the helper's request once the time-out has passed.

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace korvale {

class TnvHTTPSClientHelper;

class TSOAPFiskalAsync {
public:
    TSOAPFiskalAsync(TnvHTTPSClientHelper& request, std::chrono::milliseconds timeout);
    ~TSOAPFiskalAsync(); // Aborts, and waits for the thread.
    Q_DISABLE_COPY_MOVE(TSOAPFiskalAsync)

    // Tells the watchdog that the post has returned.
    void Abort();

private:
    void Execute(std::chrono::milliseconds timeout);

    TnvHTTPSClientHelper& FRequest;
    std::mutex FMutex;
    std::condition_variable FAbortedChanged;
    bool FAborted = false;
    std::thread FThread;
};

} // namespace korvale
