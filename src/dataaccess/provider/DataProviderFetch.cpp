// The provider's side of the background fetch. A notification may run an event loop, close the provider or even
// destroy it, so a page is answered before anybody is told of it, and a fetch leaves the list before its end is told.

#include "dataaccess/provider/DataProvider.h"

#include "common/log/Log.h"
#include "common/ui/UserInterface.h"
#include "dataaccess/provider/FetchThread.h"
#include "dataaccess/provider/OpenWatch.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace korvale {

using enum TVoFetchThread::TMessage;

namespace {

constexpr std::chrono::seconds PatienceWithCancel{6};
constexpr std::chrono::milliseconds WaitSlice{100};

void RouteError(const std::exception_ptr& error, const TVoConnectionTransport& transport, const TVoErrorEvent& onError)
{
    const EVoDataProviderError wrapped = EVoDataProviderError::CreateFrom(error);
    bool carryOn = false;
    if (onError)
        onError(transport.Connection.get(), transport.FetchId, wrapped, carryOn);
    if (!carryOn)
        throw wrapped;
}

void ShowError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        // Ends an operation in silence.
    } catch (const std::exception& failure) {
        AddToLogError(failure, nullptr, u"TVoDataProvider"_s);
        UserInterface()->MessageDialog(ExceptionMessage(failure), TMsgDlgType::mtError, TMsgDlgBtn::mbOK, 0);
    }
}

} // namespace

/// A wait inside another, which a notification or an event may start, ends them all when the provider goes.
struct TVoDataProvider::TWait {
    int Count;
    TWait* Outer;
    QEventLoop Loop = QEventLoop();
    std::exception_ptr Error = nullptr;
    /// The rows have come or an error: anything else that ends the loop is a quit.
    bool IsOver = false;
};

bool TVoDataProvider::AwaitsRows(int count) const
{
    return FIsFetching && !FFetches.empty() && FRows.RecordCount() < count;
}

void TVoDataProvider::WaitForRows(int count)
{
    const QCoreApplication* application = QCoreApplication::instance();
    const bool hasEvents =
        application && application->thread() == QThread::currentThread() && thread() == QThread::currentThread();
    hasEvents ? WaitWithEvents(count) : WaitWithoutEvents(count);
}

void TVoDataProvider::WaitWithoutEvents(int count)
{
    const QPointer<TVoDataProvider> alive(this);
    while (AwaitsRows(count)) {
        const std::shared_ptr<TVoFetchThread> fetch = FFetches.back();
        fetch->WaitForMessage();
        HandleMessage(fetch);
        if (!alive)
            Abort();
    }
}

/// The fetch's wake events end each slice at once; the slices only make sure of a fetch that has nobody to wake.
void TVoDataProvider::WaitWithEvents(int count)
{
    if (!AwaitsRows(count))
        return;
    TWait wait{count, FWait};
    FWait = &wait;
    const QPointer<TVoDataProvider> alive(this);
    QTimer slices;
    slices.callOnTimeout(this, [this] { TakeMessagesWhileWaiting(); });
    slices.start(WaitSlice);
    TakeMessagesWhileWaiting();
    // Ends early when the application quits, which tells every running loop, or has quit and not yet ended its own.
    if (alive && !wait.IsOver)
        wait.Loop.exec();
    // Nothing may touch the provider on the way out once it is gone, and its waits ended with it.
    if (!alive)
        Abort();
    FWait = wait.Outer;
    // The one outside may have been reached meanwhile.
    if (FWait)
        QCoreApplication::postEvent(this, new QEvent(TVoFetchThread::WakeEvent())); // Qt takes the event over.
    if (wait.Error)
        std::rethrow_exception(wait.Error);
    // The operation that waits ends at a quit, which stays for the loops outside.
    if (!wait.IsOver)
        Abort();
}

/// For the innermost wait, which an error ends and raises, as it would without events.
void TVoDataProvider::TakeMessagesWhileWaiting()
{
    TWait& wait = *FWait;
    const QPointer<TVoDataProvider> alive(this);
    try {
        TakeNewestMessage();
    } catch (...) {
        wait.Error = std::current_exception();
    }
    if (alive && (wait.Error || !AwaitsRows(wait.Count))) {
        wait.IsOver = true;
        wait.Loop.exit();
    }
}

void TVoDataProvider::TakeNewestMessage()
{
    DropCancelledFetches();
    if (!FFetches.empty())
        HandleMessage(std::shared_ptr(FFetches.back()));
}

void TVoDataProvider::EndWaits()
{
    for (TWait* wait = FWait; wait; wait = wait->Outer)
        wait->Loop.exit();
}

/// The event only wakes the provider, and one too many does no harm: all that a fetch has to say is read under its
/// lock.
void TVoDataProvider::customEvent(QEvent*)
{
    if (FWait) {
        TakeMessagesWhileWaiting();
        return;
    }
    const QPointer<TVoDataProvider> alive(this);
    try {
        TakeNewestMessage();
    } catch (...) {
        if (alive)
            ReportUnhandled(std::current_exception());
    }
}

void TVoDataProvider::CancelFetch()
{
    ++FLastFetchId;
    if (!FFetches.empty())
        FFetches.back()->Cancel();
}

/// Frees the threads and connections of those that have ended, and whose end nobody waits to hear of.
void TVoDataProvider::DropCancelledFetches()
{
    std::erase_if(FFetches, [this](const std::shared_ptr<TVoFetchThread>& fetch) {
        const bool isOver = fetch->FetchId() != FLastStartedFetchId && fetch->TakeMessage() == FetchEnd;
        if (isOver)
            fetch->Join();
        return isOver;
    });
}

void TVoDataProvider::AwaitCancelledFetches()
{
    const QDeadlineTimer deadline(PatienceWithCancel);
    for (const std::shared_ptr<TVoFetchThread>& fetch : std::exchange(FFetches, {})) {
        fetch->Cancel();
        if (fetch->WaitForMessage(std::chrono::milliseconds(deadline.remainingTime())))
            fetch->Join();
        else
            fetch->Abandon();
    }
}

/// A cancelled fetch has no page waiting, so a page is always one of the present result.
void TVoDataProvider::HandleMessage(const std::shared_ptr<TVoFetchThread>& fetch)
{
    const TVoFetchThread::TMessage message = fetch->TakeMessage();
    if (message == RowPage)
        TakePage(*fetch);
    else if (message == FetchEnd)
        EndFetch(fetch);
}

void TVoDataProvider::TakePage(TVoFetchThread& fetch)
{
    const TVoConnectionTransport& transport = fetch.Transport();
    const int total = transport.TotalRowCount;
    const bool reliable = transport.Reliable;
    const int added = fetch.Page().RowCount();
    const bool isFirst = fetch.IsFirstPage();
    try {
        if (isFirst)
            CreateStructure(transport.Columns);
        FRows.AddPage(fetch.Page());
    } catch (...) {
        fetch.RejectPage(std::current_exception());
        FRows.Cancel();
        return;
    }
    fetch.AcceptPage();

    const TVoOpenWatch open(*this, FLastFetchId);
    const auto hasNews = [&] { return added > 0 && open.Holds(); };
    if (isFirst && hasNews())
        AnnounceStart(total, added, reliable);
    if (hasNews())
        AnnounceRows(added);
    if (hasNews())
        Progress(fetch.FetchId(), FRows.RecordCount(), total, reliable);
}

/// The connection goes back to its pool with the last reference to `fetch`, which is the caller's.
void TVoDataProvider::EndFetch(const std::shared_ptr<TVoFetchThread>& fetch)
{
    fetch->Join();
    std::erase(FFetches, fetch);
    if (fetch->FetchId() != FLastStartedFetchId)
        return;
    FIsFetching = false;

    const QPointer<TVoDataProvider> alive(this);
    const TVoConnectionTransport& transport = fetch->Transport();
    const bool isCurrent = fetch->FetchId() == FLastFetchId;
    if (isCurrent && fetch->StoppedAtLimit())
        TVoFetchStoppedEvent(FLastParams.LookupHandle)(transport.FetchedRowCount, transport.TotalRowCount);
    if (alive)
        AnnounceEnd(fetch->FetchId(), FRows.RecordCount());
    if (alive && isCurrent && fetch->Error())
        RouteError(fetch->Error(), transport, TVoErrorEvent(OnError));
}

void TVoDataProvider::ReportUnhandled(const std::exception_ptr& error) const noexcept
{
    try {
        const auto handler = OnUnhandledException;
        handler ? handler(error) : ShowError(error);
    } catch (...) {
        // Nobody is left to tell, and nothing may pass into the event loop.
    }
}

} // namespace korvale
