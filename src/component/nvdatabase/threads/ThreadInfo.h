#pragma once

// Which thread an object is bound to, or since when it has been free.

#include "platform/DateTime.h"
#include "platform/Thread.h"

namespace korvale {

/// Stands for every group wherever an operation takes one.
inline constexpr int AllThreadGroups = 1000;
/// The group of the main thread, and of every thread that is not a TnvThreadBase.
inline constexpr int DefaultThreadGroup = 1;

constexpr bool IsInThreadGroup(int group, int wanted)
{
    return wanted == AllThreadGroups || group == wanted;
}

struct TnvThreadInfo {
    static TnvThreadInfo OfCurrentThread();

    void Clear();
    void AssignToCurrentThread();
    /// The group is kept.
    void ReleaseFromThread();
    void Visit();
    /// Takes the fields of `source` and visits.
    void Copy(const TnvThreadInfo& source);

    bool AssignedToThread() const { return FId != 0; }
    bool CanReUse() const { return !AssignedToThread(); }
    /// Released more than two minutes ago.
    bool CanFree() const;
    bool operator==(const TnvThreadInfo& other) const { return FId == other.FId; }

    TThreadId FId = 0; ///< 0 while not bound.
    int FGroup = -1;
    TDateTime FTimeReleased; ///< 0 while bound.
    TDateTime FTimeLastVisit; ///< 0 after the release.
};

} // namespace korvale
