#include "common/log/LogWriter.h"

#include "platform/Process.h"

namespace korvale {

TLogWriter::TLogWriter(const QString& fileName, TLogTiming timing)
    : FInterval(timing.Interval)
    , FFile(fileName, timing.BusyTimeout)
{
    KeepLibraryLoadedForThreads();
    FThread = std::thread(&TLogWriter::Run, this);
}

TLogWriter::~TLogWriter()
{
    {
        const std::scoped_lock lock(FLock);
        FStopping = true;
    }
    FChanged.notify_one();
    FThread.join();

    // A process that exits on Windows has its threads killed first, perhaps in the middle of a write.
    if (const std::unique_lock file(FFileLock, std::try_to_lock); file && !FBuffer.empty())
        WriteBatch();
}

void TLogWriter::Add(TLogRow row)
{
    const std::scoped_lock lock(FLock);
    FBuffer.push_back(std::move(row));
    if (FBuffer.size() == 1)
        FChanged.notify_one();
}

int TLogWriter::Flush()
{
    const std::scoped_lock file(FFileLock);
    return WriteBatch();
}

void TLogWriter::Run()
{
    {
        const std::scoped_lock file(FFileLock);
        FFile.Write({}); // creates the file
    }
    while (WaitForTurn())
        Flush();
}

// A turn comes one interval after there is something to write.
bool TLogWriter::WaitForTurn()
{
    std::unique_lock lock(FLock);
    FChanged.wait(lock, [this] { return FStopping || !FBuffer.empty(); });
    return !FChanged.wait_for(lock, FInterval, [this] { return FStopping; });
}

// The rows leave the buffer only once they are in the file.
int TLogWriter::WriteBatch() noexcept
try {
    std::unique_lock lock(FLock);
    const std::vector<TLogRow> batch = FBuffer;
    lock.unlock();

    const int result = FFile.Write(batch);
    lock.lock();
    if (result == 0)
        FBuffer.erase(FBuffer.begin(), FBuffer.begin() + std::ssize(batch));
    return result;
} catch (const std::exception&) {
    return 1;
}

} // namespace korvale
