#pragma once

// Reads the rest of a lookup's rows in the background. It leaves one message at a time for the provider's thread:
// pages, each of which has been answered before the next is left, and then the end. While the provider holds a page,
// the thread reads the next one into a page of its own. It never touches the provider, and the provider touches the
// page it was left until it answers, and the transport only for what was settled before the first page, or after the
// thread has ended.

#include "dataaccess/provider/ConnectionTransport.h"

#include <QEvent>

#include <condition_variable>

namespace korvale {

class TVoFetchThread {
public:
    static constexpr int PageSize = 80;

    enum class TMessage { None, RowPage, FetchEnd };

    /// With `rowLimit` the fetch stops at the page that reaches it, if more rows have been counted.
    /// `receiver`, if any, is posted a WakeEvent for each message. End it with Join or Abandon.
    static std::shared_ptr<TVoFetchThread> Start(
        std::unique_ptr<TVoConnectionTransport> transport, std::optional<int> rowLimit, QObject* receiver);
    static QEvent::Type WakeEvent();

    qint64 FetchId() const { return FFetchId; }
    /// The message that is waiting. A page is told of once; the end stays.
    TMessage TakeMessage();
    /// Without a limit, or false when it passes.
    bool WaitForMessage(std::optional<std::chrono::milliseconds> limit = {});

    TVoConnectionTransport& Transport() { return *FTransport; }
    /// The page that was left, until it is answered.
    const TRowStore& Page() const { return FLeftPage; }
    /// Whether it holds the first rows of the statement: no others were fetched before it.
    bool IsFirstPage() const { return FLeftPageIsFirst; }
    void AcceptPage();
    /// Ends the fetch, with this as its error.
    void RejectPage(std::exception_ptr error);
    /// No page follows, and a running statement is ended on the server. Returns at once.
    void Cancel();

    // After the end

    /// Null for a fetch that ended well or was cancelled.
    std::exception_ptr Error() const { return FError; }
    bool StoppedAtLimit() const { return FStoppedAtLimit; }
    void Join() { FThread.join(); }

    /// Leaves a cancelled fetch to end and to release its connection by itself.
    void Abandon();

private:
    enum class TWire { Idle, Executing, Reading };

    TVoFetchThread(std::unique_ptr<TVoConnectionTransport> transport, std::optional<int> rowLimit, QObject* receiver);

    void Execute();
    void FetchPages();
    bool ReadPage();
    bool SendPage();
    /// Under the lock. Returns whether the fetch goes on.
    bool AwaitAnswer(std::unique_lock<std::mutex>& lock);
    void Post(TMessage message);
    bool SetWire(TWire wire);
    void InterruptStatement();

    std::unique_ptr<TVoConnectionTransport> FTransport;
    const qint64 FFetchId;
    std::optional<int> FRowLimit;
    /// The one being read.
    TRowStore FPage;
    TRowStore FLeftPage;
    bool FLeftPageIsFirst = false;
    bool FStoppedAtLimit = false;
    std::thread FThread;

    std::mutex FLock;
    std::condition_variable FChanged;
    QObject* FReceiver;
    TMessage FMessage = TMessage::None;
    bool FAwaitsAnswer = false;
    bool FCancelled = false;
    /// The thread is inside the client, where only the server's answer to a cancel gets it out.
    TWire FWire = TWire::Idle;
    std::thread FInterrupter;
    std::exception_ptr FError;
};

} // namespace korvale
