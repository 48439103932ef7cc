#pragma once

// The base of the framework's worker threads, and the registry of them all.
//
//     TnvThreadBase::Create<TLoader>(false, arguments...);
//
// A running thread keeps its object alive, so one that nobody else holds is freed when it ends. What the thread has
// bound, such as its connections, is released at that moment too. Any thread may call the public operations.

#include "component/nvdatabase/threads/ThreadRunner.h"
#include "component/nvdatabase/threads/ThreadedObject.h"

#include <QVariant>

#include <exception>
#include <memory>

namespace korvale {

class TnvThreadBase {
public:
    /// Makes and registers a thread; the only way to get one that can run.
    template <typename TThread, typename... Arguments>
    static std::shared_ptr<TThread> Create(bool createSuspended, Arguments&&... arguments)
    {
        auto thread = std::make_shared<TThread>(std::forward<Arguments>(arguments)...);
        Register(thread, createSuspended);
        return thread;
    }

    virtual ~TnvThreadBase();
    Q_DISABLE_COPY_MOVE(TnvThreadBase)

    int ThreadGroup() const { return FThreadGroup; }
    /// 0 unless the thread is running.
    TThreadId ThreadID() const;
    QString ThreadDescription() const;
    void SetThreadDescription(const QString& description);
    QVariant CustomID() const;
    void SetCustomID(const QVariant& id);

    /// Starts a thread that was created suspended, or lets a suspended one go on.
    void Resume();
    /// The thread stops the next time that it asks Terminated.
    void Suspend();
    bool Suspended() const;
    /// Asks the thread to end. One that has not started will not execute. Until one that runs has ended, a database
    /// object that is freed waits for it if it still uses one of its connections.
    void Terminate();
    /// When the thread itself asks, it first waits while it is suspended.
    bool Terminated() const;
    /// Whether Execute has returned.
    bool Finished() const;
    /// Returns when the thread has ended and released its objects; at once if it has not been started.
    void WaitFor() const;
    /// What Execute threw, which is also written to the diagnostic log.
    std::exception_ptr FatalException() const;

    /// Set it before the start. It runs after Execute: on the application's thread, from its event loop, or on the
    /// ending thread when there is no application object.
    std::function<void(TnvThreadBase& sender)> OnTerminate;

    // The registry

    /// DefaultThreadGroup for a thread that is not registered.
    static int RetunThreadGroup(TThreadId threadId);
    static int ThreadCount(int threadGroup = AllThreadGroups);
    /// "description=count" for each description, as text delimited by carriage returns.
    static QString ThreadReport();
    static void TreadsSuspendResume(bool suspend, int threadGroup);
    /// Terminates and unregisters the threads without waiting for them, and frees the group's objects and
    /// connections: the released ones now, the others as their threads end.
    static void TreadsTerminate(int threadGroup);
    /// Returns when the group's started threads, registered or not, have ended.
    static void WaitForThreads(int threadGroup = AllThreadGroups) { TThreadRunner::WaitForGroup(threadGroup); }

    // The objects bound to threads; see ThreadedObject.h.

    static void RemoveObjectWhenThreadIsDestroyed(InvThreadedObject& object) { TThreadedObjects::Bind(object); }
    /// The caller owns the set that it gets.
    static bool MatchReleasedObjects(const InvThreadedObject& object, TThreadedObjectList& released);
    static void MatchAndAttachReleasedObjects(const InvThreadedObject& object);
    static bool MatchAndFreeReleasedObject(const InvThreadedObject& object);

protected:
    explicit TnvThreadBase(int threadGroup);

    virtual void Execute() = 0;
    /// Enters or leaves COM's multithreaded apartment. A thread that ends inside it leaves by itself.
    virtual void InitializeCOM(bool initialize);

private:
    static void Register(const std::shared_ptr<TnvThreadBase>& thread, bool suspended);
    static std::vector<std::shared_ptr<TnvThreadBase>> ThreadsOf(int threadGroup);
    void Run();
    void AnnounceEnd();

    const int FThreadGroup;
    bool FInComApartment = false;

    // Under the registry's lock.
    std::weak_ptr<TnvThreadBase> FSelf;
    TThreadRunner::TRunId FRun = 0;
    TThreadId FThreadId = 0;
    QString FDescription;
    QVariant FCustomID;
    bool FSuspended = true;
    bool FTerminated = false;
    bool FFinished = false;
    std::exception_ptr FFatalException;
};

} // namespace korvale
