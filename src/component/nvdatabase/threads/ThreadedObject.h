#pragma once

// Objects that serve one worker thread at a time. Those of a thread are released together when it ends, and stay
// together as a released set until the next thread of that group takes one of them, or until they are freed.

#include "component/nvdatabase/threads/ThreadInfo.h"

#include <QObject>

#include <initializer_list>
#include <vector>

namespace korvale {

/// The registry calls these operations on any thread, and under its lock, but for FinishForThread, which the ending
/// thread calls without it. It deletes a released object on the thread that frees it, and one freed while it is being
/// finished on its ending thread, once that thread holds the lock no longer or while it waits
/// (TCriticalSection::RunUnlocked), since a deletion may talk to the server. So the object lives on the heap without a
/// parent, and whoever else deletes a released one goes through TThreadedObjects::Free, which takes it out of the
/// registry under the lock first.
class InvThreadedObject {
public:
    /// Leaves the registry.
    virtual ~InvThreadedObject();
    Q_DISABLE_COPY_MOVE(InvThreadedObject)

    virtual TnvThreadInfo ThreadInfo() const = 0;
    virtual QObject* ComponentRef() = 0;
    virtual void ReleaseFromThread() = 0;
    /// Takes the info and, for a new thread, calls TnvThreadBase::RemoveObjectWhenThreadIsDestroyed.
    virtual void AttachToThread(const TnvThreadInfo& threadInfo) = 0;
    /// False keeps the object from following its released set to the calling thread.
    virtual bool SuitsCurrentThread() const { return true; }
    /// Ends what its thread has left under way with the server. The ending thread calls it without the registry's
    /// lock, before ReleaseFromThread; the object is still bound meanwhile, so no other thread takes it, and one
    /// that would use it or what hangs on it waits (AwaitFinished).
    virtual void FinishForThread() { }

    /// Taken out of the registry to be freed: nobody else may hand it out or free it. Under the lock.
    bool IsBeingFreed() const { return FBeingFreed; }
    /// Its ending thread is finishing it, and frees it afterwards if it was to be freed meanwhile. Under the lock.
    bool IsFinishing() const { return FFinishing; }

protected:
    InvThreadedObject() = default;

private:
    friend class TThreadedObjects;

    bool FBeingFreed = false;
    /// Its ending thread is finishing it, without the lock: it is freed only once that is done.
    bool FFinishing = false;
};

using TThreadedObjectList = std::vector<InvThreadedObject*>;

/// The bookkeeping behind the class operations of TnvThreadBase. Each operation takes the registry's lock.
class TThreadedObjects {
public:
    /// To the calling thread, with the object's released set if that is of the thread's group.
    static void Bind(InvThreadedObject& object);
    /// Makes a released set of the calling thread's objects. Called without the lock, as its thread ends.
    static void ReleaseCurrentThread();

    /// Takes out the released set that holds the object and is of the object's group; empty when there is none.
    static TThreadedObjectList TakeReleasedSet(const InvThreadedObject& object);
    static void AttachReleasedSet(const InvThreadedObject& object);
    static bool FreeReleasedSet(const InvThreadedObject& object);

    /// Takes the objects out of the registry and frees them, the newest first, once the calling thread holds the
    /// lock no longer, since freeing a connection ends its session.
    static void Free(const TThreadedObjectList& objects);
    /// Returns once no other thread is finishing any of the objects whose components are named (by address alone:
    /// they may be freed meanwhile), and, of those that were condemned meanwhile, once they are deleted. Gives up
    /// the lock while it waits. Cheap while no thread finishes anything.
    static void AwaitFinished(std::initializer_list<const QObject*> components);

    /// Frees the object now if it is released, else when its thread ends.
    static void FreeWhenUnused(InvThreadedObject& object);
    /// The same for every object of the group.
    static void FreeGroup(int threadGroup);

    /// For a thread that is told to terminate while it runs: what it holds is its own until it has ended.
    static void NoteTerminated(TThreadId thread);
    /// Whether another thread than the caller, one that has been told to terminate, still holds the object.
    static bool IsHeldByTerminatedThread(const InvThreadedObject& object);

    /// The objects that will be released when their threads end.
    static int BoundCount();
    static int ReleasedSetCount();
    /// The threads that wait in AwaitFinished.
    static int AwaitingCount();
};

} // namespace korvale
