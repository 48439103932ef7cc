#pragma once

// Collects rows from any thread and writes them in batches on a thread of its own, since the host need not run
// an event loop. A batch that fails waits for the next turn. What is left is written when the writer ends.

#include "common/log/LogFile.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace korvale {

struct TLogTiming {
    std::chrono::milliseconds Interval{1000};
    std::chrono::milliseconds BusyTimeout{4000};
};

class TLogWriter {
public:
    explicit TLogWriter(const QString& fileName, TLogTiming timing = {});
    ~TLogWriter();
    Q_DISABLE_COPY_MOVE(TLogWriter)

    void Add(TLogRow row);

    // Returns 0, or the error code of the attempt.
    int Flush();

private:
    void Run();
    bool WaitForTurn();
    int WriteBatch() noexcept;

    const std::chrono::milliseconds FInterval;

    std::mutex FFileLock; // taken before FLock
    TLogFile FFile;

    std::mutex FLock;
    std::condition_variable FChanged;
    std::vector<TLogRow> FBuffer;
    bool FStopping = false;

    std::thread FThread;
};

} // namespace korvale
