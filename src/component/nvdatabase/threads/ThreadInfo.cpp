/*
 * Tracks whether a thread holds an object or since when it has been free. A nonzero id means held;
 * assigning and releasing each stamp their own time and blank the other's.
 */
#include "component/nvdatabase/threads/ThreadInfo.h"

#include "component/nvdatabase/threads/ThreadBase.h"
#include "platform/Clock.h"

namespace korvale {

namespace {

constexpr qint64 IdleLifetimeMSecs = 120'000;

} // namespace

TnvThreadInfo TnvThreadInfo::OfCurrentThread()
{
    TnvThreadInfo info;
    info.AssignToCurrentThread();
    return info;
}

void TnvThreadInfo::Clear()
{
    *this = {};
    FTimeLastVisit = Now();
}

void TnvThreadInfo::AssignToCurrentThread()
{
    FId = CurrentThreadId();
    FGroup = TnvThreadBase::RetunThreadGroup(FId);
    Visit();
}

void TnvThreadInfo::ReleaseFromThread()
{
    FId = 0;
    FTimeReleased = Now();
    FTimeLastVisit = {};
}

void TnvThreadInfo::Visit()
{
    if (!AssignedToThread())
        return;
    FTimeLastVisit = Now();
    FTimeReleased = {};
}

void TnvThreadInfo::Copy(const TnvThreadInfo& source)
{
    *this = source;
    Visit();
}

bool TnvThreadInfo::CanFree() const
{
    // The limit itself is excluded: released at 12:00:00, it can be freed only after 12:02:00.
    return CanReUse() && Now() > FTimeReleased.AddMSecs(IdleLifetimeMSecs);
}

} // namespace korvale
