/*
 * Takes a worker object from registration to its end, and lets callers list, pause or terminate
 * workers by group. Create registers the object, Resume starts a run whose closure owns it, and
 * Run calls Execute, keeps what it threw and marks the end. Suspend and Terminate interrupt
 * nothing: they set flags that the worker meets when it asks Terminated, so Execute has to ask
 * regularly. The registry's lock guards the shared state and is taken again while held, so it has
 * to be re-entrant.
 */
#include "component/nvdatabase/threads/ThreadBase.h"

#include "common/log/Log.h"
#include "component/nvdatabase/threads/RegistryLock.h"
#include "platform/DelimitedText.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QCoreApplication>

namespace korvale {

namespace {

// The newest first. Never destroyed: threads may end while the process does.
std::vector<TnvThreadBase*>& Registered()
{
    static auto* const threads = new std::vector<TnvThreadBase*>;
    return *threads;
}

template <typename Work>
std::exception_ptr LogFailure(const QString& operation, Work work)
{
    try {
        work();
        return nullptr;
    } catch (const std::exception& error) {
        AddToLogError(error, nullptr, operation);
        return std::current_exception();
    }
}

template <typename T>
T ReadLocked(const T& member)
{
    const TRegistryLock lock;
    return member;
}

template <typename T>
void WriteLocked(T& member, const T& value)
{
    const TRegistryLock lock;
    member = value;
    RegistrySection().NotifyAll();
}

} // namespace

TnvThreadBase::TnvThreadBase(int threadGroup)
    : FThreadGroup(threadGroup)
{
}

TnvThreadBase::~TnvThreadBase()
{
    const TRegistryLock lock;
    std::erase(Registered(), this);
}

void TnvThreadBase::Register(const std::shared_ptr<TnvThreadBase>& thread, bool suspended)
{
    {
        const TRegistryLock lock;
        thread->FSelf = thread;
        Registered().insert(Registered().begin(), thread.get());
    }
    if (!suspended)
        thread->Resume();
}

TThreadId TnvThreadBase::ThreadID() const
{
    return ReadLocked(FThreadId);
}

QString TnvThreadBase::ThreadDescription() const
{
    return ReadLocked(FDescription);
}

void TnvThreadBase::SetThreadDescription(const QString& description)
{
    WriteLocked(FDescription, description);
}

QVariant TnvThreadBase::CustomID() const
{
    return ReadLocked(FCustomID);
}

void TnvThreadBase::SetCustomID(const QVariant& id)
{
    WriteLocked(FCustomID, id);
}

void TnvThreadBase::Resume()
{
    const TRegistryLock lock;
    // FRun stays 0 until a start succeeds, so a failed one can be tried again, while a started
    // thread only has its flag cleared. The lock keeps two callers from both starting it, and
    // holds the new thread at its first step in Run until FSuspended is false.
    if (FRun == 0) {
        std::shared_ptr<TnvThreadBase> self = FSelf.lock();
        if (!self)
            throw EInvalidOperation(u"A thread must be made by TnvThreadBase::Create"_s);
        FRun = TThreadRunner::Start(FThreadGroup, [self = std::move(self)] { self->Run(); });
    }
    WriteLocked(FSuspended, false);
}

void TnvThreadBase::Suspend()
{
    WriteLocked(FSuspended, true);
}

bool TnvThreadBase::Suspended() const
{
    return ReadLocked(FSuspended);
}

void TnvThreadBase::Terminate()
{
    const TRegistryLock lock;
    // The id is 0 before the start and after the end. Only an id in use is noted, since it is the
    // ending thread that strikes it off.
    if (FThreadId != 0)
        TThreadedObjects::NoteTerminated(FThreadId);
    WriteLocked(FTerminated, true);
}

bool TnvThreadBase::Terminated() const
{
    const TRegistryLock lock;
    // Only the worker itself waits here; other callers get the flag at once. Terminate ends the
    // wait even if FSuspended is still true.
    if (FThreadId == CurrentThreadId())
        RegistrySection().WaitUntil([this] { return !FSuspended || FTerminated; });
    return FTerminated;
}

bool TnvThreadBase::Finished() const
{
    return ReadLocked(FFinished);
}

void TnvThreadBase::WaitFor() const
{
    TThreadRunner::WaitFor(ReadLocked(FRun));
}

std::exception_ptr TnvThreadBase::FatalException() const
{
    return ReadLocked(FFatalException);
}

void TnvThreadBase::InitializeCOM(bool initialize)
{
    if (initialize && !FInComApartment)
        FInComApartment = EnterComApartment();
    else if (!initialize && std::exchange(FInComApartment, false))
        LeaveComApartment();
}

void TnvThreadBase::Run()
{
    WriteLocked(FThreadId, CurrentThreadId());
    if (!Terminated())
        WriteLocked(FFatalException, LogFailure(u"ThreadExecute"_s, [this] { Execute(); }));
    // The qualified name bypasses overrides, and a thread that is not in the apartment passes
    // through with no effect.
    TnvThreadBase::InitializeCOM(false);
    {
        const TRegistryLock lock;
        // Both change under one lock, so that no caller sees a finished thread with an id, which
        // the system may give to another thread.
        FThreadId = 0;
        FFinished = true;
    }
    if (OnTerminate)
        AnnounceEnd();
}

void TnvThreadBase::AnnounceEnd()
{
    // The closure owns the object, since a queued call can run after the thread has let go of it.
    const auto announce = [self = FSelf.lock()] {
        LogFailure(u"ThreadTerminate"_s, [&] { self->OnTerminate(*self); });
    };
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, announce, Qt::QueuedConnection);
    else
        announce();
}

std::vector<std::shared_ptr<TnvThreadBase>> TnvThreadBase::ThreadsOf(int threadGroup)
{
    const TRegistryLock lock;
    std::vector<std::shared_ptr<TnvThreadBase>> threads;
    for (const TnvThreadBase* thread : Registered()) {
        if (!IsInThreadGroup(thread->FThreadGroup, threadGroup))
            continue;
        if (auto alive = thread->FSelf.lock())
            threads.push_back(std::move(alive));
    }
    return threads;
}

int TnvThreadBase::RetunThreadGroup(TThreadId threadId)
{
    const TRegistryLock lock;
    const auto found = std::ranges::find(Registered(), threadId, &TnvThreadBase::FThreadId);
    // A registered thread that is not running has the id 0, so a search for 0 could find one of
    // them and return its group.
    return threadId == 0 || found == Registered().end() ? DefaultThreadGroup : (*found)->FThreadGroup;
}

int TnvThreadBase::ThreadCount(int threadGroup)
{
    const TRegistryLock lock;
    return static_cast<int>(std::ranges::count_if(
        Registered(), [&](const TnvThreadBase* thread) { return IsInThreadGroup(thread->FThreadGroup, threadGroup); }));
}

QString TnvThreadBase::ThreadReport()
{
    QStringList descriptions;
    for (const auto& thread : ThreadsOf(AllThreadGroups))
        descriptions << thread->ThreadDescription();
    QStringList pairs;
    // Each round takes out all equal descriptions: A, B, A gives "A=2", then "B=1". The copy is
    // needed because removeAll removes the element it came from.
    while (!descriptions.isEmpty()) {
        const QString description = descriptions.first();
        pairs << description + u'=' + QString::number(descriptions.removeAll(description));
    }
    return JoinDelimitedText(pairs, {.Delimiter = u'\r'});
}

void TnvThreadBase::TreadsSuspendResume(bool suspend, int threadGroup)
{
    // Failures are logged one by one, so a thread that cannot start does not keep the rest from
    // their turn.
    for (const auto& thread : ThreadsOf(threadGroup))
        LogFailure(u"TreadsSuspendResume"_s, [&] { suspend ? thread->Suspend() : thread->Resume(); });
}

void TnvThreadBase::TreadsTerminate(int threadGroup)
{
    const TRegistryLock lock;
    // The base destructor needs this lock to unregister, so no entry goes away during the pass.
    // Running workers live on through their run's closure.
    std::erase_if(Registered(), [&](TnvThreadBase* thread) {
        const bool inGroup = IsInThreadGroup(thread->FThreadGroup, threadGroup);
        if (inGroup)
            thread->Terminate();
        return inGroup;
    });
    // Every worker connection of every pool is among them.
    TThreadedObjects::FreeGroup(threadGroup);
}

bool TnvThreadBase::MatchReleasedObjects(const InvThreadedObject& object, TThreadedObjectList& released)
{
    released = TThreadedObjects::TakeReleasedSet(object);
    return !released.empty();
}

void TnvThreadBase::MatchAndAttachReleasedObjects(const InvThreadedObject& object)
{
    TThreadedObjects::AttachReleasedSet(object);
}

bool TnvThreadBase::MatchAndFreeReleasedObject(const InvThreadedObject& object)
{
    return TThreadedObjects::FreeReleasedSet(object);
}

} // namespace korvale
