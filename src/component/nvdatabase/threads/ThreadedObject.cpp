#include "component/nvdatabase/threads/ThreadedObject.h"

#include "component/nvdatabase/threads/RegistryLock.h"
#include "component/nvdatabase/threads/ThreadRunner.h"
#include "platform/ThreadExit.h"

#include <QPointer>

#include <algorithm>
#include <atomic>
#include <utility>

namespace korvale {

namespace {

struct TBinding {
    InvThreadedObject* Object;
    TThreadId Thread;
    int Group;
    bool Condemned = false;
};

struct TReleasedSet {
    int Group;
    TThreadedObjectList Objects;
};

/// Known by address alone: another thread asks about it while it may be freed.
struct TFinishing {
    const InvThreadedObject* Object;
    const QObject* Component;
    TThreadId Thread;
};

struct TLists {
    std::vector<TBinding> Bindings;
    std::vector<TReleasedSet> ReleasedSets;
    std::vector<TThreadId> TerminatedThreads; ///< Until they have released their objects.
    /// From the start of the finishing until the object is released, or, if it was condemned meanwhile, deleted.
    std::vector<TFinishing> Finishing;
    int Awaiting = 0; ///< Threads in AwaitFinished that have found something to wait for.
};

/// The size of Lists().Finishing, changed under the lock: while it is 0, nobody need take the lock to learn that
/// there is nothing to wait for.
std::atomic<int> FinishingCount = 0;

// Never destroyed: threads may end while the process does.
TLists& Lists()
{
    static auto* const lists = new TLists;
    return *lists;
}

TBinding* FindBinding(const InvThreadedObject& object)
{
    const auto found = std::ranges::find(Lists().Bindings, &object, &TBinding::Object);
    return found == Lists().Bindings.end() ? nullptr : &*found;
}

void Unbind(const InvThreadedObject& object)
{
    std::erase_if(Lists().Bindings, [&](const TBinding& binding) { return binding.Object == &object; });
}

void LeaveReleasedSets(const InvThreadedObject& object)
{
    for (TReleasedSet& set : Lists().ReleasedSets)
        std::erase(set.Objects, &object);
    std::erase_if(Lists().ReleasedSets, [](const TReleasedSet& set) { return set.Objects.empty(); });
}

void StopFinishing(const TThreadedObjectList& objects)
{
    std::erase_if(Lists().Finishing, [&](const TFinishing& finishing) {
        return finishing.Thread == CurrentThreadId() && std::ranges::count(objects, finishing.Object) > 0;
    });
    FinishingCount = static_cast<int>(Lists().Finishing.size());
    RegistrySection().NotifyAll();
}

void AddReleasedSet(TReleasedSet set)
{
    if (!set.Objects.empty())
        Lists().ReleasedSets.push_back(std::move(set));
}

// A thread of the host's tells nobody of its end, and would hold its place in the pools for ever.
void ReleaseAtThreadExit()
{
    if (!TThreadRunner::RunsCurrentThread())
        AtThreadExit(TThreadedObjects::ReleaseCurrentThread);
}

} // namespace

InvThreadedObject::~InvThreadedObject()
{
    const TRegistryLock lock;
    Unbind(*this);
    LeaveReleasedSets(*this);
}

void TThreadedObjects::Bind(InvThreadedObject& object)
{
    const TRegistryLock lock;
    const TBinding* binding = FindBinding(object);
    if (binding && binding->Thread == CurrentThreadId())
        return;
    Unbind(object);
    if (!IsMainThread()) {
        ReleaseAtThreadExit();
        Lists().Bindings.push_back({&object, CurrentThreadId(), object.ThreadInfo().FGroup});
        AttachReleasedSet(object);
    }
    // A set of another group stays behind, and must no longer attach or free what is now in use.
    LeaveReleasedSets(object);
}

void TThreadedObjects::ReleaseCurrentThread()
{
    // A rollback that the server takes its time over must not hold up the other threads. Meanwhile the objects stay
    // bound, so that none passes to another thread before it is done.
    // Another thread that frees one of them meanwhile condemns it instead, for this thread to free.
    TThreadedObjectList ending;
    {
        const TRegistryLock lock;
        for (const TBinding& binding : Lists().Bindings) {
            if (binding.Thread == CurrentThreadId() && !binding.Object->IsBeingFreed()) {
                binding.Object->FFinishing = true;
                ending.push_back(binding.Object);
                Lists().Finishing.push_back({binding.Object, binding.Object->ComponentRef(), CurrentThreadId()});
            }
        }
        FinishingCount = static_cast<int>(Lists().Finishing.size());
    }
    for (InvThreadedObject* object : ending) {
        try {
            object->FinishForThread();
        } catch (const std::exception&) {
            // Released all the same.
        }
    }

    const TRegistryLock lock;
    for (InvThreadedObject* object : ending)
        object->FFinishing = false;
    TReleasedSet released{DefaultThreadGroup, {}};
    TThreadedObjectList condemned;
    for (const TBinding& binding : std::vector(Lists().Bindings)) {
        if (binding.Thread != CurrentThreadId())
            continue;
        Unbind(*binding.Object);
        bool isReleased = true;
        try {
            binding.Object->ReleaseFromThread();
        } catch (const std::exception&) {
            isReleased = false; // One bad object does not hold up the rest.
        }
        if (binding.Condemned) {
            condemned.push_back(binding.Object);
            continue;
        }
        if (!isReleased)
            continue;
        if (released.Objects.empty())
            released.Group = binding.Group;
        released.Objects.push_back(binding.Object);
    }
    AddReleasedSet(std::move(released));
    std::erase(Lists().TerminatedThreads, CurrentThreadId());
    // One that waits on a condemned object goes on once it is deleted, and finds it gone; the deletion is deferred
    // to the unlock, and so is the end of its finishing, after it.
    TThreadedObjectList done = ending;
    std::erase_if(done, [&](const InvThreadedObject* object) { return std::ranges::count(condemned, object) > 0; });
    StopFinishing(done);
    Free(condemned);
    RegistrySection().RunUnlocked([condemned] {
        const TRegistryLock lock;
        StopFinishing(condemned);
    });
}

void TThreadedObjects::AwaitFinished(std::initializer_list<const QObject*> components)
{
    if (FinishingCount == 0)
        return;
    const TRegistryLock lock;
    const auto done = [&] {
        return std::ranges::all_of(Lists().Finishing, [&](const TFinishing& finishing) {
            return finishing.Thread == CurrentThreadId() || !finishing.Component
                || std::ranges::count(components, finishing.Component) == 0;
        });
    };
    if (done())
        return;
    ++Lists().Awaiting;
    RegistrySection().WaitUntil(done);
    --Lists().Awaiting;
}

TThreadedObjectList TThreadedObjects::TakeReleasedSet(const InvThreadedObject& object)
{
    const TRegistryLock lock;
    const int group = object.ThreadInfo().FGroup;
    std::vector<TReleasedSet>& sets = Lists().ReleasedSets;
    const auto found = std::ranges::find_if(sets,
        [&](const TReleasedSet& set) { return set.Group == group && std::ranges::count(set.Objects, &object) > 0; });
    if (found == sets.end())
        return {};
    TThreadedObjectList objects = std::move(found->Objects);
    sets.erase(found);
    return objects;
}

void TThreadedObjects::AttachReleasedSet(const InvThreadedObject& object)
{
    const TRegistryLock lock;
    TReleasedSet declined{object.ThreadInfo().FGroup, {}};
    for (InvThreadedObject* member : TakeReleasedSet(object)) {
        if (member->SuitsCurrentThread())
            member->AttachToThread(TnvThreadInfo::OfCurrentThread());
        else
            declined.Objects.push_back(member);
    }
    AddReleasedSet(std::move(declined));
}

void TThreadedObjects::Free(const TThreadedObjectList& objects)
{
    const TRegistryLock lock;
    // Freeing one may free another. The newest goes first, since it may stand on an older one.
    std::vector<QPointer<QObject>> components;
    for (InvThreadedObject* object : objects) {
        if (object->FFinishing) {
            if (TBinding* binding = FindBinding(*object))
                binding->Condemned = true;
            continue;
        }
        if (std::exchange(object->FBeingFreed, true))
            continue;
        Unbind(*object);
        LeaveReleasedSets(*object);
        components.emplace(components.begin(), object->ComponentRef());
    }
    RegistrySection().RunUnlocked([components = std::move(components)] {
        for (const QPointer<QObject>& component : components)
            delete component.data();
    });
}

bool TThreadedObjects::FreeReleasedSet(const InvThreadedObject& object)
{
    const TRegistryLock lock;
    const TThreadedObjectList set = TakeReleasedSet(object);
    Free(set);
    return !set.empty();
}

void TThreadedObjects::FreeWhenUnused(InvThreadedObject& object)
{
    const TRegistryLock lock;
    if (object.IsBeingFreed())
        return;
    if (TBinding* binding = FindBinding(object))
        binding->Condemned = true;
    else if (object.ThreadInfo().CanReUse())
        Free({&object});
}

void TThreadedObjects::FreeGroup(int threadGroup)
{
    const TRegistryLock lock;
    for (TBinding& binding : Lists().Bindings)
        binding.Condemned |= IsInThreadGroup(binding.Group, threadGroup);
    TThreadedObjectList unused;
    for (const TReleasedSet& set : Lists().ReleasedSets) {
        if (IsInThreadGroup(set.Group, threadGroup))
            unused.insert(unused.end(), set.Objects.begin(), set.Objects.end());
    }
    Free(unused);
}

void TThreadedObjects::NoteTerminated(TThreadId thread)
{
    const TRegistryLock lock;
    if (std::ranges::count(Lists().TerminatedThreads, thread) == 0)
        Lists().TerminatedThreads.push_back(thread);
}

bool TThreadedObjects::IsHeldByTerminatedThread(const InvThreadedObject& object)
{
    const TRegistryLock lock;
    const TBinding* binding = FindBinding(object);
    return binding && binding->Thread != CurrentThreadId()
        && std::ranges::count(Lists().TerminatedThreads, binding->Thread) > 0;
}

int TThreadedObjects::BoundCount()
{
    const TRegistryLock lock;
    return static_cast<int>(std::ranges::count(Lists().Bindings, false, &TBinding::Condemned));
}

int TThreadedObjects::AwaitingCount()
{
    const TRegistryLock lock;
    return Lists().Awaiting;
}

int TThreadedObjects::ReleasedSetCount()
{
    const TRegistryLock lock;
    return static_cast<int>(Lists().ReleasedSets.size());
}

} // namespace korvale
