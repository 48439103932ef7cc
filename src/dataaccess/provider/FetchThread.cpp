#include "dataaccess/provider/FetchThread.h"

#include <QCoreApplication>

namespace korvale {

namespace {

// How long the server may hold up a cancelled fetch. A reader of rows is more often at work, so it gets longer.
constexpr std::chrono::milliseconds PatienceWithExecuting{300};
constexpr std::chrono::milliseconds PatienceWithReading{1500};

bool IsCancellation(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EMSError& failure) {
        return failure.IsCancellation();
    } catch (...) {
        return false;
    }
}

} // namespace

TVoFetchThread::TVoFetchThread(
    std::unique_ptr<TVoConnectionTransport> transport, std::optional<int> rowLimit, QObject* receiver)
    : FTransport(std::move(transport))
    , FFetchId(FTransport->FetchId)
    , FRowLimit(rowLimit)
    , FReceiver(receiver)
{
}

std::shared_ptr<TVoFetchThread> TVoFetchThread::Start(
    std::unique_ptr<TVoConnectionTransport> transport, std::optional<int> rowLimit, QObject* receiver)
{
    const std::shared_ptr<TVoFetchThread> fetch(new TVoFetchThread(std::move(transport), rowLimit, receiver));
    fetch->FThread = std::thread([fetch] { fetch->Execute(); });
    return fetch;
}

QEvent::Type TVoFetchThread::WakeEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

TVoFetchThread::TMessage TVoFetchThread::TakeMessage()
{
    const std::lock_guard lock(FLock);
    return FMessage == TMessage::RowPage ? std::exchange(FMessage, TMessage::None) : FMessage;
}

bool TVoFetchThread::WaitForMessage(std::optional<std::chrono::milliseconds> limit)
{
    const auto arrived = [this] { return FMessage != TMessage::None; };
    std::unique_lock lock(FLock);
    if (limit)
        return FChanged.wait_for(lock, *limit, arrived);
    FChanged.wait(lock, arrived);
    return true;
}

void TVoFetchThread::AcceptPage()
{
    {
        const std::lock_guard lock(FLock);
        FAwaitsAnswer = false;
    }
    FChanged.notify_all();
}

void TVoFetchThread::RejectPage(std::exception_ptr error)
{
    {
        const std::lock_guard lock(FLock);
        FError = std::move(error);
    }
    Cancel();
}

void TVoFetchThread::Cancel()
{
    const std::lock_guard lock(FLock);
    if (std::exchange(FCancelled, true))
        return;
    if (FMessage == TMessage::RowPage)
        FMessage = TMessage::None;
    if (FWire != TWire::Idle)
        FInterrupter = std::thread([this] { InterruptStatement(); });
    FChanged.notify_all();
}

void TVoFetchThread::Abandon()
{
    const std::lock_guard lock(FLock);
    FReceiver = nullptr;
    FThread.detach();
}

void TVoFetchThread::Execute()
{
    std::exception_ptr error;
    try {
        FetchPages();
    } catch (...) {
        error = std::current_exception();
    }
    SetWire(TWire::Idle);
    if (FInterrupter.joinable())
        FInterrupter.join();
    // The rows that came before a failure are good ones.
    if (error && FPage.RowCount() > 0)
        SendPage();
    FTransport->Execution.reset();

    // The end comes after the last page has been taken.
    std::unique_lock lock(FLock);
    AwaitAnswer(lock);
    FTransport->Dirty = error && !(FCancelled && IsCancellation(error));
    if (!FCancelled)
        FError = std::exchange(error, nullptr);
    Post(TMessage::FetchEnd);
}

void TVoFetchThread::FetchPages()
{
    const int fetchedBefore = FTransport->FetchedRowCount;
    if (!FTransport->Execution && SetWire(TWire::Executing))
        FTransport->Execute();
    for (bool more = true; more && SetWire(TWire::Reading);) {
        more = ReadPage();
        if (!SetWire(TWire::Idle) || !SendPage())
            return;
        const int fetched = FTransport->FetchedRowCount;
        if (more && FRowLimit && fetched - fetchedBefore >= *FRowLimit && fetched < FTransport->TotalRowCount) {
            FStoppedAtLimit = true;
            return;
        }
    }
}

/// Returns whether more rows may follow.
bool TVoFetchThread::ReadPage()
{
    if (FPage.ColumnCount() == 0)
        FPage = TRowStore(FTransport->Columns);
    return FTransport->Fetch(FPage, PageSize);
}

/// Returns whether the fetch goes on. An empty page is sent too: it may be the one that tells of the columns.
bool TVoFetchThread::SendPage()
{
    {
        std::unique_lock lock(FLock);
        if (!AwaitAnswer(lock))
            return false;
        std::swap(FPage, FLeftPage);
        FLeftPageIsFirst = FTransport->FetchedRowCount == FLeftPage.RowCount();
        FAwaitsAnswer = true;
        Post(TMessage::RowPage);
    }
    // The page that was answered last.
    FPage.Clear();
    return true;
}

bool TVoFetchThread::AwaitAnswer(std::unique_lock<std::mutex>& lock)
{
    FChanged.wait(lock, [this] { return !FAwaitsAnswer || FCancelled; });
    return !FCancelled;
}

/// Under the lock.
void TVoFetchThread::Post(TMessage message)
{
    FMessage = message;
    FChanged.notify_all();
    if (FReceiver)
        QCoreApplication::postEvent(FReceiver, new QEvent(WakeEvent())); // Qt takes the event over.
}

/// Returns whether the fetch goes on.
bool TVoFetchThread::SetWire(TWire wire)
{
    const std::lock_guard lock(FLock);
    FWire = FCancelled ? TWire::Idle : wire;
    if (FCancelled)
        FChanged.notify_all();
    return !FCancelled;
}

/// On a thread of its own, since a driver's cancel may wait for the server. It is repeated, because one that comes
/// just before the statement is sent has nothing to cancel. Even the first waits: FreeTDS can leave a reader asleep for
/// good if the cancel comes while that is at work, not waiting for the server. Such a reader soon cancels by itself.
void TVoFetchThread::InterruptStatement()
{
    std::unique_lock lock(FLock);
    const auto patience = FWire == TWire::Executing ? PatienceWithExecuting : PatienceWithReading;
    while (!FChanged.wait_for(lock, patience, [this] { return FWire == TWire::Idle; })) {
        lock.unlock();
        FTransport->Client().Cancel();
        lock.lock();
    }
}

} // namespace korvale
